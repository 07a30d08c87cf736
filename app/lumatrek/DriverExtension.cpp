#include "app/lumatrek/DriverExtension.h"

#include <vector>

namespace lumatrek {

namespace {

// A function-local list: extensions register during static initialisation, in any order.
std::vector<DriverExtension>& Extensions() {
    static std::vector<DriverExtension> extensions;
    return extensions;
}

}  // namespace

bool AddDriverExtension(DriverExtension extension) {
    Extensions().push_back(extension);
    return true;
}

void ApplyDriverExtensions(engine::ScriptDriver& driver, engine::Engine& engine) {
    for (const DriverExtension extension : Extensions()) extension(driver, engine);
}

}  // namespace lumatrek
