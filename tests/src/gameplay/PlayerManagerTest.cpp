/*
 * Loads characters from two made-up skins and checks steering, camera, trails, the hit pulse,
 * reviving and the shop preview. Most tests load a character first, then move the shared root and
 * camera or feed pointer input, and run a frame. A frame is an engine tick followed by the
 * manager's own step, which turns the input into movement. Input and saved settings go through the
 * same services the manager itself reads.
 */
#include "src/gameplay/PlayerManager.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "src/save/UserDataManager.h"

namespace {

using lumatrek::Common;
using lumatrek::PlayerManager;

constexpr float frameSeconds = 1.0f / 90.0f;

// The angle in degrees between two rotations. They are normalised first because the result is
// meaningful just for unit quaternions. A quaternion and its negative come out as 360 degrees and
// not 0, so expecting 0 also asks for equal signs.
[[nodiscard]] float Angle(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(glm::angle(glm::normalize(a) * glm::inverse(glm::normalize(b))));
}

class PlayerManagerTest : public gameplaytest::ServicesFixture {
protected:
    // Children 001 to 003 are the trails that the tests switch on and off. Hat sits a level
    // deeper, under Body, to show whether a setting reaches nested parts. Skin 1 has three
    // different angles, so swapped axes would show in the preview test.
    PlayerManagerTest() {
        const auto skin = [](int32_t id, std::vector<float> angle) {
            return lumatrek::PlayerConfigure{
                {}, id, "skin", "icon", 0, 0, "Players/Skin" + std::to_string(id), std::move(angle)};
        };
        LoadTables({skin(1, {10.0f, 20.0f, 30.0f}), skin(2, {0.0f, 180.0f, 0.0f})}, {});
        for (const char* name : {"Skin1", "Skin2"}) {
            Resource(std::string("Players/") + name, std::string(R"({"name": ")") + name + R"(", "children": [
                {"name": "001"}, {"name": "002"}, {"name": "003"},
                {"name": "Body", "children": [{"name": "Hat"}]}]})");
        }
    }
    ~PlayerManagerTest() override { engine.Pointer().Release(); }

    // Needs a loaded character, as CurPlayer is dereferenced unchecked. The flags come in trail
    // order, so {true, false, false} means that just the first is shown.
    [[nodiscard]] std::vector<bool> TrailsShown() const {
        std::vector<bool> shown;
        for (int32_t i = 0; i < lumatrek::Player::ChildLength; ++i)
            shown.push_back(players.CurPlayer()->Trail(i)->ActiveFlag());
        return shown;
    }
    // One frame tick of `seconds`, then the manager's frame step as the run controller makes it.
    void Frame(float seconds = frameSeconds) {
        // The tick comes first, so that the manager's step sees the pointer and the frame time of
        // this frame.
        engine.Tick(seconds);
        players.OnUpdaten();
    }

    PlayerManager& players = PlayerManager::Instance();
    // Bound after the base fixture is constructed, so the fixture has to have the player root and
    // the camera in place by then.
    engine::Transform& root = *Common::PlayerTrans();
    engine::Transform& camera = *Common::CameraTrans();
};

struct SteerCase {
    const char* name;
    float sensitivity;
    float frameSeconds;
    float pressX;
    // Pointer x of each following frame and the character's local x after it.
    std::vector<std::pair<float, float>> frames;
};

class SteeringTest : public PlayerManagerTest, public ::testing::WithParamInterface<SteerCase> {};

// The pointer's travel over the screen width, times the sensitivity, is the sideways distance,
// held within -2.5 and 2.5. A quarter of the screen at sensitivity 4 gives 270 / 1080 * 4 = 1.0.
// Half the screen at 8 asks for 4 and stops at 2.5.
TEST_P(SteeringTest, OneFingerDragsTheCharacterSideways) {
    const SteerCase& steer = GetParam();
    lumatrek::UserDataManager::Instance().UpdateSensitivity(steer.sensitivity);
    ASSERT_NE(players.LoadPlayerByID(1), nullptr);
    engine.Pointer().Press(glm::vec2(steer.pressX, 900.0f));
    // This frame only registers the finger. The moves that follow are measured from the place
    // where it was pressed.
    Frame(steer.frameSeconds);
    // Frames build on one another. At 1 / 200 second the pull is half, so a drag worth 1.0 gives
    // 0.5 in the first frame and, with the pointer at rest, half of what is left in the second:
    // 0.75. Travel beyond the edge is not stored, which is why dragging back by 100 pixels takes
    // effect at once.
    for (const auto& [pointerX, expectedX] : steer.frames) {
        engine.Pointer().Move(glm::vec2(pointerX, 900.0f));
        Frame(steer.frameSeconds);
        EXPECT_NEAR(players.PlayerLocalPos().x, expectedX, 1e-4f) << "pointer at " << pointerX;
        EXPECT_FLOAT_EQ(players.PlayerLocalPos().y, 0.5f);
    }
}

// The screen is 1080 pixels wide; the pull is complete at 100 frames per second or fewer.
INSTANTIATE_TEST_SUITE_P(
    Drags, SteeringTest,
    ::testing::Values(
        SteerCase{"HalfTheScreenHitsTheEdgeAndDraggingBackMovesAtOnce",
                  8.0f,
                  frameSeconds,
                  300.0f,
                  {{840.0f, 2.5f}, {1000.0f, 2.5f}, {900.0f, 2.5f - 8.0f * 100.0f / 1080.0f}}},
        SteerCase{
            "QuarterScreenAtSensitivityFour", 4.0f, frameSeconds, 540.0f, {{810.0f, 1.0f}, {270.0f, -1.0f}}},
        SteerCase{"TheLeftEdge", 8.0f, frameSeconds, 540.0f, {{0.0f, -2.5f}}},
        SteerCase{
            "FastFramesPullPartOfTheWay", 8.0f, 1.0f / 200.0f, 540.0f, {{675.0f, 0.5f}, {675.0f, 0.75f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerManagerTest, AHeldMouseButtonWithoutATouchDoesNotSteer) {
    ASSERT_NE(players.LoadPlayerByID(1), nullptr);
    // The same movement by touch would carry the character to the right edge, so the source of the
    // pointer alone makes the difference.
    engine.Pointer().Press(glm::vec2(300.0f, 900.0f), engine::PointerSource::Mouse);
    Frame();
    engine.Pointer().Move(glm::vec2(840.0f, 900.0f));
    Frame();
    EXPECT_FLOAT_EQ(players.PlayerLocalPos().x, 0.0f);
}

TEST_F(PlayerManagerTest, TheCameraFollowsSidewaysSlowlyAndAlongTheTrackBySpeed) {
    ASSERT_NE(players.LoadPlayerByID(1), nullptr);
    root.SetWorldPosition(glm::vec3(0.0f, 0.0f, 30.0f));
    players.CurPlayer()->SetLocalPos(glm::vec3(1.0f, 0.5f, 0.0f));
    camera.SetWorldPosition(glm::vec3(0.0f, 7.0f, -6.0f));
    Frame();
    const glm::vec3 followed = players.CameraPos();
    // Sideways the camera closes a gap of 1 at 1.5 a second, about 0.017 in this frame. Its height
    // goes from 7 to 3.2 at once.
    EXPECT_NEAR(followed.x, 1.5f / 90.0f, 1e-5f);
    EXPECT_NEAR(followed.y, 3.2f, 1e-5f);
    // 36 units short of its place 6 behind the character, closing 4 x 15 x 0.1 / 90 of it.
    EXPECT_NEAR(followed.z, -6.0f + 30.0f * 6.0f / 90.0f, 1e-4f);
}

TEST_F(PlayerManagerTest, LoadingBuildsTheEquippedSkinAnewAtTheStart) {
    lumatrek::UserDataManager::Instance().UpdatePlayerID(2);
    // Root and camera are moved off their starting places, so that the checks below can tell
    // whether loading puts them back.
    root.SetWorldPosition(glm::vec3(1.0f, 0.0f, 50.0f));
    camera.SetWorldPosition(glm::vec3(1.0f, 3.2f, 44.0f));
    // An id of -1 stands for the equipped skin, which was set to 2 above.
    lumatrek::Player* first = players.LoadPlayerByID(-1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlayerID(), 2);
    EXPECT_EQ(root.WorldPosition(), Common::PlayerOriginPos);
    EXPECT_EQ(players.CameraPos(), Common::CameraOriginPos);
    const engine::SceneObject& skin = *first->PlayerObj();
    EXPECT_EQ(skin.Name(), "Skin2");
    EXPECT_EQ(skin.GetTransform().Parent(), &root);
    EXPECT_EQ(skin.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(skin.Layer(), "Player");
    EXPECT_EQ(skin.GetTransform().FindByPath("Body/Hat")->Owner().Layer(), "Player");
    EXPECT_EQ(TrailsShown(), (std::vector<bool>{true, false, false}));

    const engine::Handle<engine::SceneObject> old(first->PlayerObj());
    ASSERT_NE(players.LoadPlayerByID(-1), nullptr);
    // No tick lies between the reload and this check, so the old character must be destroyed
    // during the load and not at the end of the frame.
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(root.ChildCount(), 1u);
}

TEST_F(PlayerManagerTest, AMissingSkinLeavesNoCharacterAndTheShadowLoadsTheEquippedOne) {
    EXPECT_EQ(players.LoadPlayerByID(99), nullptr);
    EXPECT_EQ(players.CurPlayer(), nullptr);
    // The id follows the text without a space, and the comparison is exact.
    EXPECT_EQ(capture.errors, std::vector<std::string>{"the player config is null99"});
    players.SetPlayerShadow();
    ASSERT_NE(players.CurPlayer(), nullptr);
    EXPECT_EQ(players.CurPlayer()->PlayerID(), lumatrek::UserDataManager::Instance().PlayerID());
}

TEST_F(PlayerManagerTest, ATrailShowsAloneAndMinusOneHidesThemAll) {
    ASSERT_NE(players.LoadPlayerByID(1), nullptr);
    players.ShowTrail(2);
    EXPECT_EQ(TrailsShown(), (std::vector<bool>{false, false, true}));
    players.ShowTrail(-1);
    EXPECT_EQ(TrailsShown(), (std::vector<bool>{false, false, false}));
    players.ShowTrail(1);
    EXPECT_EQ(TrailsShown(), (std::vector<bool>{false, true, false}));
}

TEST_F(PlayerManagerTest, ASecondHitRestartsThePulseFromTheScaleReached) {
    ASSERT_NE(players.LoadPlayerByID(1), nullptr);
    const auto scale = [&] { return players.CurPlayer()->PlayerObj()->GetTransform().LocalScale().x; };
    players.HitBlock();
    engine.Tick(0.1);
    // The pulse peaks at 1.5 after 0.1 seconds and then settles back towards 1.
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    engine.Tick(0.1);
    engine.Tick(0.1);
    // Two more ticks leave the scale somewhere on the way down. The asserts below make sure of
    // that, since a second hit at rest would prove nothing.
    const float reached = scale();
    ASSERT_GT(reached, 1.0f);
    ASSERT_LT(reached, 1.5f);
    players.HitBlock();
    // The hit itself must not change the scale. A restart from 1 would show here as a jump.
    EXPECT_FLOAT_EQ(scale(), reached);
    engine.Tick(0.1);
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    // Where the first pulse would have ended, the second is still settling.
    engine.Tick(0.1);
    engine.Tick(0.1);
    engine.Tick(0.1);
    EXPECT_GT(scale(), 1.01f);
    // By now 0.7 seconds have passed since the second hit, and the scale has to be back at exactly
    // 1 so that repeated hits leave no growth behind.
    engine.Tick(0.3);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(players.CurPlayer()->PlayerObj()->GetTransform().LocalScale(), glm::vec3(1.0f));
}

struct ReviveCase {
    int32_t blockType;
    // The x expected for the root, which starts at 1.5. Types 21 and 31 leave it there, while 1
    // and -1 bring it back to 0.
    float rootX;
};

class ReviveTest : public PlayerManagerTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveTest, CentresCharacterAndCameraAndTheRootUnlessAnObstacleComes) {
    ASSERT_NE(players.LoadPlayerByID(1), nullptr);
    root.SetWorldPosition(glm::vec3(1.5f, 0.0f, 40.0f));
    players.CurPlayer()->SetLocalPos(glm::vec3(2.0f, 0.5f, 0.25f));
    players.CurPlayer()->SetRoateValue(glm::vec3(0.0f, 30.0f, 0.0f));
    camera.SetWorldPosition(glm::vec3(1.2f, 3.2f, 34.0f));
    players.ResetRevivePlayer(GetParam().blockType);
    // Only x is centred: the height of 0.5 and the 0.25 along the track stay as they were. The
    // same holds for the root and the camera, which keep their z.
    EXPECT_EQ(players.PlayerLocalPos(), glm::vec3(0.0f, 0.5f, 0.25f));
    EXPECT_NEAR(
        Angle(players.CurPlayer()->PlayerObj()->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0)), 0.0f,
        1e-3f);
    EXPECT_EQ(root.WorldPosition(), glm::vec3(GetParam().rootX, 0.0f, 40.0f));
    EXPECT_EQ(players.CameraPos(), glm::vec3(0.0f, 3.2f, 34.0f));
}

INSTANTIATE_TEST_SUITE_P(NextBlocks, ReviveTest,
                         ::testing::Values(ReviveCase{21, 1.5f}, ReviveCase{31, 1.5f}, ReviveCase{1, 0.0f},
                                           ReviveCase{-1, 0.0f}));

TEST_F(PlayerManagerTest, AReviveWithoutACharacterLoadsTheEquippedOne) {
    // With no character loaded there is nothing to centre, so the call has to load one and not
    // dereference null.
    players.ResetRevivePlayer(1);
    ASSERT_NE(players.CurPlayer(), nullptr);
    EXPECT_EQ(players.CurPlayer()->PlayerID(), 1);
}

TEST_F(PlayerManagerTest, TheShopPreviewShowsAPosedCharacterThatIsNotTheRunsCharacter) {
    players.ShowPlayerByID(1);
    EXPECT_EQ(players.CurPlayer(), nullptr);
    ASSERT_EQ(root.ChildCount(), 1u);
    // This reference is used again after other skins have been shown, so it relies on the preview
    // object being hidden and kept, not destroyed.
    const engine::SceneObject& shown = root.ChildAt(0).Owner();
    EXPECT_TRUE(shown.ActiveFlag());
    for (const char* trail : {"001", "002", "003"})
        EXPECT_FALSE(shown.GetTransform().FindByPath(trail)->Owner().ActiveFlag()) << trail;
    EXPECT_NEAR(
        Angle(shown.GetTransform().LocalRotation(), glm::quat(glm::radians(glm::vec3(10.0f, 20.0f, 30.0f)))),
        0.0f, 1e-3f);

    players.ShowPlayerByID(2);
    // Going back to skin 1 must reuse its object. Two children for three calls show that, with
    // skin 2 left inactive as the second child.
    players.ShowPlayerByID(1);
    EXPECT_EQ(root.ChildCount(), 2u);
    EXPECT_TRUE(shown.ActiveFlag());
    EXPECT_FALSE(root.ChildAt(1).Owner().ActiveFlag());
    ASSERT_NE(players.LoadPlayerByID(2), nullptr);
    // The previews are counted after a step has passed. One child remains, so loading the run's
    // character clears both of them away.
    Step(1);
    EXPECT_EQ(root.ChildCount(), 1u);
}

}  // namespace
