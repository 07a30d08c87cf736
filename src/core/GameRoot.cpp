#include "src/core/GameRoot.h"

#include <cstdlib>

namespace lumatrek {

namespace {

GameRoot* current = nullptr;

}  // namespace

GameRoot::GameRoot() {
    current = this;
}

GameRoot::~GameRoot() {
    // A value stays in its slot while it is destroyed, so that what it tears down still finds it; a slot
    // that its teardown makes anew is destroyed in turn.
    while (!order.empty()) {
        const std::size_t id = order.back();
        order.pop_back();
        delete slots[id].get();
        static_cast<void>(slots[id].release());
    }
    if (current == this) current = nullptr;
}

GameRoot& GameRoot::Current() {
    // Reaching for a service with no root is a fault of the caller's set-up, not a state to run on.
    if (current == nullptr) std::abort();
    return *current;
}

bool GameRoot::Exists() {
    return current != nullptr;
}

std::size_t GameRoot::NextSlotId() {
    static std::size_t next = 0;
    return next++;
}

}  // namespace lumatrek
