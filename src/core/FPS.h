// A development overlay: the measured frame rate in a corner of the screen and, behind a "Log" switch,
// every log line written since the overlay was enabled, coloured by its kind. It draws on a canvas of its
// own, sized in screen pixels, that it builds under its object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace lumatrek {

// One captured log line. `logType` numbers the kinds of line from the most to the least severe: error 0,
// assertion 1, warning 2, ordinary message 3; an exception is 4.
struct LogDataInfo {
    std::string log;
    std::string logStrace;
    int32_t logType = 3;
};

class FPS final : public engine::Component {
public:
    static constexpr std::string_view typeName = "FPS";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    FPS() : Component(engine::FrameHook::Frame | engine::FrameHook::LateFrame) {}

    float updateInterval = 0.5f;
    float lastInterval = 0.0f;
    int32_t frames = 0;
    float fps = 0.0f;
    // Screen rectangles in pixels, `min` the top-left corner.
    engine::Rect fpsRect;
    engine::Rect toggleRect;
    bool isShowLog = false;
    std::vector<LogDataInfo> logList;
    glm::vec2 scrollPos{0.0f};
    float scale = 1.0f;

    void HandleLog(std::string_view logString, std::string_view stackTrace, int32_t type);
    // The rate's caption and the rate with two decimals.
    [[nodiscard]] std::string FpsLabel() const;
    // The rate's caption ("FPS:") and the switch's ("Log") in the game's language; the overlay knows no
    // table of its own.
    void SetCaptions(std::string fps, std::string log);
    // The colour each entry is drawn in: messages blue, warnings yellow, errors red; assertions and
    // exceptions keep the colour of the entry before them (white before any).
    [[nodiscard]] static std::vector<glm::vec4> LogColors(const std::vector<LogDataInfo>& list);
    // The engine's log levels as log kinds.
    [[nodiscard]] static int32_t LogTypeOf(engine::LogLevel level);

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void BuildCanvas();
    // Brings the drawn objects up to date with the fields.
    void Draw();
    void AddLogEntry(const LogDataInfo& entry, const glm::vec4& color);

    int listener = -1;
    engine::SceneObject* canvas = nullptr;
    engine::Text* label = nullptr;
    engine::SceneObject* toggle = nullptr;
    engine::Image* toggleMark = nullptr;
    engine::Text* toggleLabel = nullptr;
    std::string fpsCaption = "FPS:";
    std::string logCaption = "Log";
    engine::SceneObject* logView = nullptr;
    engine::RectTransform* logContent = nullptr;
    // Entries already drawn, and the height they take from the top of the list.
    size_t drawnEntries = 0;
    float contentHeight = 0.0f;
};

}  // namespace lumatrek
