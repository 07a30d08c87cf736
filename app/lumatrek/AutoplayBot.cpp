#include "app/lumatrek/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "src/core/Common.h"
#include "src/core/GameRoot.h"
#include "src/core/MonoUpdateManager.h"
#include "src/gameplay/BlockManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/gameplay/PlayerManager.h"
#include "src/save/UserDataManager.h"

namespace lumatrek {

namespace {

// Candidate places are tried at this spacing across the reach.
constexpr float CandidateStep = 0.05f;
// How far along the track (either way) an obstacle or a block still matters for the next tick.
constexpr float ObstacleWindow = Common::GoldNear + 0.5f;
constexpr float BlockLookAhead = Common::NearZ + 1.0f;
// Where the finger goes down, as fractions of the screen: the lower middle, clear of the top bar.
constexpr float PressX = 0.5f;
constexpr float PressY = 0.8f;
// Anything this close to the parking place is off the track.
constexpr float ParkedDistance = 10.0f;

// Where the block will be when it matters: a parked block drops in at its place.
float PlannedZ(const BlockBase& block) {
    return block.CheckState() == BlockBase::Parked ? block.ZValue() : block.Position().z;
}

}  // namespace

AutoplayBot::~AutoplayBot() {
    if (registered) MonoUpdateManager::RemoveLateUpdate(CallBack::Of<&AutoplayBot::OnLateUpdaten>(this));
}

void AutoplayBot::SetMode(Mode value) {
    mode = value;
    HoldArrow({});
    if (mode == Mode::Off) {
        Lift();
        return;
    }
    if (!registered) {
        MonoUpdateManager::Instance()->Startup();
        MonoUpdateManager::RegisterLateUpdate(CallBack::Of<&AutoplayBot::OnLateUpdaten>(this));
        registered = true;
    }
}

void AutoplayBot::Lift() {
    engine::PointerInput& pointer = engine.Pointer();
    if (holding && pointer.IsPressed()) pointer.Release();
    holding = false;
}

void AutoplayBot::Touch() {
    const engine::ScreenSize screen = engine.App().Screen();
    engine.Pointer().Press(
        {PressX * static_cast<float>(screen.width), PressY * static_cast<float>(screen.height)});
    holding = true;
}

void AutoplayBot::HoldArrow(std::string_view key) {
    engine::KeyInput& keys = engine.Keys();
    for (const std::string_view arrow : {std::string_view("Left"), std::string_view("Right")}) {
        if (arrow == key) {
            keys.Press(arrow);
        } else {
            keys.Release(arrow);
        }
    }
}

void AutoplayBot::PlayByKeys(GameState state) {
    if (state == GameState::GameReady) {
        engine.Keys().Press("Space");
        engine.Keys().Release("Space");
        return;
    }
    if (state != GameState::GameRunning && state != GameState::GameDiamond) {
        HoldArrow({});
        return;
    }
    const glm::vec3 playerPos = PlayerManager::Instance().PlayerPos();
    const float gap = ChooseX(playerPos) - playerPos.x;
    // Within half a tick's slide the character stands where it should.
    const float slide = UserDataManager::Instance().Sensitivity() * PlayerManager::KeySlideScreensPerSecond *
                        static_cast<float>(engine.GetClock().FrameDelta());
    if (std::fabs(gap) <= slide / 2.0f) {
        HoldArrow({});
    } else {
        HoldArrow(gap > 0.0f ? "Right" : "Left");
    }
}

void AutoplayBot::OnLateUpdaten() {
    if (mode == Mode::Off) return;
    const GameState state = GameCtrl::Instance().GameState;
    if (state == GameState::GameReady) {
        nextBlock = 0;
        nextObstacle = 0;
        nextDiamond = 0;
    }
    if (mode == Mode::Keys) {
        PlayByKeys(state);
        return;
    }
    if (state == GameState::GameReady) {
        // A run waiting for its first tap gets one, as a player gives it; the finger that tapped then
        // steers. While something covers the run screen the taps go nowhere, so it taps again.
        if (holding) {
            Lift();
        } else {
            Touch();
        }
        return;
    }
    if (state != GameState::GameRunning && state != GameState::GameDiamond) {
        Lift();
        return;
    }
    engine::PointerInput& pointer = engine.Pointer();
    const engine::ScreenSize screen = engine.App().Screen();
    if (holding && !pointer.IsPressed()) holding = false;
    if (!holding) {
        // The next tick anchors the drag where the character stands now.
        Touch();
        return;
    }
    const float sensitivity = UserDataManager::Instance().Sensitivity();
    if (sensitivity <= 0.0f) return;
    const glm::vec3 playerPos = PlayerManager::Instance().PlayerPos();
    const float wanted = ChooseX(playerPos);
    const float width = static_cast<float>(std::max(1, screen.width));
    const glm::vec2 finger = pointer.Position();
    const float x = finger.x + (wanted - playerPos.x) * width / sensitivity;
    if (x < 0.0f || x > width) {
        // A finger cannot leave the screen: lift it and start a new drag from here.
        Lift();
        return;
    }
    pointer.Move({x, finger.y});
}

float AutoplayBot::ChooseX(const glm::vec3& playerPos) {
    // Obstacles count in the dash too: a level may end on one, standing where the dash begins.
    const std::vector<float> obstacles = NearObstacles(playerPos.z);
    const std::deque<BlockBase>& blocks = BlockManager::Instance().BlockList();
    while (nextBlock < blocks.size() && blocks[nextBlock].CheckState() == BlockBase::Resolved) ++nextBlock;
    // Sideways places of the blocks that can be reached on the next ticks, nearest first.
    std::vector<float> near;
    for (size_t i = nextBlock; i < blocks.size(); ++i) {
        const BlockBase& block = blocks[i];
        if (block.CheckState() == BlockBase::Resolved) continue;
        const float diff = PlannedZ(block) - playerPos.z;
        if (diff > BlockLookAhead) break;
        if (diff >= 0.0f) near.push_back(block.Position().x);
    }
    // Towards the nearest block, else the dash's next diamond; with neither the character keeps still.
    float target = playerPos.x;
    if ((mode == Mode::Take || mode == Mode::Keys) && !near.empty()) {
        target = near.front();
    } else if (GameCtrl::Instance().GameState == GameState::GameDiamond) {
        target = DashTarget(playerPos);
    }
    float best = playerPos.x;
    float bestCost = std::numeric_limits<float>::infinity();
    for (float x = -Reach; x <= Reach + 1e-4f; x += CandidateStep) {
        const float cost = std::fabs(x - target);
        // Past the target the costs only grow (rounding keeps them ordered), so none later is cheaper.
        if (x >= target && cost >= bestCost) break;
        const bool blocked = std::any_of(obstacles.begin(), obstacles.end(),
                                         [x](float at) { return std::fabs(x - at) < ObstacleClearance; });
        if (blocked) continue;
        if (mode == Mode::Miss && std::any_of(near.begin(), near.end(), [x](float at) {
                return std::fabs(x - at) <= BlockClearance;
            })) {
            continue;
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}

float AutoplayBot::DashTarget(const glm::vec3& playerPos) {
    const std::vector<ItemBase>& diamonds = BlockManager::Instance().DiamondList();
    while (nextDiamond < diamonds.size()) {
        const ItemBase& diamond = diamonds[nextDiamond];
        const std::optional<glm::vec3> at = diamond.WorldPosition();
        if (!diamond.CheckState() && at && at->z >= playerPos.z - Common::GoldNear)
            return std::clamp(at->x, -Reach, Reach);
        ++nextDiamond;
    }
    return playerPos.x;
}

std::vector<float> AutoplayBot::NearObstacles(float playerZ) {
    std::vector<float> near;
    const std::vector<ItemBase>& obstacles = BlockManager::Instance().ObstacleList();
    for (size_t i = nextObstacle; i < obstacles.size(); ++i) {
        const ItemBase& obstacle = obstacles[i];
        const std::optional<glm::vec3> at = obstacle.WorldPosition();
        // Taken, passed, or gone with its block to the parking place.
        const bool gone = obstacle.CheckState() || !at || at->z < playerZ - ObstacleWindow ||
                          glm::distance(*at, Common::HidePos) < ParkedDistance;
        if (gone) {
            if (i == nextObstacle) ++nextObstacle;
            continue;
        }
        // Later obstacles stand further on (or wait with their blocks far beyond).
        if (at->z > playerZ + ObstacleWindow) break;
        near.push_back(at->x);
    }
    return near;
}

namespace {

using Answer = engine::ScriptDriver::Answer;

void RegisterAutoplayCommand(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("autoplay", [&engine](const std::vector<std::string>& arguments) -> Answer {
        // One bot a game root, made on the first use of the command.
        std::unique_ptr<AutoplayBot>& held = GameRoot::Current().Slot<std::unique_ptr<AutoplayBot>>();
        if (!held) held = std::make_unique<AutoplayBot>(engine);
        AutoplayBot& bot = *held;
        if (arguments.size() != 1) return engine::Failure("usage: autoplay on|miss|keys|off");
        const std::string& choice = arguments[0];
        if (choice == "on") {
            bot.SetMode(AutoplayBot::Mode::Take);
        } else if (choice == "miss") {
            bot.SetMode(AutoplayBot::Mode::Miss);
        } else if (choice == "keys") {
            bot.SetMode(AutoplayBot::Mode::Keys);
        } else if (choice == "off") {
            bot.SetMode(AutoplayBot::Mode::Off);
        } else {
            return engine::Failure("usage: autoplay on|miss|keys|off, not " + choice);
        }
        return nlohmann::json{{"autoplay", choice}};
    });
}

const bool commandAdded = AddDriverExtension(&RegisterAutoplayCommand);

}  // namespace

}  // namespace lumatrek
