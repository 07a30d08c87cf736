/*
 * Checks which object the pointer hits and when a press and release become a click. The fixture
 * puts one button at the centre of the lower canvas; tests lay other objects over it, then either
 * ask HitTest directly or tap and read the click counter. No engine tick is run, so hits and
 * clicks have to follow the scene as it stands at the moment of the call.
 */
#include "engine/ui/PointerInput.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvasFixture.h"

namespace {

// Screen (540, 960) is the canvases' centre; canvas y grows upwards, screen y downwards.
constexpr glm::vec2 centre{540.0f, 960.0f};

class PointerInputTest : public testsupport::UiCanvasFixture {
protected:
    // The Image gives the button a graphic to be hit, and the Button beside it takes the click.
    // The object is 200 x 100, so it reaches 100 pixels left and right of the centre and 50 up and
    // down.
    PointerInputTest() {
        engine::SceneObject& buttonObject =
            MakeRect<engine::Image, engine::Button>(*lower, "Button", {200, 100});
        button = buttonObject.Get<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Press and release at one point with no move between, the plainest click. The listener has
    // run by the time this returns.
    void Tap(glm::vec2 point) {
        engine.Pointer().Press(point);
        engine.Pointer().Release();
    }

    engine::Button* button = nullptr;
    // Counts clicks on this button only; a second button made by a test has no listener and leaves
    // it unchanged.
    int clicks = 0;
};

TEST_F(PointerInputTest, ADialogOnAHigherCanvasCoversTheButtonBelow) {
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    engine::SceneObject& dialog = MakeRect<engine::Image>(*upper, "Dialog", {600, 400});
    Tap(centre);
    // The count stays at 1 because the dialog took the tap, although it has no Button of its own.
    // A graphic blocks what lies below even if it does nothing with the click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine.Pointer().HitTest(centre), &dialog);
    dialog.SetActiveFlag(false);
    Tap(centre);
    EXPECT_EQ(clicks, 2) << "an inactive dialog covers nothing";
}

TEST_F(PointerInputTest, ChildrenAndLaterSiblingsLieAbove) {
    engine::SceneObject& parent = MakeRect<engine::Image>(*upper, "Parent", {400, 400});
    engine::SceneObject& first = MakeRect<engine::Image>(parent, "First", {100, 100});
    engine::SceneObject& second = MakeRect<engine::Image>(parent, "Second", {100, 100}, {30, 0});
    // Second spans -20 to 80 around the centre and First -50 to 50, so both contain this point and
    // the later sibling wins. At -40 only First is left.
    EXPECT_EQ(engine.Pointer().HitTest(centre), &second);
    EXPECT_EQ(engine.Pointer().HitTest(centre - glm::vec2(40.0f, 0.0f)), &first);
    // 150 pixels down is outside both children but inside the parent, which reaches 200. At 300
    // the point is also clear of the button on the lower canvas, so nothing is hit.
    EXPECT_EQ(engine.Pointer().HitTest(centre + glm::vec2(0.0f, 150.0f)), &parent);
    EXPECT_EQ(engine.Pointer().HitTest(centre + glm::vec2(0.0f, 300.0f)), nullptr);
}

TEST_F(PointerInputTest, WhatTheHitTestSkips) {
    engine::SceneObject& cover = MakeRect<engine::Image>(*upper, "Cover", {600, 400});
    engine::Image* image = cover.Get<engine::Image>();
    // Each case is a switch: on hides the cover from the hit test, off restores it. The cases
    // share one cover, so each must undo itself completely before the next one starts.
    const std::pair<const char*, std::function<void(bool)>> cases[] = {
        {"not a raycast target", [&](bool on) { image->raycastTarget = !on; }},
        {"disabled graphic", [&](bool on) { image->SetEnabled(!on); }},
        {"group that blocks no raycasts",
         [&](bool on) {
             if (on)
                 cover.Add<engine::CanvasGroup>().blocksRaycasts = false;
             else
                 engine.GetScene().DestroyNow(*cover.Get<engine::CanvasGroup>());
         }},
        {"inactive canvas", [&](bool on) { upper->SetActiveFlag(!on); }},
    };
    for (const auto& [name, skip] : cases) {
        skip(true);
        // Being skipped means the hit falls through to the button below, not that it is lost.
        EXPECT_EQ(engine.Pointer().HitTest(centre), &button->Owner()) << name;
        skip(false);
        EXPECT_EQ(engine.Pointer().HitTest(centre), &cover) << name;
    }
}

// The scene lists graphics as they are created; what lies on top follows the hierarchy as it is now.
TEST_F(PointerInputTest, TheHierarchyNotTheCreationOrderDecidesWhatLiesOnTop) {
    engine::SceneObject& back = MakeRect<engine::Image>(*lower, "Back", {600, 400});
    EXPECT_EQ(engine.Pointer().HitTest(centre), &back) << "a later sibling lies above";
    // The first sibling is drawn first and so lies at the bottom.
    back.GetTransform().MoveToFirst();
    EXPECT_EQ(engine.Pointer().HitTest(centre), &button->Owner()) << "moved to the front, it lies below";

    engine::SceneObject& cover = MakeRect<engine::Image>(*lower, "Cover", {600, 400});
    button->Owner().GetTransform().AttachTo(&upper->GetTransform(), false);
    EXPECT_EQ(engine.Pointer().HitTest(centre), &button->Owner()) << "moved to the higher canvas";
    // As a child of the cover the button lies above it, although the cover was created later.
    button->Owner().GetTransform().AttachTo(&cover.GetTransform(), false);
    EXPECT_EQ(engine.Pointer().HitTest(centre), &button->Owner()) << "moved below a later object";

    // Inner has no graphic of its own, so only its child can be hit. The child gets its Image
    // before its RectTransform to show that the order of adding components does not matter.
    engine::SceneObject& inner = MakeRect<engine::CanvasScaler>(*upper, "Inner", {600, 400});
    engine::SceneObject& late = engine.GetScene().Create("Late", &inner.GetTransform());
    late.Add<engine::Image>();
    late.Add<engine::RectTransform>().SetSizeOffset({100.0f, 100.0f});
    EXPECT_EQ(engine.Pointer().HitTest(centre), &late) << "a canvas in a canvas, a rectangle after the image";
    engine.GetScene().DestroyNow(*late.Get<engine::RectTransform>());
    EXPECT_EQ(engine.Pointer().HitTest(centre), &button->Owner()) << "no rectangle, nothing to hit";
}

TEST_F(PointerInputTest, AClipHidesChildrenOutsideItsRectangle) {
    // The view spans 250 to 350 above the centre. The row's offset of -300 puts it back on the
    // centre, where it would cover the button if the clip did not cut it away.
    engine::SceneObject& view = MakeRect<engine::RectClip>(*upper, "View", {100, 100}, {0, 300});
    MakeRect<engine::Image>(view, "Row", {100, 100}, {0, -300});
    EXPECT_EQ(engine.Pointer().HitTest(centre), &button->Owner());
}

TEST_F(PointerInputTest, AClickReachesTheNearestParentThatTakesClicks) {
    engine::SceneObject& label = MakeRect<engine::Text>(button->Owner(), "Label", {100, 50});
    // The label is the object hit, yet it takes no clicks; the click climbs to the button that is
    // its parent.
    EXPECT_EQ(engine.Pointer().HitTest(centre), &label);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, AClickNeedsTheReleaseOverTheSameReceiverAndNoDrag) {
    // Canvas y points up, so this button at +300 is the one found at centre - 300 on the screen.
    MakeRect<engine::Image, engine::Button>(*lower, "Other", {200, 100}, {0, 300});
    struct Case {
        const char* name;
        std::vector<glm::vec2> moves;
        int clicks;
    };
    // Three pixels of movement still make a click, and so does going 50 pixels right and back,
    // which stays within the button. Releasing over the other button gives none, since press and
    // release found different receivers.
    const Case cases[] = {
        {"small wobble", {centre + glm::vec2(3.0f, 0.0f)}, 1},
        {"released over another button", {centre - glm::vec2(0.0f, 300.0f)}, 0},
        {"dragged away and back", {centre + glm::vec2(50.0f, 0.0f), centre}, 1},
    };
    for (const Case& each : cases) {
        clicks = 0;
        engine.Pointer().Press(centre);
        for (const glm::vec2& move : each.moves) engine.Pointer().Move(move);
        engine.Pointer().Release();
        EXPECT_EQ(clicks, each.clicks) << each.name;
    }
}

TEST_F(PointerInputTest, ANonInteractableButtonSwallowsTheClick) {
    button->interactable = false;
    Tap(centre);
    // The button is still the object under the pointer, but its listeners are not called.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
