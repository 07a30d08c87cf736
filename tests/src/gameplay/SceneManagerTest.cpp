/*
 * Builds small scenery templates in memory, loads them through the scene service and checks what
 * becomes of the resulting object tree. Each template has three numbered variants of backdrop,
 * floor, moving decor and effects, so a test can tell by index which one is shown. Loading
 * attaches a copy under the scene anchor, changing the colour switches variants, and OnUpdaten
 * moves the decor and the backdrop. Frame time comes from the engine's tick, so tests that measure
 * movement call Step before OnUpdaten. Objects replaced or ended are checked after a further tick.
 */
#include "src/gameplay/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/AtomicFile.h"
#include "src/core/GameTools.h"
#include "src/save/UserDataManager.h"

namespace {

using lumatrek::Common;
using lumatrek::SceneManager;
using nlohmann::json;

// Gives one effect two particle systems, a parent and a nested child, so that a test can notice
// when only one of them was started.
json Particles(const std::string& name) {
    return {{"name", name},
            {"components", {{{"type", "ParticleSystem"}, {"burst", 3}, {"lifetime", {1, 1}}}}},
            {"children",
             {{{"name", "Sub"},
               {"components", {{{"type", "ParticleSystem"}, {"burst", 2}, {"lifetime", {1, 1}}}}}}}}};
}

// Three variants of everything; variant 0 streams two decor pieces, the others one each.
std::string TrackTemplate(const std::string& name) {
    json env = json::array(), floor = json::array(), move = json::array();
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // The backdrop's y of 1 and z of 2 are distinct, non-zero values, which shows later that
        // following the camera changes x alone.
        env.push_back({{"name", "Env" + n}, {"position", {0, 1, 2}}, {"children", {{{"name", "Bg_002"}}}}});
        floor.push_back({{"name", "Floor" + n}});
    }
    // Behind starts just short of the wrap limit at -50, so a single frame carries it over, while
    // Near stays well clear of it.
    move.push_back({{"name", "Move0"},
                    {"children",
                     {{{"name", "Near"}, {"position", {3, 1, 10}}},
                      {{"name", "Behind"}, {"position", {-3, 1, -49.9}}}}}});
    // The single pieces of variants 1 and 2 start at different depths, 20 and 30, so the decor
    // positions also tell which variant was restarted.
    move.push_back({{"name", "Move1"}, {"children", {{{"name", "Far"}, {"position", {0, 2, 20}}}}}});
    move.push_back({{"name", "Move2"}, {"children", {{{"name", "Far"}, {"position", {0, 2, 30}}}}}});
    json effect = json::array();
    for (const char* group : {"Change", "Hit", "Unused"})
        effect.push_back(
            {{"name", group}, {"children", {Particles("E0"), Particles("E1"), Particles("E2")}}});
    // The template's root sits at z = 5, so a world position of zero after loading proves that the
    // load placed it.
    return json{{"name", name},
                {"position", {0, 0, 5}},
                {"children",
                 {{{"name", "ENV"}, {"children", env}},
                  {{"name", "Floor"}, {"children", floor}},
                  {{"name", "Move"}, {"children", move}},
                  {{"name", "Effect"}, {"children", effect}}}}}
        .dump();
}

class SceneManagerTest : public gameplaytest::ServicesFixture {
protected:
    SceneManagerTest() {
        // Scenes 1 and 2 have both a row and a template. Id 7, used by the last test, has neither.
        LoadTables({}, {{{}, 1, "Scenes/Track", 1}, {{}, 2, "Scenes/Other", 1}});
        Resource("Scenes/Track", TrackTemplate("Track"));
        Resource("Scenes/Other", TrackTemplate("Other"));
    }

    // The path is relative to the scenery's root. A scene must be loaded and the path must exist,
    // since neither pointer is checked.
    [[nodiscard]] engine::SceneObject& Part(const std::string& path) {
        return scenes.CurScene()->SceneObj()->GetTransform().FindByPath(path)->Owner();
    }
    // Lists the active variants in rising order, so comparing with a one-element list also proves
    // that the other two are hidden.
    [[nodiscard]] std::vector<int> Variants(const std::string& group, const std::string& prefix) {
        std::vector<int> active;
        for (int i = 0; i < 3; ++i) {
            if (Part(group + "/" + prefix + std::to_string(i)).ActiveFlag()) active.push_back(i);
        }
        return active;
    }
    // Whether every particle system of the effect variant is playing, or none is.
    [[nodiscard]] std::optional<bool> EffectPlaying(const std::string& group, int variant) {
        const auto systems =
            Part("Effect/" + group + "/E" + std::to_string(variant)).GetAllInTree<engine::ParticleSystem>();
        const auto playing = std::ranges::count_if(systems, [](auto* system) { return system->IsPlaying(); });
        // With parent and child, 0 of 2 playing gives false, 2 of 2 gives true, and 1 of 2 gives
        // no value, which equals neither and so fails either expectation.
        if (playing == 0) return false;
        if (playing == static_cast<std::ptrdiff_t>(systems.size())) return true;
        return std::nullopt;
    }
    // Quietens the whole Effect branch, so whatever plays afterwards was started by the call under
    // test.
    void StopAllEffects() {
        for (engine::ParticleSystem* system : Part("Effect").GetAllInTree<engine::ParticleSystem>()) {
            system->Stop();
            system->Clear();
        }
    }

    SceneManager& scenes = SceneManager::Instance();
};

TEST_F(SceneManagerTest, ARunStartsOnVariantZeroAtTheOriginWithoutAChangeEffect) {
    scenes.LoadSceneByID(1);
    ASSERT_NE(scenes.CurScene(), nullptr);
    const engine::SceneObject* root = scenes.CurScene()->SceneObj();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTransform().Parent(), Common::SceneTrans());
    EXPECT_EQ(root->GetTransform().WorldPosition(), glm::vec3(0.0f));
    EXPECT_EQ(Variants("ENV", "Env"), std::vector<int>{0});
    EXPECT_EQ(Variants("Floor", "Floor"), std::vector<int>{0});
    EXPECT_EQ(Variants("Move", "Move"), std::vector<int>{0});
    // Unlike the scenery groups, the effect variants all stay active. Which one shows is decided
    // by playing its particles.
    EXPECT_EQ(Variants("Effect/Change", "E"), (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(EffectPlaying("Change", i), false) << i;
    EXPECT_EQ(scenes.CurScene()->ColorIndex(), 0);
}

TEST_F(SceneManagerTest, AChangeOfVariantPlaysItsEffectOnceAndEveryShowingRestartsTheDecor) {
    scenes.LoadSceneByID(1);
    lumatrek::Scene& scene = *scenes.CurScene();
    scene.ChangeSceneColor(1);
    EXPECT_EQ(Variants("ENV", "Env"), std::vector<int>{1});
    EXPECT_EQ(Variants("Move", "Move"), std::vector<int>{1});
    EXPECT_EQ(EffectPlaying("Change", 1), true);
    EXPECT_EQ(EffectPlaying("Change", 0), false);
    EXPECT_EQ(EffectPlaying("Hit", 1), false);

    // The effect started by the first change is silenced and the decor moved off its start, so the
    // repeated change below can be judged on both.
    StopAllEffects();
    Step(10);
    scenes.OnUpdaten();
    // Without this check, the equality after the next call could hold merely because the decor had
    // never moved.
    ASSERT_NE(scene.PosArr(), std::vector<float>{20.0f});
    // Showing the same variant again puts the decor back at 20 but plays no change effect.
    scene.ChangeSceneColor(1);
    EXPECT_EQ(scene.PosArr(), std::vector<float>{20.0f});
    EXPECT_EQ(EffectPlaying("Change", 1), false);

    scene.ChangeSceneColor(2);
    EXPECT_EQ(Variants("Floor", "Floor"), std::vector<int>{2});
    EXPECT_EQ(EffectPlaying("Change", 2), true);
    EXPECT_EQ(scene.ColorIndex(), 2);
}

TEST_F(SceneManagerTest, TheHitEffectPlaysForTheVariantShown) {
    scenes.LoadSceneByID(1);
    scenes.CurScene()->ChangeSceneColor(2);
    // Changing to variant 2 has just played its change effect. Stopping it lets the last
    // expectation show that PlayEffect leaves that group alone.
    StopAllEffects();
    scenes.PlayEffect(1);
    EXPECT_EQ(EffectPlaying("Hit", 2), true);
    EXPECT_EQ(EffectPlaying("Hit", 0), false);
    EXPECT_EQ(EffectPlaying("Change", 2), false);
}

TEST_F(SceneManagerTest, ADecorPiecePassingFiftyBehindReentersAHundredAheadInTheSameFrame) {
    scenes.LoadSceneByID(1);
    Step(1);
    scenes.OnUpdaten();
    const engine::Transform& near = Part("Move/Move0/Near").GetTransform();
    const engine::Transform& behind = Part("Move/Move0/Behind").GetTransform();
    // The decor moves 30 units a second, so one tick of 1/90 s takes Near from 10 to about 9.667.
    EXPECT_NEAR(near.LocalPosition().z, 10.0f - 30.0f / 90.0f, 1e-4f);
    // Behind would reach about -50.233, beyond the limit, and is set to exactly 100 without
    // carrying over the excess of 0.233.
    EXPECT_EQ(behind.LocalPosition(), glm::vec3(-3.0f, 1.0f, 100.0f));
    EXPECT_EQ(scenes.CurScene()->PosArr()[1], 100.0f);
}

TEST_F(SceneManagerTest, TheSceneryTravelsWithTheCharacterAndTheBackdropFollowsTheCamera) {
    scenes.LoadSceneByID(1);
    Common::PlayerTrans()->SetWorldPosition(glm::vec3(0.0f, 0.0f, 40.0f));
    Common::CameraTrans()->SetWorldPosition(glm::vec3(1.5f, 3.2f, 34.0f));
    scenes.OnUpdaten();
    EXPECT_EQ(scenes.CurScene()->SceneObj()->GetTransform().WorldPosition(), glm::vec3(0.0f, 0.0f, 40.0f));
    // Only the camera's x of 1.5 is taken over; its height of 3.2 and depth of 34 leave the
    // backdrop's own y and z as they were.
    EXPECT_EQ(Part("ENV/Env0").GetTransform().LocalPosition(), glm::vec3(1.5f, 1.0f, 2.0f));
}

TEST_F(SceneManagerTest, BackdropsAreScaledByTheScreenAspect) {
    // The ratio must be set before the load, because no scene step follows. The scale is 10 * 1.25
    // = 12.5, on hidden variants too.
    Common::SetAspectRatio(1.25f);
    scenes.LoadSceneByID(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Part("ENV/Env" + std::to_string(i) + "/Bg_002").GetTransform().LocalScale(),
                  glm::vec3(12.5f))
            << i;
    }
}

TEST_F(SceneManagerTest, IdMinusOneLoadsTheSavedSceneAndALoadReplacesThePreviousScenery) {
    const std::filesystem::path save = data.Path() / "persistent" / "json" / "lumatrek.tavimo";
    ASSERT_TRUE(engine::CreateFolders(save.parent_path()).Ok());
    ASSERT_TRUE(engine::WriteFileAtomically(save, lumatrek::GameTools::Encrypt(R"({"sceneId": 2})")).Ok());
    // The user record is dropped after the file is written, so its next use reads the saved scene
    // id.
    lumatrek::UserDataManager::Instance().Dispose();
    scenes.LoadSceneByID(1);
    // A handle can be asked whether its object still exists, which a plain pointer could not
    // answer once the object is destroyed.
    const engine::Handle<engine::SceneObject> first(scenes.CurScene()->SceneObj());
    scenes.LoadSceneByID(-1);
    EXPECT_EQ(scenes.CurScene()->SceneID(), 2);
    EXPECT_EQ(scenes.CurScene()->SceneObj()->Name(), "Other(Clone)");
    // The replaced scenery is looked for only after a tick, once its destruction has taken effect.
    Step(1);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(Common::SceneTrans()->ChildCount(), 1u);

    scenes.GameEnd();
    EXPECT_EQ(scenes.CurScene(), nullptr);
    Step(1);
    EXPECT_EQ(Common::SceneTrans()->ChildCount(), 0u);
}

TEST_F(SceneManagerTest, ASceneWithoutATemplateIsReportedAndStaysEmpty) {
    // The service still makes a current scene for an unknown id, but one without an object, so
    // callers must expect SceneObj to be null.
    scenes.LoadSceneByID(7);
    ASSERT_NE(scenes.CurScene(), nullptr);
    EXPECT_EQ(scenes.CurScene()->SceneObj(), nullptr);
    EXPECT_FALSE(capture.errors.empty());
    // Stepping and playing an effect have to cope with the missing object and create nothing in
    // its place.
    scenes.OnUpdaten();
    scenes.PlayEffect(1);
    EXPECT_EQ(Common::SceneTrans()->ChildCount(), 0u);
}

}  // namespace
