/*
 * Checks the GameTools helpers that turn JSON templates into scene objects and then arrange,
 * animate and clear them. Templates come from two places: a resource folder that the fixture
 * fills, and asset packages in the streaming folder. Loads that place an instance under a parent
 * reset part of what the template says, and the variants differ in which part. The tests move time
 * forward in ticks of a tenth of a second, so delayed removal, tweens and the timer can be checked
 * at chosen moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/tween/Ease.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/GameTools.h"
#include "support/Files.h"
#include "support/GameFixture.h"

namespace {

using lumatrek::GameTools;
using testsupport::WriteFile;

class GameToolsResourcesTest : public testsupport::GameFixture {
protected:
    GameToolsResourcesTest() {
        engine.GetResources().SetRoot(resources.Path());
        // Position, scale, rotation and size all differ from their neutral values, so a test can
        // tell a value that was reset from one that was kept.
        WriteFile(resources.Path() / "Panel" / "Row.json",
                  R"({"name": "Row", "position": [3, 4, 5], "scale": 2,
            "rotation": [10, 45, 0], "rect": {"sizeOffset": [40, 50], "anchorsMin": [0.5, 0.5],
            "anchorsMax": [0.5, 0.5]}, "children": [{"name": "Icon"}]})");
        // The name has parentheses of its own, to catch a loader that cuts names at the wrong one.
        WriteFile(resources.Path() / "Model" / "Cube (big).json",
                  R"json({"name": "Cube (big)", "position": [1, 1, 1]})json");
        lumatrek::AssetBundleManager::Instance().Dispose();
    }

    // Ticks of a tenth of a second keep the tween arithmetic readable.
    void Step(int ticks) {
        for (int i = 0; i < ticks; ++i) engine.Tick(0.1);
    }

    testsupport::ScratchFolder resources;
    // The scene owns this object; the fixture only refers to it.
    engine::SceneObject& parent = engine.GetScene().Create("Parent");
};

TEST_F(GameToolsResourcesTest, RemoveNameCutsTheSuffixAtTheLastParenthesisOnly) {
    EXPECT_EQ(GameTools::RemoveName("SongItem(Clone)"), "SongItem");
    // Cutting at the first parenthesis would leave only "Cube " here.
    EXPECT_EQ(GameTools::RemoveName("Cube (big)(Clone)"), "Cube (big)");
    EXPECT_EQ(GameTools::RemoveName("Plain"), "Plain");
}

TEST_F(GameToolsResourcesTest, PlacingLoadsSeatTheInstanceUnderItsParent) {
    engine::SceneObject* placed = GameTools::ResourceLoad("Model/Cube (big)", &parent.GetTransform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "Cube (big)");

    engine::SceneObject* row = GameTools::ResourceLoad("Panel/Row", &parent.GetTransform());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name(), "Row");
    EXPECT_EQ(row->GetTransform().Parent(), &parent.GetTransform());
    // The template's position 3, 4, 5, its scale of 2 and its rotation are all discarded by this
    // form.
    EXPECT_EQ(row->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(row->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(row->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));

    engine::SceneObject* panel = GameTools::ResourceLoadPanel("Panel/Row", &parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "Row");
    EXPECT_EQ(panel->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(panel->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(panel->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(panel->Get<engine::RectTransform>()->SizeOffset(), glm::vec2(0.0f));
    // The panel load resets position, scale and size but leaves the template's rotation in place.
    EXPECT_NE(panel->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));

    engine::SceneObject* rect = GameTools::ResourceLoadRect("Panel/Row", &parent);
    ASSERT_NE(rect, nullptr);
    // Unlike the panel load, the rect load keeps the template's size.
    EXPECT_EQ(rect->Get<engine::RectTransform>()->SizeOffset(), glm::vec2(40, 50));
    // Four loads, four children: no load replaces an earlier instance.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 4u);
}

TEST_F(GameToolsResourcesTest, APanelsPartsKeepTheirAnchoringInTheRectangleItGetsUnderItsParent) {
    // Corner hangs from the top right, Band runs along the bottom with 20 units free on each side,
    // and Left sits inside Band. Left comes out right only if Band was laid out at the real
    // parent's size.
    WriteFile(resources.Path() / "Panel" / "Stretched.json",
              R"({"name": "Stretched", "rect": {"anchorsMin": [0, 0], "anchorsMax": [1, 1],
                  "sizeOffset": [0, 0]}, "children": [
                  {"name": "Corner", "rect": {"anchorsMin": [1, 1], "anchorsMax": [1, 1], "pivot": [1, 1],
                   "anchoredPosition": [-20, -30], "sizeOffset": [100, 80]}},
                  {"name": "Band", "rect": {"anchorsMin": [0, 0], "anchorsMax": [1, 0], "pivot": [0.5, 0],
                   "anchoredPosition": [0, 60], "sizeOffset": [-40, 200]}, "children": [
                      {"name": "Left", "rect": {"anchorsMin": [0, 0.5], "anchorsMax": [0, 0.5],
                       "pivot": [0, 0.5], "anchoredPosition": [10, 0], "sizeOffset": [50, 50]}}]}]})");
    auto& layer = parent.Add<engine::RectTransform>();
    // Centred on the origin, the layer spans -540 to 540 across and -960 to 960 upwards; the
    // expected corners are counted from these edges.
    layer.SetSizeOffset({1080.0f, 1920.0f});
    for (engine::SceneObject* panel : {GameTools::ResourceLoadPanel("Panel/Stretched", &parent),
                                       GameTools::ResourceLoadRect("Panel/Stretched", &parent)}) {
        ASSERT_NE(panel, nullptr);
        const auto rectAt = [panel](const char* path) {
            return panel->GetTransform().FindByPath(path)->Owner().Get<engine::RectTransform>();
        };
        EXPECT_EQ(rectAt("Corner")->AnchoredPosition(), glm::vec2(-20.0f, -30.0f));
        const std::array<glm::vec3, 4> corner = rectAt("Corner")->WorldCorners();
        // The pivot is Corner's own top right, so its size plays no part: the point is 520, 930.
        EXPECT_EQ(glm::vec2(corner[2]), glm::vec2(540.0f - 20.0f, 960.0f - 30.0f)) << "its top-right corner";
        const std::array<glm::vec3, 4> left = rectAt("Band/Left")->WorldCorners();
        // Entry 0 is the bottom-left corner. Band starts 20 in from the side and 60 above the
        // bottom and is 200 high; Left is 50 high and centred in it, so it begins (200 - 50) / 2 =
        // 75 above Band's lower edge, at -510, -825.
        EXPECT_EQ(glm::vec2(left[0]), glm::vec2(-540.0f + 20.0f + 10.0f, -960.0f + 60.0f + 75.0f));
    }
}

TEST_F(GameToolsResourcesTest, MissingTemplatesAreLoggedWithTheirPathAndGiveNothing) {
    EXPECT_EQ(GameTools::ResourceLoad("Panel/Nothing", &parent.GetTransform()), nullptr);
    EXPECT_EQ(GameTools::ResourceLoadPanel("Panel/Nothing", &parent), nullptr);
    // The template exists but has no rect, so asking for that component fails in the same way as a
    // missing file.
    EXPECT_EQ(GameTools::ResourceLoad<engine::RectTransform>("Model/Cube (big)"), nullptr);
    EXPECT_TRUE(GameTools::ResourceLoadAll<engine::SceneObject>("Empty").empty());
    // The path is joined straight onto the fixed text without a space, and the comparison holds
    // the messages to that form.
    EXPECT_EQ(capture.errors,
              (std::vector<std::string>{"the path obj is null, check the pathPanel/Nothing",
                                        "the path obj is null, check the pathPanel/Nothing",
                                        "the path obj is null, check the pathModel/Cube (big)",
                                        "the resources obj is null,check the pathEmpty"}));
    // A failed load must not leave a half-made object under the parent.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
    const std::vector<engine::SceneObject*> all = GameTools::ResourceLoadAll<engine::SceneObject>("Panel");
    ASSERT_EQ(all.size(), 1u);
    // Loading a whole folder leaves the suffix on the name, where the placing loads above remove
    // it.
    EXPECT_EQ(all[0]->Name(), "Row(Clone)");
}

TEST_F(GameToolsResourcesTest, PackageLoadsStretchPanelsOverTheirParent) {
    // This Row asks for a size of 40 by 50 and a position of 3, 4, 5, so the zeros checked below
    // must come from the loads.
    WriteFile(data.Path() / "streaming" / "AssetBundles" / "Android" / "ui",
              R"({"package": "ui", "assets": {"Row": {"name": "Row", "position": [3, 4, 5],
              "rect": {"sizeOffset": [40, 50]}}}})");
    engine::SceneObject* panel = GameTools::AssetLoadPanel("ui", "Row", &parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "Row");
    EXPECT_EQ(panel->GetTransform().Parent(), &parent.GetTransform());
    const engine::RectTransform* rect = panel->Get<engine::RectTransform>();
    // Anchors from 0 to 1 with no size offset make the panel exactly as large as its parent.
    EXPECT_EQ(rect->AnchorsMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->AnchorsMax(), glm::vec2(1.0f));
    EXPECT_EQ(rect->SizeOffset(), glm::vec2(0.0f));
    engine::SceneObject* placed = GameTools::AssetLoad("ui", "Row", &parent.GetTransform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(GameTools::AssetLoad("ui", "Missing"), nullptr);
    // For packages the reported path is the package name and the asset name joined by a slash.
    EXPECT_EQ(capture.errors.back(), "the path obj is null, check the pathui/Missing");
}

TEST_F(GameToolsResourcesTest, GetRandomArrShufflesTheStartValues) {
    EXPECT_EQ(GameTools::GetRandomArr(0, 1), std::vector<int32_t>{0});
    EXPECT_TRUE(GameTools::GetRandomArr(0, 0).empty());
    // The arguments are the first value and a count, not two ends of a range: 5 and 3 give 5, 6
    // and 7 in some order.
    std::vector<int32_t> values = GameTools::GetRandomArr(5, 3);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int32_t>{5, 6, 7}));
    // Every order of three turns up over enough draws.
    std::set<std::vector<int32_t>> orders;
    // Three values have 6 orders. With an even shuffle the chance that 200 draws miss one is about
    // 6 * (5/6)^200, far below one in a trillion, so the test does not fail by bad luck.
    for (int i = 0; i < 200; ++i) orders.insert(GameTools::GetRandomArr(0, 3));
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(GameToolsResourcesTest, HierarchyHelpersWalkEveryDescendant) {
    engine::SceneObject& a = engine.GetScene().Create("A", &parent.GetTransform());
    engine::SceneObject& b = engine.GetScene().Create("B", &parent.GetTransform());
    engine::SceneObject& c = engine.GetScene().Create("C", &parent.GetTransform());
    engine::SceneObject& grandchild = engine.GetScene().Create("A1", &a.GetTransform());
    // Covers the parent itself and goes deeper than its direct children: A1 is two levels down.
    GameTools::SetChildLayer(&parent, "Player");
    for (const engine::SceneObject* each : {&parent, &a, &b, &c, &grandchild})
        EXPECT_EQ(each->Layer(), "Player");

    // Handles can still be asked whether their object lives after it is destroyed, which plain
    // pointers cannot.
    const engine::Handle<engine::SceneObject> handles[] = {&a, &b, &c};
    // Removal is delayed: the children are still there after 0.2 seconds and gone after 0.4, so a
    // caller cannot count on an empty parent straight after the call.
    GameTools::ClearAllChild(&parent);
    Step(2);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 3u);
    Step(2);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
    for (const auto& handle : handles) EXPECT_FALSE(handle.IsAlive());
}

TEST_F(GameToolsResourcesTest, PanelTweensAndTheTimerRunTheirCourseThenCallBackOnce) {
    engine::SceneObject* panel = GameTools::ResourceLoadPanel("Panel/Row", &parent);
    ASSERT_NE(panel, nullptr);
    int opened = 0;
    GameTools::PlayOpenTweener(
        panel->Get<engine::RectTransform>(), [&] { ++opened; }, engine::Ease::OutBack);
    // The scale drops to zero in the call itself, before any tick, so the panel is not seen at
    // full size first.
    EXPECT_EQ(panel->GetTransform().LocalScale(), glm::vec3(0.0f));
    Step(4);
    // OutBack overshoots 1 on its way, so an exact 1 shows that the tween ends on its target
    // value.
    EXPECT_EQ(panel->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(opened, 1);
    // An empty callback is accepted.
    GameTools::PlayCloseTweener(panel->Get<engine::RectTransform>(), {});
    Step(3);
    EXPECT_EQ(panel->GetTransform().LocalScale(), glm::vec3(0.0f));

    std::vector<float> values;
    int done = 0;
    GameTools::RegisterTimer(
        1.0f, 0.0f, 10.0f, [&] { ++done; }, [&](float value) { values.push_back(value); });
    // Twelve ticks are 1.2 seconds, past the end of the one-second timer, so a count of 1 below
    // also shows that further ticks do not report completion again.
    Step(12);
    ASSERT_GE(values.size(), 9u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
    EXPECT_EQ(done, 1);
    // A tween whose object is destroyed stops writing and still completes.
    GameTools::PlayOpenTweener(panel->Get<engine::RectTransform>(), {}, engine::Ease::Linear);
    // The panel pointer dangles from here on and must not be read; the ticks that follow give the
    // tween time to end.
    engine.GetScene().DestroyNow(*panel);
    Step(4);
}

}  // namespace
