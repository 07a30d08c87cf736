/*
 * Loads the game scene and checks what its main object sets up: the scaling of the interface
 * layers for the screen shape, the anchors and application parameters reached through Common, and
 * the frame dispatcher. The anchors and scaling are ready as soon as the scene has loaded, while
 * the dispatcher appears only after frames have been stepped. The first main object outlives a
 * later scene load, and the newcomer removes itself.
 */
#include "src/core/Common.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/CanvasScaler.h"
#include "src/core/Game.h"
#include "src/core/MonoUpdateManager.h"
#include "support/GameFixture.h"

namespace {

class CommonTest : public testsupport::GameFixture {
protected:
    // Needs a loaded scene in which the layer exists and carries a CanvasScaler, as neither result
    // is checked for null.
    [[nodiscard]] float MatchOf(const char* layer) {
        return engine.GetScene().Find(layer)->Get<engine::CanvasScaler>()->matchWidthOrHeight;
    }
};

struct AspectCase {
    int width;
    int height;
    float match;
    // How far the screen is from 9:16, as the larger ratio over the smaller, so it is never below
    // 1. For 1080x2400 that is 0.5625 / 0.45 = 1.25, and for 1200x1600 it is 0.75 / 0.5625 =
    // 1.3333.
    float aspectRatio;
};

// GoogleTest finds this function by the argument type and prints a failing case as, say, 1080x2400
// instead of raw bytes.
void PrintTo(const AspectCase& screen, std::ostream* out) {
    *out << screen.width << 'x' << screen.height;
}

class AspectRuleTest : public CommonTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AspectRuleTest, ScalesTheThreeLayersByTheNineBySixteenRule) {
    const AspectCase& screen = GetParam();
    // The size has to be set before the scene loads, because the layers are scaled during loading
    // and no frame is stepped before they are read.
    engine.App().SetScreen({screen.width, screen.height});
    ASSERT_TRUE(engine.LoadScene("Scenes/Game"));
    for (const char* layer :
         {"Game/UIRoot/FirstLayer", "Game/UIRoot/SecondLayer", "Game/UIRoot/ThirdLayer"}) {
        EXPECT_EQ(MatchOf(layer), screen.match) << layer;
    }
    // The tolerance covers the rounding of the expected value, as 1.3333 stands for 4/3.
    EXPECT_NEAR(lumatrek::Common::AspectRatio(), screen.aspectRatio, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, AspectRuleTest,
                         ::testing::Values(AspectCase{1080, 1920, 1.0f, 1.0f},
                                           AspectCase{1080, 2400, 0.0f, 1.25f},
                                           AspectCase{1200, 1600, 1.0f, 1.3333f}));

TEST_F(CommonTest, AwakeningFindsEveryAnchorAndSetsTheParameters) {
    ASSERT_TRUE(engine.LoadScene("Scenes/Game"));
    using lumatrek::Common;
    EXPECT_EQ(Common::MainObject(), engine.GetScene().Find("Game"));
    EXPECT_EQ(Common::ThirdLayerObj(), engine.GetScene().Find("Game/UIRoot/ThirdLayer"));
    EXPECT_EQ(Common::BGAudioSource(),
              engine.GetScene().Find("Game/Audio/BGMAudio")->Get<engine::AudioSource>());
    EXPECT_EQ(Common::AuditionClipSource(),
              engine.GetScene().Find("Game/Audio/Audio")->Get<engine::AudioSource>());
    EXPECT_EQ(Common::BlockTrans(), &engine.GetScene().Find("Game/Blocks")->GetTransform());
    EXPECT_EQ(Common::PlayerCamera(), engine.GetScene().Find("Game/Camera")->Get<engine::Camera>());
    EXPECT_NE(Common::UICamera(), nullptr);
    EXPECT_NE(Common::DisplayCamera(), nullptr);
    EXPECT_TRUE(engine.App().runInBackground);
    EXPECT_TRUE(engine.App().screenNeverSleeps);
    EXPECT_FALSE(engine.App().multiTouch);
    EXPECT_EQ(engine.GetClock().TargetFrameRate(), 90);
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(CommonTest, StartingCreatesTheFrameDispatcherOnce) {
    ASSERT_TRUE(engine.LoadScene("Scenes/Game"));
    EXPECT_EQ(engine.GetScene().Find("MonoUpdateManager"), nullptr);
    Tick(2);
    ASSERT_NE(engine.GetScene().Find("MonoUpdateManager"), nullptr);
    // Both routes must lead to the same component, so an instance living on some other object
    // would fail.
    EXPECT_EQ(lumatrek::MonoUpdateManager::Instance(),
              engine.GetScene().Find("MonoUpdateManager")->Get<lumatrek::MonoUpdateManager>());
}

TEST_F(CommonTest, ASecondGameInALaterSceneRemovesItselfAndKeepsTheFirst) {
    ASSERT_TRUE(engine.LoadScene("Scenes/Game"));
    Tick();
    engine::SceneObject* first = lumatrek::Common::MainObject();
    engine::SceneObject* firstLayer = lumatrek::Common::FirstLayerObj();
    ASSERT_NE(first, nullptr);

    ASSERT_TRUE(engine.LoadScene("Scenes/Game"));
    // The second Game gets a frame to remove itself before the objects are counted.
    Tick();

    const std::vector<engine::SceneObject*> top = engine.GetScene().TopLevel();
    // Counts through the top-level list because Find returns a single object and could not reveal
    // a second one with the same name.
    EXPECT_EQ(std::count_if(top.begin(), top.end(), [](auto* object) { return object->Name() == "Game"; }),
              1);
    EXPECT_EQ(lumatrek::Common::MainObject(), first);
    EXPECT_EQ(lumatrek::Common::FirstLayerObj(), firstLayer);
}

}  // namespace
