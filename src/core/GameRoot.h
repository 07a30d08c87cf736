// The owner of the game's state: every service and every run value lives in a slot of the current root,
// made on first use and destroyed with the root, newest first. The game session makes one root beside its
// engine and a test makes a fresh one, so no state outlives the run it belongs to.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace lumatrek {

class GameRoot {
public:
    // Becomes the current root until it is destroyed; one root at a time.
    GameRoot();
    ~GameRoot();
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // The current root; there must be one.
    [[nodiscard]] static GameRoot& Current();
    [[nodiscard]] static bool Exists();

    // The root's value of type T, default-made on first use.
    template <class T>
    [[nodiscard]] T& Slot() {
        const std::size_t id = SlotId<T>();
        if (id < slots.size() && slots[id]) return static_cast<Held<T>&>(*slots[id]).value;
        // Making the value may fill other slots first, so its place is taken only once it exists.
        auto made = std::make_unique<Held<T>>();
        T& value = made->value;
        if (id >= slots.size()) slots.resize(id + 1);
        slots[id] = std::move(made);
        order.push_back(id);
        return value;
    }

    // The root's value of type T, or nullptr when it has not been made.
    template <class T>
    [[nodiscard]] T* Find() {
        const std::size_t id = SlotId<T>();
        return id < slots.size() && slots[id] ? &static_cast<Held<T>&>(*slots[id]).value : nullptr;
    }

private:
    struct AnyHeld {
        virtual ~AnyHeld() = default;
    };
    template <class T>
    struct Held final : AnyHeld {
        T value{};
    };

    // A dense number per slot type, handed out in the order types are first asked for.
    [[nodiscard]] static std::size_t NextSlotId();
    template <class T>
    [[nodiscard]] static std::size_t SlotId() {
        static const std::size_t id = NextSlotId();
        return id;
    }

    std::vector<std::unique_ptr<AnyHeld>> slots;
    // Slot ids in the order they were made.
    std::vector<std::size_t> order;
};

}  // namespace lumatrek
