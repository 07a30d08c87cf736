// Driver command "text PATH": the text shown by the object at PATH (its own Text, else the first Text
// below it), with whether it is visible, so scenarios read labels without walking a dump.
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

const engine::Text* FirstText(const engine::SceneObject& object) {
    if (const auto* text = object.Get<engine::Text>()) return text;
    const engine::Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        if (const engine::Text* text = FirstText(transform.ChildAt(i).Owner())) return text;
    }
    return nullptr;
}

void RegisterTextCommands(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("text", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() != 1) return engine::Failure("usage: text PATH");
        const engine::SceneObject* object = engine.GetScene().Find(arguments[0]);
        if (object == nullptr) return engine::Failure("no object at " + arguments[0]);
        const engine::Text* text = FirstText(*object);
        if (text == nullptr) return engine::Failure("no text at or below " + arguments[0]);
        return nlohmann::json{{"text", text->Value()},
                              {"path", text->Owner().Path()},
                              {"visible", text->Owner().ActiveInTree()}};
    });
}

const bool registered = AddDriverExtension(&RegisterTextCommands);

}  // namespace

}  // namespace lumatrek
