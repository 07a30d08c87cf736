/*
 * Drags and flings a tall content inside a shorter view and watches its offset, its velocity and
 * the positions reported to listeners. Pointer moves set the content going, and engine ticks carry
 * the time for gliding and springing back.
 */
#include "engine/ui/ScrollArea.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiCanvasFixture.h"

namespace {

// A 400-unit view (screen rows 760 to 1160) over 1000 units of content hanging from its top.
class ScrollAreaTest : public testsupport::UiCanvasFixture {
protected:
    // With anchors and pivot at the top centre, an offset of 0 shows the top of the content.
    // Scrolling down makes it grow to at most 1000 - 400 = 600.
    ScrollAreaTest() {
        engine::SceneObject& view = MakeRect<engine::Image, engine::ScrollArea>(*lower, "View", {400, 400});
        area = view.Get<engine::ScrollArea>();
        content = MakeRect<>(view, "Content", {400, 1000}).Get<engine::RectTransform>();
        content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetAnchoredPosition({0.0f, 0.0f});
        area->SetContent(content);
        area->onValueChanged.AddListener([this](glm::vec2 position) { positions.push_back(position.y); });
    }
    // Ticks before each move so that the drag takes time, which a speed at release depends on. The
    // last move lands exactly on toY.
    void Drag(float fromY, float toY, int frames) {
        engine.Pointer().Press({540.0f, fromY});
        for (int frame = 1; frame <= frames; ++frame) {
            engine.Tick(1.0 / 90.0);
            engine.Pointer().Move(
                {540.0f, fromY + (toY - fromY) * static_cast<float>(frame) / static_cast<float>(frames)});
        }
        engine.Pointer().Release();
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 90.0);
    }
    [[nodiscard]] float Offset() const { return content->AnchoredPosition().y; }

    engine::ScrollArea* area = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollAreaTest, TheContentFollowsADragAndReportsItsPosition) {
    area->inertia = false;
    Drag(1100.0f, 800.0f, 10);
    // Each move covers 30 units. The first is spent on starting the drag, so 300 of pointer travel
    // scrolls 270.
    EXPECT_NEAR(Offset(), 270.0f, 0.5f) << "the first move past the drag threshold starts the drag";
    Tick(1);
    // The reported value is 1 at the top and falls towards the end: here 1 - 0.45 = 0.55.
    EXPECT_NEAR(positions.back(), 1.0f - 270.0f / 600.0f, 1e-3);
    const size_t heard = positions.size();
    Tick(5);
    EXPECT_EQ(positions.size(), heard) << "no event while nothing moves";
}

TEST_F(ScrollAreaTest, PastTheEndTheContentStretchesLessAndSpringsBack) {
    Drag(800.0f, 1100.0f, 10);
    EXPECT_LT(Offset(), 0.0f);
    // Pulling down from the top goes past the end at once, so the whole drag is damped.
    EXPECT_GT(Offset(), -270.0f) << "rubber band: less than the pointer moved";
    Tick(90);
    EXPECT_NEAR(Offset(), 0.0f, 0.01f);
    EXPECT_EQ(area->Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollAreaTest, AFlingGlidesOnAndSlowsDownWithinTheEnds) {
    Drag(1100.0f, 900.0f, 4);
    const float released = Offset();
    Tick(1);
    // The first tick's glide is the measure for a later tick of the same length.
    const float firstGlide = Offset() - released;
    EXPECT_GT(firstGlide, 0.0f);
    Tick(30);
    const float later = Offset();
    Tick(1);
    EXPECT_LT(Offset() - later, firstGlide) << "slows down";
    // More than six seconds, enough for the glide to stop.
    Tick(600);
    EXPECT_LE(Offset(), 600.0f + 0.01f) << "ends inside the content";
    EXPECT_EQ(area->Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollAreaTest, WithoutElasticityTheContentIsClamped) {
    area->elastic = false;
    Drag(800.0f, 1100.0f, 10);
    EXPECT_NEAR(Offset(), 0.0f, 1e-3);
}

}  // namespace
