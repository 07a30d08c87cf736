/*
 * Counts frames into a rate and collects log lines, then shows both on a canvas it makes itself.
 * The log listener appends to logList while the component is active, and OnFrame renews fps after
 * each updateInterval. OnLateFrame runs Draw, which builds the canvas on its first call and copies
 * the current fields into its objects. Log rows are made only while the list is shown, and
 * drawnEntries marks how far that has got. OnStarted has to set the rectangles before the first
 * Draw, because BuildCanvas reads them once.
 */
#include "src/core/FPS.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"

namespace lumatrek {

namespace {

constexpr int fontSize = 20;
constexpr float lineHeight = 24.0f;
constexpr glm::vec4 labelRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 messageBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 warningYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr glm::vec4 errorRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 untinted{1.0f};

// Counts line breaks plus one, so "a\nb" gives 2 and a row of 48 pixels. Empty text still counts
// as one line, which is why AddLogEntry tests for an empty trace itself.
[[nodiscard]] float LinesOf(const std::string& text) {
    return static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
}

// A rectangle object placed by its top-left corner, `at` in pixels right and down from the parent's
// top-left corner.
engine::RectTransform& TopLeftRect(engine::SceneObject& object, glm::vec2 at, glm::vec2 size) {
    engine::RectTransform& rect = object.Add<engine::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeOffset(size);
    // Anchored positions grow upwards while `at` grows downwards, hence the sign change: `at`
    // (960, 100) becomes (960, -100).
    rect.SetAnchoredPosition({at.x, -at.y});
    return rect;
}

engine::Text& AddText(engine::SceneObject& object, std::string value, const glm::vec4& color) {
    engine::Text& text = object.Add<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = engine::TextAlignment::TopLeft;
    // Log lines may hold markup characters, which should show as written.
    text.richText = false;
    text.color = color;
    // The text must not catch the pointer, so that clicks reach the switch and drags reach the log
    // view beneath it.
    text.raycastTarget = false;
    text.SetValue(std::move(value));
    return text;
}

}  // namespace

void FPS::HandleLog(std::string_view logString, std::string_view stackTrace, int32_t type) {
    logList.push_back({std::string(logString), std::string(stackTrace), type});
}

std::string FPS::FpsLabel() const {
    std::array<char, 32> rate{};
    // snprintf cuts the number to the buffer if need be. With the default caption, a rate of
    // 59.615 reads "FPS:59.62" or "FPS:59.61", depending on how the float rounds.
    std::snprintf(rate.data(), rate.size(), "%.2f", static_cast<double>(fps));
    return fpsCaption + rate.data();
}

void FPS::SetCaptions(std::string fps, std::string log) {
    fpsCaption = std::move(fps);
    logCaption = std::move(log);
    // Before the canvas exists the caption is just stored, and BuildCanvas picks it up. The rate's
    // caption needs no push, since Draw rebuilds that label each time.
    if (toggleLabel != nullptr) toggleLabel->SetValue(logCaption);
}

std::vector<glm::vec4> FPS::LogColors(const std::vector<LogDataInfo>& list) {
    std::vector<glm::vec4> colors;
    colors.reserve(list.size());
    // Carried from entry to entry, so a colour depends on the whole list before it: types 2, 4, 3
    // give yellow, yellow, blue.
    glm::vec4 current = untinted;
    for (const LogDataInfo& entry : list) {
        if (entry.logType == 3) current = messageBlue;
        if (entry.logType == 2) current = warningYellow;
        if (entry.logType == 0) current = errorRed;
        colors.push_back(current);
    }
    return colors;
}

// Yields just 0, 2 and 3, so kinds 1 and 4 can enter the list only through a direct HandleLog
// call.
int32_t FPS::LogTypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error:
            return 0;
        case engine::LogLevel::Warning:
            return 2;
        case engine::LogLevel::Info:
            break;
    }
    return 3;
}

void FPS::OnStarted() {
    engine::Engine& engine = engine::Engine::Current();
    // Whole-number division comes first: a screen 1281 pixels wide gives 640.
    const float middle = static_cast<float>(engine.App().Screen().width / 2);
    fpsRect = {{middle, 100.0f}, {middle + 150.0f, 160.0f}};
    // Drawing takes the corner and the width from this rectangle; the switch's height is
    // lineHeight.
    toggleRect = {{middle, 50.0f}, {middle + 150.0f, 200.0f}};
    // From the start of the frame it starts in, which the first count includes.
    lastInterval = engine.GetClock().RealTime() - engine.GetClock().RealFrameDelta();
    frames = 0;
}

void FPS::OnActivated() {
    // A listener number of 0 or more means already registered; a second registration would list
    // each line twice.
    if (listener >= 0) return;
    listener = engine::Engine::Current().GetLog().AddListener(
        [this](engine::LogLevel level, std::string_view text) { HandleLog(text, {}, LogTypeOf(level)); });
}

void FPS::OnDeactivated() {
    if (listener < 0) return;
    // The listener holds a pointer to this component, so it must be gone before the component is.
    engine::Engine::Current().GetLog().RemoveListener(listener);
    listener = -1;
}

void FPS::OnFrame() {
    ++frames;
    const float now = engine::Engine::Current().GetClock().RealTime();
    // Dividing by the time really elapsed, not by updateInterval, keeps the rate right when a
    // frame overshoots: 31 frames in 0.52 s give about 59.6. With a positive interval the divisor
    // is above zero.
    if (now > lastInterval + updateInterval) {
        fps = static_cast<float>(frames) / (now - lastInterval);
        frames = 0;
        lastInterval = now;
    }
}

void FPS::OnLateFrame() {
    Draw();
}

void FPS::BuildCanvas() {
    engine::Scene& scene = engine::Engine::Current().GetScene();
    canvas = &scene.Create("FPSCanvas", &OwnerTransform());
    canvas->Add<engine::RectTransform>();
    canvas->Add<engine::CanvasScaler>();

    engine::SceneObject& labelObject = scene.Create("Label", &canvas->GetTransform());
    TopLeftRect(labelObject, fpsRect.min, fpsRect.Size());
    label = &AddText(labelObject, FpsLabel(), labelRed);

    toggle = &scene.Create("Toggle", &canvas->GetTransform());
    TopLeftRect(*toggle, toggleRect.min, {toggleRect.Size().x, lineHeight});
    // The switch's face: green while the list shows, grey while it is hidden.
    toggleMark = &toggle->Add<engine::Image>();
    toggle->Add<engine::Button>().onClick.AddListener([this] { isShowLog = !isShowLog; });
    engine::SceneObject& toggleText = scene.Create("Text", &toggle->GetTransform());
    TopLeftRect(toggleText, glm::vec2(0.0f), {toggleRect.Size().x, lineHeight});
    toggleLabel = &AddText(toggleText, logCaption, untinted);
    toggleLabel->alignment = engine::TextAlignment::Center;

    logView = &scene.Create("Log", &canvas->GetTransform());
    // The size starts at zero because Draw sets it whenever the list is shown.
    TopLeftRect(*logView, scrollPos, glm::vec2(0.0f));
    logView->Add<engine::RectClip>();
    // Shades the game behind the lines and takes the drags that scroll them.
    logView->Add<engine::Image>().color = glm::vec4(0.0f, 0.0f, 0.0f, 0.6f);
    engine::SceneObject& content = scene.Create("Content", &logView->GetTransform());
    logContent = &content.Add<engine::RectTransform>();
    // Anchored to both sides of the view's top edge, the content takes the view's width, while its
    // height comes from the size offset alone.
    logContent->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    logContent->SetPivot({0.5f, 1.0f});
    logContent->SetAnchoredPosition(glm::vec2(0.0f));
    logContent->SetSizeOffset(glm::vec2(0.0f));
    logView->Add<engine::ScrollArea>().SetContent(logContent);
}

void FPS::AddLogEntry(const LogDataInfo& entry, const glm::vec4& color) {
    engine::Scene& scene = engine::Engine::Current().GetScene();
    // Read once per entry: rows already made keep their width when the view changes later.
    const float width = logContent->Size().x;
    engine::SceneObject& message = scene.Create("Message", &logContent->OwnerTransform());
    const float messageHeight = LinesOf(entry.log) * lineHeight;
    TopLeftRect(message, {0.0f, contentHeight}, {width, messageHeight});
    AddText(message, entry.log, color);
    // The running height is the next row's top. From 0, a two-line message moves it to 48, and an
    // empty trace adds nothing, so the next message starts at 48.
    contentHeight += messageHeight;
    engine::SceneObject& trace = scene.Create("Trace", &logContent->OwnerTransform());
    const float traceHeight = entry.logStrace.empty() ? 0.0f : LinesOf(entry.logStrace) * lineHeight;
    TopLeftRect(trace, {0.0f, contentHeight}, {width, traceHeight});
    AddText(trace, entry.logStrace, color);
    contentHeight += traceHeight;
}

void FPS::Draw() {
    if (canvas == nullptr) BuildCanvas();
    const engine::ScreenSize screen = engine::Engine::Current().App().Screen();
    // One canvas unit is one screen pixel, as the rectangles are given.
    canvas->Get<engine::CanvasScaler>()->referenceResolution = glm::vec2(screen.width, screen.height);
    label->SetValue(FpsLabel());
    toggleMark->color = isShowLog ? glm::vec4(0.2f, 0.8f, 0.2f, 1.0f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    logView->SetActiveFlag(isShowLog);
    // Lines logged while the list is hidden wait in logList and get their rows when it is next
    // shown.
    if (!isShowLog) return;
    engine::RectTransform* view = logView->Get<engine::RectTransform>();
    view->SetAnchoredPosition({scrollPos.x, -scrollPos.y});
    // The view must be sized before rows are added, since they take their width from it. A scale
    // of 0.5 covers half the screen's width and height.
    view->SetSizeOffset(glm::vec2(screen.width, screen.height) * scale);
    // drawnEntries is an index into logList, so the list may grow only at its end; removing or
    // inserting entries would put the rows out of step.
    if (drawnEntries < logList.size()) {
        // Computed over the full list, not just the new entries, because a colour can come from an
        // entry drawn earlier.
        const std::vector<glm::vec4> colors = LogColors(logList);
        for (; drawnEntries < logList.size(); ++drawnEntries)
            AddLogEntry(logList[drawnEntries], colors[drawnEntries]);
    }
    logContent->SetSizeOffset({0.0f, contentHeight});
}

}  // namespace lumatrek
