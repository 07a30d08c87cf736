// Driver commands of the pointer: click PATH (press and release at the centre of the object, through the
// real hit test), press X Y, move X Y, release, and drag X0 Y0 X1 Y1 SECONDS (one move per frame tick).
// Positions are screen pixels from the top-left corner.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/ui/CanvasLayout.h"

namespace lumatrek {

namespace {

// Far beyond any screen; the bound also keeps the conversion to float defined.
constexpr double farthestPixel = 1e6;

void ExpectCount(const std::vector<std::string>& arguments, size_t count, const char* usage) {
    if (arguments.size() != count) throw engine::DriverError(std::string("usage: ") + usage);
}

glm::vec2 ReadPoint(const std::vector<std::string>& arguments, size_t first) {
    return {
        static_cast<float>(engine::ParseNumberArgument(arguments[first], "x", -farthestPixel, farthestPixel)),
        static_cast<float>(
            engine::ParseNumberArgument(arguments[first + 1], "y", -farthestPixel, farthestPixel))};
}

nlohmann::json HitAnswer(engine::Engine& engine, const glm::vec2& point) {
    const engine::SceneObject* hit = engine.Pointer().HitTest(point);
    return {{"x", point.x},
            {"y", point.y},
            {"hit", hit != nullptr ? nlohmann::json(hit->Path()) : nlohmann::json()}};
}

// The centre of the object at `path`, checked to be what the pointer would hit there.
glm::vec2 ClickablePoint(engine::Engine& engine, const std::string& path) {
    const engine::SceneObject* target = engine.GetScene().Find(path);
    if (target == nullptr) throw engine::DriverError("no object at " + path);
    if (!target->ActiveInTree()) throw engine::DriverError(path + " is inactive");
    const engine::RectTransform* rect = target->Get<engine::RectTransform>();
    const std::optional<engine::Rect> screen =
        rect != nullptr ? engine::ScreenRect(*rect, engine.App().Screen()) : std::nullopt;
    if (!screen) throw engine::DriverError(path + " is not on a canvas");
    const glm::vec2 centre = screen->Center();
    const engine::SceneObject* hit = engine.Pointer().HitTest(centre);
    if (hit == nullptr) throw engine::DriverError(path + " cannot be hit: nothing takes the pointer there");
    if (hit != target && !hit->GetTransform().IsDescendantOf(target->GetTransform())) {
        throw engine::DriverError(path + " is covered by " + hit->Path());
    }
    return centre;
}

void RegisterPointerCommands(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("click", [&engine](const std::vector<std::string>& arguments) {
        ExpectCount(arguments, 1, "click PATH");
        const glm::vec2 point = ClickablePoint(engine, arguments[0]);
        nlohmann::json answer = HitAnswer(engine, point);
        engine.Pointer().Press(point);
        engine.Pointer().Release();
        return answer;
    });
    driver.Register("press", [&engine](const std::vector<std::string>& arguments) {
        ExpectCount(arguments, 2, "press X Y");
        const glm::vec2 point = ReadPoint(arguments, 0);
        engine.Pointer().Press(point);
        return HitAnswer(engine, point);
    });
    driver.Register("move", [&engine](const std::vector<std::string>& arguments) {
        ExpectCount(arguments, 2, "move X Y");
        if (!engine.Pointer().IsPressed()) throw engine::DriverError("the pointer is not pressed");
        const glm::vec2 point = ReadPoint(arguments, 0);
        engine.Pointer().Move(point);
        return nlohmann::json{{"x", point.x}, {"y", point.y}};
    });
    driver.Register("release", [&engine](const std::vector<std::string>& arguments) {
        ExpectCount(arguments, 0, "release");
        if (!engine.Pointer().IsPressed()) throw engine::DriverError("the pointer is not pressed");
        const glm::vec2 point = engine.Pointer().Position();
        engine.Pointer().Release();
        return nlohmann::json{{"x", point.x}, {"y", point.y}};
    });
    driver.Register("drag", [&engine, &driver](const std::vector<std::string>& arguments) {
        ExpectCount(arguments, 5, "drag X0 Y0 X1 Y1 SECONDS");
        const glm::vec2 from = ReadPoint(arguments, 0);
        const glm::vec2 to = ReadPoint(arguments, 2);
        const double seconds = engine::ParseSecondsArgument(arguments[4], "the seconds of the drag");
        const int frames = std::max(1, static_cast<int>(std::lround(seconds / driver.FrameSeconds())));
        nlohmann::json answer = HitAnswer(engine, from);
        engine.Pointer().Press(from);
        for (int frame = 1; frame <= frames && !driver.GameQuits(); ++frame) {
            driver.Step();
            engine.Pointer().Move(from +
                                  (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        }
        engine.Pointer().Release();
        answer["frames"] = frames;
        return answer;
    });
}

const bool registered = AddDriverExtension(&RegisterPointerCommands);

}  // namespace

}  // namespace lumatrek
