/*
 * Checks a slider's value against calls and pointer input, with a listener recording each value it
 * announces.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiCanvasFixture.h"

namespace {

class SliderTest : public testsupport::UiCanvasFixture {
protected:
    SliderTest() {
        slider->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
    }

    // Initialised before the constructor body runs, so the listener can be attached there; the
    // base class has already made the canvas.
    engine::Slider* slider =
        MakeRect<engine::Image, engine::Slider>(*lower, "Volume", {1000, 50}).Get<engine::Slider>();
    std::vector<float> heard;
};

TEST_F(SliderTest, ListenersHearOnlyRealChanges) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(3.0f);
    slider->SetValue(1.0f);
    slider->SetValueWithoutNotify(0.25f);
    slider->SetRange(0.0f, 0.2f);
    // 3.0 is clamped to 1, so the next 1 is no change. The silent 0.25 is pulled to 0.2 by the new
    // range, which is announced.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 0.2f}));
    EXPECT_EQ(slider->Value(), 0.2f);
}

TEST_F(SliderTest, WholeNumbersRound) {
    slider->wholeNumbers = true;
    slider->SetRange(0.0f, 10.0f);
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);
    // Both inputs round to 3, so only the first is heard.
    EXPECT_EQ(heard, std::vector<float>{3.0f});
}

TEST_F(SliderTest, PressingAndDraggingAlongTheBarSetsTheValue) {
    engine.Pointer().Press({540.0f + 250.0f, 960.0f});
    // The bar runs from 40 to 1040: (790 - 40) / 1000 = 0.75.
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    engine.Pointer().Move({0.0f, 960.0f});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "held at the minimum past the left end";
    engine.Pointer().Release();
    slider->interactable = false;
    engine.Pointer().Press({540.0f, 960.0f});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

}  // namespace
