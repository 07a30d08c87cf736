/*
 * Checks a list that shows many entries through a few reused rows, moving a row from one end to
 * the other as the content scrolls. The fixture builds the viewport, content and ten rows by hand;
 * MakeList then attaches the list, whose fill callback writes entry names into the row labels.
 * Scroll events and fills go into one shared log, so the tests can check their order as well as
 * their number. Some tests drag with the pointer over ticked frames, others place the content
 * directly and call UpdateListView.
 */
#include "src/ui/framework/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "src/ui/framework/PanelFixture.h"

namespace {

using lumatrek::ScrollType;

constexpr float itemLength = 100.0f;
constexpr int slots = 10;
constexpr int entries = 20;

// A 600 x 1000 viewport in the middle of the first layer (screen rows 460 to 1460) with ten 100-unit rows
// hanging from the top of its content; every fill names the entry each row shows.
class ScrollViewTest : public testsupport::PanelFixture {
protected:
    ScrollViewTest() {
        lumatrek::UIPanelManager::Instance().ClosePanel(lumatrek::PanelType::LoadingPanel);
        engine::Scene& scene = engine.GetScene();
        engine::SceneObject& viewport = scene.Create("List", &Find("Game/UIRoot/FirstLayer")->GetTransform());
        viewRect = &viewport.Add<engine::RectTransform>();
        viewRect->SetSizeOffset({600.0f, 1000.0f});
        viewport.Add<engine::Image>();
        viewport.Add<engine::RectClip>();
        area = &viewport.Add<engine::ScrollArea>();
        engine::SceneObject& content = scene.Create("Content", &viewport.GetTransform());
        contentRect = &content.Add<engine::RectTransform>();
        contentRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        contentRect->SetPivot({0.5f, 1.0f});
        contentRect->SetSizeOffset({600.0f, 0.0f});
        contentRect->SetAnchoredPosition({0.0f, 0.0f});
        area->SetContent(contentRect);
        for (int k = 0; k < slots; ++k) {
            engine::SceneObject& row = scene.Create("Row" + std::to_string(k), &content.GetTransform());
            auto& rect = row.Add<engine::RectTransform>();
            rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect.SetPivot({0.5f, 1.0f});
            rect.SetSizeOffset({600.0f, itemLength});
            rect.SetAnchoredPosition({0.0f, -itemLength * static_cast<float>(k)});
            row.Add<engine::Image>();
            row.Add<engine::Button>();
            // The label takes no hits, so a hit test on a row returns the row object itself, from
            // which EntryAt finds the label.
            scene.Create("Label", &row.GetTransform()).Add<engine::Text>().raycastTarget = false;
        }
        area->onValueChanged.AddListener([this](glm::vec2) { events.push_back(-1); });
    }

    void MakeList(ScrollType type = ScrollType::BottomToTop) {
        list = std::make_unique<lumatrek::ScrollView>(
            viewRect, contentRect, itemLength, slots, entries, type,
            [this](engine::RectTransform* content, int32_t start) {
                events.push_back(start);
                // Labels follow sibling order: with start 3 the child at index 2 shows entry 5. A
                // recycled row therefore has to be moved among its siblings before this callback
                // runs, or the labels would not match the positions.
                for (size_t k = 0; k < content->OwnerTransform().ChildCount(); ++k) {
                    engine::Transform& row = content->OwnerTransform().ChildAt(k);
                    row.FindByPath("Label")->Owner().Get<engine::Text>()->SetValue(
                        "entry " + std::to_string(start + static_cast<int>(k)));
                }
            });
    }

    // A real drag through the pointer: one move per frame tick.
    void Drag(float fromY, float toY, int frames) {
        engine.Pointer().Press({540.0f, fromY});
        // Drag(1300, 700, 30) moves the pointer 20 units a frame, and the last move lands on toY
        // because frame then equals frames.
        for (int frame = 1; frame <= frames; ++frame) {
            Tick();
            engine.Pointer().Move(
                {540.0f, fromY + (toY - fromY) * static_cast<float>(frame) / static_cast<float>(frames)});
        }
        engine.Pointer().Release();
    }
    void Settle() { Tick(180); }

    // The entry shown by the row under the screen row `y`.
    std::string EntryAt(float y) {
        const engine::SceneObject* row = engine.Pointer().HitTest({540.0f, y});
        // A hit on something without a Label child, such as the viewport's own image, counts as an
        // empty place just like no hit at all.
        if (row == nullptr || row->GetTransform().FindByPath("Label") == nullptr) return "nothing";
        return row->GetTransform().FindByPath("Label")->Owner().Get<engine::Text>()->Value();
    }
    [[nodiscard]] std::vector<int> Fills() const {
        std::vector<int> fills;
        for (const int each : events) {
            if (each >= 0) fills.push_back(each);
        }
        return fills;
    }

    engine::RectTransform* viewRect = nullptr;
    engine::RectTransform* contentRect = nullptr;
    engine::ScrollArea* area = nullptr;
    std::unique_ptr<lumatrek::ScrollView> list;
    // Start indices of the fills, and -1 for every scroll event.
    std::vector<int> events;
};

TEST_F(ScrollViewTest, ConstructionFillsEverySlotFromEntryZeroOnce) {
    MakeList();
    EXPECT_EQ(events, std::vector<int>{0});
    // Ten rows and one spare row's length: (10 + 1) * 100 = 1100.
    EXPECT_EQ(contentRect->Size().y, (slots + 1) * itemLength);
    EXPECT_EQ(EntryAt(470.0f), "entry 0");
}

TEST_F(ScrollViewTest, DraggingUpRecyclesTheTopRowAndTheRowsShowTheRightEntries) {
    // Without inertia the content stops where the drag leaves it, so the position read below holds
    // still for the checks.
    area->inertia = false;
    MakeList();
    Drag(1300.0f, 700.0f, 30);
    Settle();
    const float moved = contentRect->AnchoredPosition().y;
    ASSERT_GT(moved, 500.0f);
    // The sampled point lies 50 units below the viewport's top, hence moved + 50 units down the
    // content. With moved at 580 that is 630, inside the row that spans 600 to 700, so entry 6 is
    // expected.
    const int top = static_cast<int>(std::floor((moved + 50.0f) / itemLength));
    EXPECT_EQ(EntryAt(460.0f + 50.0f), "entry " + std::to_string(top));
    // Within the 10 % hysteresis the row just above the view is not yet recycled: the ninth row down
    // is always filled.
    EXPECT_EQ(EntryAt(460.0f + 850.0f), "entry " + std::to_string(top + 8));
    EXPECT_EQ(list->StartIndex(), Fills().back());
    EXPECT_EQ(contentRect->Size().y, (slots + 1 + list->StartIndex()) * itemLength)
        << "content grows one row a step";

    Drag(700.0f, 1300.0f, 30);
    Settle();
    EXPECT_EQ(list->StartIndex(), 0) << "scrolling back rewinds";
    EXPECT_EQ(contentRect->Size().y, (slots + 1) * itemLength);
    EXPECT_EQ(EntryAt(470.0f), "entry 0");
}

TEST_F(ScrollViewTest, AFlingRecyclesOneRowPerScrollEventAndNeverPassesTheEnd) {
    MakeList();
    for (int fling = 0; fling < 4; ++fling) {
        // The pointer covers 900 units in 6 frames, 150 a frame or one and a half rows, so the
        // content can outrun a list that recycles one row per event.
        Drag(1400.0f, 500.0f, 6);
        Settle();
    }
    EXPECT_EQ(list->StartIndex(), entries - slots);
    const std::vector<int> fills = Fills();
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_EQ(fills[i], fills[i - 1] + 1) << "fill " << i;
    for (size_t i = 1; i < events.size(); ++i) {
        // Two neighbouring fills with no -1 between them would mean two rows recycled in a single
        // event. A preceding 0 is exempt from this check.
        EXPECT_FALSE(events[i] >= 0 && events[i - 1] >= 1) << "two fills within one scroll event at " << i;
    }
    // At the end the content is (10 + 1 + 10) * 100 = 2100 long and shifted by 2100 - 1000 = 1100.
    // Screen row 1350 is then 890 + 1100 = 1990 units down, in entry 19, and row 1450 is 2090
    // units down, in the empty strip.
    EXPECT_EQ(EntryAt(1350.0f), "entry 19");
    EXPECT_EQ(EntryAt(1450.0f), "nothing") << "the content keeps one empty row's length past the last entry";
    EXPECT_NEAR(area->NormalizedPosition().y, 0.0f, 1e-3) << "pulled back to the end";
}

TEST_F(ScrollViewTest, AtTheStartPullingBackDoesNotRewind) {
    MakeList();
    Drag(700.0f, 1300.0f, 20);
    // Read before settling, while the content is still pulled past its start: no fill beyond the
    // first one may have happened.
    EXPECT_EQ(Fills(), std::vector<int>{0});
    Settle();
    EXPECT_NEAR(contentRect->AnchoredPosition().y, 0.0f, 0.5f) << "springs back to the start";
}

TEST_F(ScrollViewTest, ARowLessThanATenthPastTheEdgeStaysWhereItIs) {
    MakeList();
    // The top row's bottom edge is 100 units below the viewport's top: move it to 9 units past the edge.
    contentRect->SetAnchoredPosition({0.0f, 109.0f});
    list->UpdateListView();
    EXPECT_EQ(list->StartIndex(), 0);
    // Now the row's bottom edge is 11 units past, more than a tenth of its 100 units, and the row
    // is recycled.
    contentRect->SetAnchoredPosition({0.0f, 111.0f});
    list->UpdateListView();
    EXPECT_EQ(list->StartIndex(), 1);
}

struct DirectionCase {
    ScrollType type;
    glm::vec2 contentPivot;
    glm::vec2 rowStep;
    glm::vec2 pastTheEdge;
};

void PrintTo(const DirectionCase& each, std::ostream* out) {
    *out << "scroll type " << static_cast<int>(each.type);
}

class ScrollDirectionTest : public ScrollViewTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(ScrollDirectionTest, TheFirstRowMovesToTheFarEndOneStepOn) {
    const DirectionCase& each = GetParam();
    contentRect->SetAnchors(each.contentPivot, each.contentPivot);
    contentRect->SetPivot(each.contentPivot);
    contentRect->SetSizeOffset({itemLength, itemLength});
    contentRect->SetAnchoredPosition({0.0f, 0.0f});
    for (size_t k = 0; k < slots; ++k) {
        auto* rect = contentRect->OwnerTransform().ChildAt(k).Owner().Get<engine::RectTransform>();
        rect->SetAnchors(each.contentPivot, each.contentPivot);
        rect->SetPivot(each.contentPivot);
        rect->SetSizeOffset({itemLength, itemLength});
        rect->SetAnchoredPosition(each.rowStep * static_cast<float>(k));
    }
    MakeList(each.type);
    engine::Transform& first = contentRect->OwnerTransform().ChildAt(0);
    // The content moves two and a half rows, yet one UpdateListView call recycles just one row, so
    // the start index becomes 1.
    contentRect->SetAnchoredPosition(each.pastTheEdge);
    list->UpdateListView();
    EXPECT_EQ(list->StartIndex(), 1);
    EXPECT_EQ(first.SiblingIndex(), static_cast<size_t>(slots - 1));
    // The row goes to ten steps from the origin, just after the row at nine; for BottomToTop that
    // is (0, -1000).
    EXPECT_EQ(first.Owner().Get<engine::RectTransform>()->AnchoredPosition(),
              each.rowStep * static_cast<float>(slots));
    const int axis = each.rowStep.x != 0.0f ? 0 : 1;
    EXPECT_EQ(contentRect->SizeOffset()[axis], (slots + 2) * itemLength);

    // The first row now sits at the far end, so resetting the content leaves the first 100 units
    // empty, and a single update brings the row back.
    contentRect->SetAnchoredPosition({0.0f, 0.0f});
    list->UpdateListView();
    EXPECT_EQ(list->StartIndex(), 0) << "a gap at the leading edge rewinds";
    EXPECT_EQ(first.SiblingIndex(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ScrollDirectionTest,
    ::testing::Values(
        DirectionCase{ScrollType::BottomToTop, {0.5f, 1.0f}, {0.0f, -itemLength}, {0.0f, 2.5f * itemLength}},
        DirectionCase{ScrollType::TopToBottom, {0.5f, 0.0f}, {0.0f, itemLength}, {0.0f, -2.5f * itemLength}},
        DirectionCase{ScrollType::LeftToRight, {0.0f, 0.5f}, {itemLength, 0.0f}, {-2.5f * itemLength, 0.0f}},
        DirectionCase{
            ScrollType::RightToLeft, {1.0f, 0.5f}, {-itemLength, 0.0f}, {2.5f * itemLength, 0.0f}}));

}  // namespace
