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

using Answer = engine::ScriptDriver::Answer;

// Reads the pair at `first` and `first + 1`; the caller has already checked that both exist. The
// drag command reads its start at 0 and its end at 2.
engine::Result<glm::vec2> ReadPoint(const std::vector<std::string>& arguments, size_t first) {
    const engine::Result<double> x =
        engine::ParseNumberArgument(arguments[first], "x", -farthestPixel, farthestPixel);
    if (!x) return engine::Failure(x.Error());
    const engine::Result<double> y =
        engine::ParseNumberArgument(arguments[first + 1], "y", -farthestPixel, farthestPixel);
    if (!y) return engine::Failure(y.Error());
    return glm::vec2(static_cast<float>(x.Value()), static_cast<float>(y.Value()));
}

// Reports the point with the path of what a hit test finds there, or a JSON null under "hit" when
// it finds nothing.
nlohmann::json HitAnswer(engine::Engine& engine, const glm::vec2& point) {
    const engine::SceneObject* hit = engine.Pointer().HitTest(point);
    return {{"x", point.x},
            {"y", point.y},
            {"hit", hit != nullptr ? nlohmann::json(hit->Path()) : nlohmann::json()}};
}

// The centre of the object at `path`, checked to be what the pointer would hit there.
engine::Result<glm::vec2> ClickablePoint(engine::Engine& engine, const std::string& path) {
    const engine::SceneObject* target = engine.GetScene().Find(path);
    if (target == nullptr) return engine::Failure("no object at " + path);
    if (!target->ActiveInTree()) return engine::Failure(path + " is inactive");
    const engine::RectTransform* rect = target->Get<engine::RectTransform>();
    // An object without a RectTransform and one for which ScreenRect gives no rectangle end in the
    // same failure below.
    const std::optional<engine::Rect> screen =
        rect != nullptr ? engine::ScreenRect(*rect, engine.App().Screen()) : std::nullopt;
    if (!screen) return engine::Failure(path + " is not on a canvas");
    const glm::vec2 centre = screen->Center();
    // Only the centre is tested, so an object showing at its edges but covered in the middle is
    // refused.
    const engine::SceneObject* hit = engine.Pointer().HitTest(centre);
    if (hit == nullptr) return engine::Failure(path + " cannot be hit: nothing takes the pointer there");
    // A hit on a descendant counts as a hit on the target: for Menu/Play, a label Menu/Play/Text
    // lying on top is accepted. A hit on its parent Menu or on a sibling is reported as covering
    // it.
    if (hit != target && !hit->GetTransform().IsDescendantOf(target->GetTransform())) {
        return engine::Failure(path + " is covered by " + hit->Path());
    }
    return centre;
}

// Each command checks its arguments before it presses, moves or releases, so a refused command
// leaves the pointer as it was. The handlers hold references, so the engine and the driver must
// still exist whenever one is called.
void RegisterPointerCommands(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("click", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (const engine::Result<void> fits = engine::ExpectArguments(arguments, 1, 1, "click PATH"); !fits)
            return engine::Failure(fits.Error());
        const engine::Result<glm::vec2> point = ClickablePoint(engine, arguments[0]);
        if (!point) return engine::Failure(point.Error());
        // The answer is made before the press, since the click itself may hide or change what lies
        // at the point.
        nlohmann::json answer = HitAnswer(engine, point.Value());
        // No frame tick runs between press and release, so both fall between the same two ticks.
        engine.Pointer().Press(point.Value());
        engine.Pointer().Release();
        return answer;
    });
    driver.Register("press", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (const engine::Result<void> fits = engine::ExpectArguments(arguments, 2, 2, "press X Y"); !fits)
            return engine::Failure(fits.Error());
        const engine::Result<glm::vec2> point = ReadPoint(arguments, 0);
        if (!point) return engine::Failure(point.Error());
        engine.Pointer().Press(point.Value());
        return HitAnswer(engine, point.Value());
    });
    driver.Register("move", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (const engine::Result<void> fits = engine::ExpectArguments(arguments, 2, 2, "move X Y"); !fits)
            return engine::Failure(fits.Error());
        // This comes before the coordinates are read, so without a press the caller hears of that
        // first, even if X or Y is bad too.
        if (!engine.Pointer().IsPressed()) return engine::Failure("the pointer is not pressed");
        const engine::Result<glm::vec2> point = ReadPoint(arguments, 0);
        if (!point) return engine::Failure(point.Error());
        engine.Pointer().Move(point.Value());
        return nlohmann::json{{"x", point.Value().x}, {"y", point.Value().y}};
    });
    driver.Register("release", [&engine](const std::vector<std::string>& arguments) -> Answer {
        if (const engine::Result<void> fits = engine::ExpectArguments(arguments, 0, 0, "release"); !fits)
            return engine::Failure(fits.Error());
        if (!engine.Pointer().IsPressed()) return engine::Failure("the pointer is not pressed");
        // The position is read before the release, so the answer does not depend on what releasing
        // does to it.
        const glm::vec2 point = engine.Pointer().Position();
        engine.Pointer().Release();
        return nlohmann::json{{"x", point.x}, {"y", point.y}};
    });
    // Unlike the other handlers this one also captures the driver, because it runs frame ticks
    // itself before it answers.
    driver.Register("drag", [&engine, &driver](const std::vector<std::string>& arguments) -> Answer {
        if (const engine::Result<void> fits =
                engine::ExpectArguments(arguments, 5, 5, "drag X0 Y0 X1 Y1 SECONDS");
            !fits)
            return engine::Failure(fits.Error());
        const engine::Result<glm::vec2> from = ReadPoint(arguments, 0);
        if (!from) return engine::Failure(from.Error());
        const engine::Result<glm::vec2> to = ReadPoint(arguments, 2);
        if (!to) return engine::Failure(to.Error());
        const engine::Result<double> seconds =
            engine::ParseSecondsArgument(arguments[4], "the seconds of the drag");
        if (!seconds) return engine::Failure(seconds.Error());
        // Rounds to whole frames: with ticks of 0.02 seconds, 0.5 seconds gives 25. A time shorter
        // than half a tick still gives one frame, which keeps the division below defined and lets
        // the pointer reach the end point.
        const int frames =
            std::max(1, static_cast<int>(std::lround(seconds.Value() / driver.FrameSeconds())));
        nlohmann::json answer = HitAnswer(engine, from.Value());
        engine.Pointer().Press(from.Value());
        // Counting from 1 makes the last fraction 1: four frames move to 0.25, 0.5, 0.75 and then
        // the whole way. The loop ends early once the game quits.
        for (int frame = 1; frame <= frames && !driver.GameQuits(); ++frame) {
            // The step comes before the move, so one tick sees the pointer pressed at the start
            // point before it travels. The final move is followed by the release with no tick
            // between them.
            driver.Step();
            engine.Pointer().Move(from.Value() + (to.Value() - from.Value()) * (static_cast<float>(frame) /
                                                                                static_cast<float>(frames)));
        }
        // Reached after an early end as well, so the drag does not leave the pointer pressed.
        engine.Pointer().Release();
        answer["frames"] = frames;
        return answer;
    });
}

// The constant exists for its initialiser, which hands the function to AddDriverExtension during
// static initialisation; nothing else in this namespace calls it.
const bool registered = AddDriverExtension(&RegisterPointerCommands);

}  // namespace

}  // namespace lumatrek
