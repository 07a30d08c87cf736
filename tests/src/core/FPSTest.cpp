/*
 * Runs the frame-rate overlay in a bare engine and checks the measured rate, the colour of each
 * log line and the log view behind its switch. The test passes the length of each frame to Tick,
 * so the rates do not depend on the machine. Log lines are collected as they arrive while the
 * overlay is enabled, and the texts on screen follow on the next Tick.
 */
#include "src/core/FPS.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using lumatrek::FPS;
using lumatrek::LogDataInfo;

constexpr glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
// 235/255 and 4/255 written out to float precision, because the colours are compared for exact
// equality.
constexpr glm::vec4 yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 white{1.0f};

class FPSTest : public ::testing::Test {
protected:
    FPSTest() {
        engine.App().SetScreen({1080, 1920});
        // Turns off printing only; the overlay still receives the lines, as the log case shows.
        engine.GetLog().SetPrinting(false);
        overlay = &engine.GetScene().Create("FPS").Add<FPS>();
    }
    void Tick(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) engine.Tick(seconds);
    }
    [[nodiscard]] std::vector<const engine::Text*> LogTexts() {
        std::vector<const engine::Text*> texts;
        engine::SceneObject* content = engine.GetScene().Find("FPS/FPSCanvas/Log/Content");
        // Without a content object the result is an empty list, so a failed lookup shows up as a
        // wrong count.
        if (content == nullptr) return texts;
        for (size_t i = 0; i < content->GetTransform().ChildCount(); ++i)
            texts.push_back(content->GetTransform().ChildAt(i).Owner().Get<engine::Text>());
        return texts;
    }

    engine::Engine engine;
    FPS* overlay = nullptr;
};

TEST_F(FPSTest, AtSixtyFramesASecondTheRateReadsSixtyEveryHalfSecond) {
    Tick(1, 1.0 / 60.0);
    EXPECT_EQ(overlay->fpsRect.min, glm::vec2(540.0f, 100.0f));
    EXPECT_EQ(overlay->fpsRect.Size(), glm::vec2(150.0f, 60.0f));
    EXPECT_EQ(overlay->toggleRect.min, glm::vec2(540.0f, 50.0f));
    EXPECT_EQ(overlay->FpsLabel(), "FPS:0.00");
    // 30 frames of 1/60 s fill the first half second. One frame more or less in such a window
    // changes the rate by 2, which the tolerance allows.
    Tick(30, 1.0 / 60.0);
    EXPECT_NEAR(overlay->fps, 60.0f, 2.0f) << "measured just after the first half second";
    const float first = overlay->fps;
    // 20 frames are a third of a second, still inside the window, so the value must be exactly the
    // old one.
    Tick(20, 1.0 / 60.0);
    EXPECT_EQ(overlay->fps, first) << "not refreshed within the half second";
    // 20 + 11 = 31 frames make about 0.517 s, just past the next refresh.
    Tick(11, 1.0 / 60.0);
    EXPECT_NEAR(overlay->fps, 60.0f, 0.01f);
    // 40 frames of 1/30 s last about 1.33 s, enough for a whole window made only of slow frames,
    // with none of the faster ones mixed in.
    Tick(40, 1.0 / 30.0);
    EXPECT_NEAR(overlay->fps, 30.0f, 0.01f);
    EXPECT_EQ(overlay->FpsLabel(), "FPS:30.00");
    const engine::Text* label = engine.GetScene().Find("FPS/FPSCanvas/Label")->Get<engine::Text>();
    EXPECT_EQ(label->Value(), "FPS:30.00");
    EXPECT_EQ(label->color, red);
    EXPECT_EQ(label->fontSize, 20);
}

TEST_F(FPSTest, EachKindHasItsColourAndAssertionsAndExceptionsKeepThePreviousOne) {
    // Kind 0 is red, 2 yellow and 3 blue, while 1 and 4 take the colour of the line before them.
    // So {0, 1, 3, 4} gives red, red, blue, blue, and {4, 1} stays white because nothing comes
    // before it.
    const struct {
        std::vector<int32_t> kinds;
        std::vector<glm::vec4> colors;
    } cases[] = {
        {{3, 2, 0}, {blue, yellow, red}},       {{0, 2}, {red, yellow}},  {{2, 4}, {yellow, yellow}},
        {{0, 1, 3, 4}, {red, red, blue, blue}}, {{4, 1}, {white, white}},
    };
    for (const auto& [kinds, colors] : cases) {
        std::vector<LogDataInfo> list;
        for (const int32_t kind : kinds) list.push_back({"line", "", kind});
        EXPECT_EQ(FPS::LogColors(list), colors) << kinds.size() << " lines, first of kind " << kinds[0];
    }
}

TEST_F(FPSTest, TheLogIsCapturedWhileEnabledAndShownBehindTheSwitch) {
    engine.GetLog().Info("hello");
    engine.GetLog().Error("broken");
    // Passed straight to the handler to get a line of kind 4 with a trace text; the lines sent
    // through the log here have an empty trace.
    overlay->HandleLog("thrown", "at the top", 4);
    engine.GetLog().Warning("careful");
    ASSERT_EQ(overlay->logList.size(), 4u);
    EXPECT_EQ(overlay->logList[0].log, "hello");
    EXPECT_EQ(overlay->logList[0].logType, 3);
    EXPECT_EQ(overlay->logList[1].logType, 0);
    EXPECT_EQ(overlay->logList[3].logType, 2);
    Tick(1, 1.0 / 90.0);
    EXPECT_FALSE(engine.GetScene().Find("FPS/FPSCanvas/Log")->ActiveFlag()) << "hidden until switched on";

    // The click sets the flag at once, but the texts are filled in by the Tick that follows.
    engine.GetScene().Find("FPS/FPSCanvas/Toggle")->Get<engine::Button>()->Click();
    EXPECT_TRUE(overlay->isShowLog);
    Tick(1, 1.0 / 90.0);
    const std::vector<const engine::Text*> texts = LogTexts();
    // A message and its trace for each line, in order.
    ASSERT_EQ(texts.size(), 8u);
    // "thrown" is red because its kind takes over the colour of "broken" before it, and each trace
    // shares the colour of its message.
    const std::vector<std::pair<std::string, glm::vec4>> expected = {
        {"hello", blue}, {"", blue},          {"broken", red},     {"", red},
        {"thrown", red}, {"at the top", red}, {"careful", yellow}, {"", yellow}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i]->Value(), expected[i].first) << i;
        EXPECT_EQ(texts[i]->color, expected[i].second) << i;
    }

    overlay->SetEnabled(false);
    engine.GetLog().Info("unheard");
    EXPECT_EQ(overlay->logList.size(), 4u) << "disabled: nothing captured, nothing lost";
    overlay->SetEnabled(true);
    engine.GetLog().Info("heard again");
    EXPECT_EQ(overlay->logList.size(), 5u);
    Tick(1, 1.0 / 90.0);
    // Five lines with two texts each make 10. Appending to the 8 texts already shown would give
    // 18, so the view must not repeat lines.
    EXPECT_EQ(LogTexts().size(), 10u);
}

}  // namespace
