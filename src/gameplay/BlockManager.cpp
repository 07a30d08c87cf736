/*
 * Turns a song's event list into blocks, obstacles and diamonds and drives them frame by frame.
 * LoadConfigBySongID clears the previous level through GameEnd and then fills the lists. OnUpdaten
 * steps the blocks, tests obstacle contact and lays out the diamonds near the end, while
 * CheckDiamond handles their pick-up as a separate call. Work done inside a walk may end or
 * replace the level, so the walks compare layoutVersion with the value they started from and stop
 * once it differs. The same number tells StepBlocks when its plan of skippable blocks is stale.
 */
#include "src/gameplay/BlockManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "src/config/ConfigData.h"
#include "src/config/SongConfigScriptObject.h"
#include "src/core/Common.h"
#include "src/core/VibrateTools.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/EffectManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/gameplay/GamePoolManager.h"
#include "src/gameplay/PlayerManager.h"

namespace lumatrek {

namespace {

constexpr float TakeEffectTime = 0.3f;
constexpr glm::vec3 TakeEffectLift{0.0f, 0.6f, 0.0f};

engine::Log& GameLog() {
    return engine::Engine::Current().GetLog();
}

// Both distances within the contact distance of an obstacle or a diamond.
bool Touches(const glm::vec3& playerPos, const glm::vec3& itemPos) {
    // Height is ignored and the bounds are inclusive, so the contact area is a square around the
    // character, not a circle.
    return std::fabs(playerPos.z - itemPos.z) <= Common::GoldNear &&
           std::fabs(playerPos.x - itemPos.x) <= Common::GoldNear;
}

void VibrateOnTake() {
    if (engine::Engine::Current().App().IsAndroid())
        VibrateTools::Instance().StartVibrate(BlockManager::TakeVibrateMs);
}

}  // namespace

void BlockManager::Init() {
    ++layoutVersion;
    blockList.clear();
    obstacleList.clear();
    diamondList.clear();
}

bool BlockManager::LoadConfigBySongID(int32_t SongID) {
    GameEnd();
    diamondState = false;
    totalTime = 0.0f;
    // Has to follow GameEnd, which destroys the pool named by the current block pool type;
    // choosing the new type first would leave the old blocks' pool standing.
    BlockBase::InitPoolType();
    const int32_t speed = ConfigData::Instance().GetSongSpeed(SongID);
    if (speed <= 0) {
        GameLog().Error("the song speed is not valid" + std::to_string(SongID));
        return false;
    }
    songSpeed = static_cast<float>(speed);
    const SongConfigScriptObject* asset = SongConfigScriptObject::Instance();
    const std::vector<SongConfig>* events = asset != nullptr ? asset->GetSongConfigArr(SongID) : nullptr;
    if (events == nullptr) return false;
    if (events->empty()) {
        GameLog().Error("the song level is empty" + std::to_string(SongID));
        return false;
    }
    // Takes the time of the last entry, not the largest one, so the events have to be in time
    // order.
    totalTime = events->back().time;
    for (const SongConfig& event : *events) {
        const BlockBase& block =
            blockList.emplace_back(event, static_cast<int32_t>(blockList.size()), songSpeed);
        if (event.type == static_cast<int32_t>(BlockKind::Obstacle)) {
            obstacleList.emplace_back(static_cast<float>(event.other), block.BlockTrans(),
                                      PoolType::Obstacle);
            // Pushed together with obstacleList, so that entry i of both lists belongs to the same
            // obstacle.
            obstacleZ.push_back(block.ZValue());
        }
    }
    blockTotal = static_cast<int32_t>(blockList.size());
    return true;
}

void BlockManager::OnUpdaten(float time) {
    const uint64_t version = layoutVersion;
    BlockBase::FrameStep step;
    step.time = time;
    step.playerPos = PlayerManager::Instance().PlayerPos();
    step.frameDelta = engine::Engine::Current().GetClock().FrameDelta();
    if (const engine::Transform* container = Common::BlockTrans()) {
        step.parent = container;
        step.toLocal = container->WorldToLocal();
    }
    const BlockBase::FrameStep*& running = BlockBase::runningStep();
    running = &step;
    StepBlocks(version, step);
    // The shared pointer refers to a local of this call, so it must be cleared before returning,
    // even when the level was replaced during the step.
    running = nullptr;
    if (version != layoutVersion) return;
    // With a total of 60 seconds and a lead of 1, the diamonds appear in the first step at clock
    // 59 or later; the flag keeps later steps from adding them again.
    if (!diamondState && totalTime - time <= DiamondLeadTime) {
        diamondState = true;
        GenerateDiamond();
    }
    const size_t diamonds = diamondList.size();
    for (size_t i = 0; i < diamonds && version == layoutVersion; ++i) {
        if (!diamondList[i].CheckState()) diamondList[i].RoateItem();
    }
}

// Fills both tables from the back, so each entry holds the minimum over its own block and all
// later ones. Parked still blocks due at 2, 1.5 and 3 give 1.5, 1.5, 3 and a closing infinity.
// Moving blocks are left out of the minima and listed by index instead, because they are stepped
// wherever they stand.
void BlockManager::PlanWalk() {
    walk = {};
    walk.version = layoutVersion;
    const size_t blocks = blockList.size();
    walk.laterDue.assign(blocks + 1, std::numeric_limits<float>::infinity());
    walk.laterZ.assign(blocks + 1, std::numeric_limits<float>::infinity());
    for (size_t i = blocks; i-- > 0;) {
        const BlockBase& block = blockList[i];
        walk.laterDue[i] = walk.laterDue[i + 1];
        walk.laterZ[i] = walk.laterZ[i + 1];
        if (block.BlockType() == static_cast<int32_t>(BlockKind::Moving)) continue;
        if (block.CheckState() == BlockBase::Parked)
            walk.laterDue[i] = std::min(walk.laterDue[i], block.BlockTime());
        walk.laterZ[i] = std::min(walk.laterZ[i], block.Position().z);
    }
    for (size_t i = 0; i < blocks; ++i) {
        if (blockList[i].BlockType() == static_cast<int32_t>(BlockKind::Moving)) walk.moving.push_back(i);
    }
}

bool BlockManager::StillFrom(size_t index, const BlockBase::FrameStep& step) const {
    // Until the clock nears its due time no parked block drops in, and until the character nears its
    // place no block is hit or missed; rounding keeps both differences ordered as the minima are.
    return walk.laterDue[index] - step.time > Common::HideTime &&
           walk.laterZ[index] - step.playerPos.z > Common::HideValue;
}

void BlockManager::StepBlocks(uint64_t version, const BlockBase::FrameStep& step) {
    // Planned on the first step after a layout change; this also resets the passed and frontier
    // marks, which would otherwise refer to the old list.
    if (walk.version != layoutVersion) PlanWalk();
    // A resolved block stays resolved until the level is laid out again, so the run of them at the front
    // (the blocks already passed) is not walked again.
    size_t& passed = walk.passed;
    while (passed < blockList.size() && blockList[passed].CheckState() == BlockBase::Resolved) ++passed;
    // Beyond the frontier a block that does not move has nothing to do in this step; the frontier never
    // goes back, so every block past it is as it was laid out.
    size_t& frontier = walk.frontier;
    const size_t blocks = blockList.size();
    while (frontier < blocks && !StillFrom(frontier, step)) ++frontier;
    auto block = blockList.begin() + static_cast<std::ptrdiff_t>(passed);
    for (size_t i = passed; i < frontier && version == layoutVersion; ++i, ++block) {
        if (block->CheckState() != BlockBase::Resolved) block->OnUpdaten(step);
    }
    // Moving blocks before this point were either stepped in the loop above or are already
    // resolved. With moving blocks 2, 5 and 9, passed at 3 and frontier at 6, the walk starts at
    // 9, so none is stepped twice in a frame.
    const auto firstMoving =
        std::lower_bound(walk.moving.begin(), walk.moving.end(), std::max(passed, frontier));
    for (auto moving = firstMoving; moving != walk.moving.end() && version == layoutVersion; ++moving) {
        BlockBase& each = blockList[*moving];
        if (each.CheckState() != BlockBase::Resolved) each.OnUpdaten(step);
    }
    const glm::vec3& playerPos = step.playerPos;
    const size_t obstacles = obstacleList.size();
    for (size_t i = 0; i < obstacles && version == layoutVersion; ++i) {
        if (obstacleList[i].CheckState()) continue;
        // A cheap first test on the block's place. The obstacle may stand up to ObstacleReach away
        // from it, so the contact distance is widened by that much; a smaller margin could drop
        // real contacts.
        if (std::fabs(obstacleZ[i] - playerPos.z) > Common::GoldNear + ObstacleReach) continue;
        CheckObstacle(obstacleList[i], playerPos);
    }
}

void BlockManager::CheckObstacle(ItemBase& obstacle, const glm::vec3& playerPos) {
    const std::optional<glm::vec3> pos = obstacle.WorldPosition();
    if (!pos || !Touches(playerPos, *pos)) return;
    EffectManager::Instance().PlayEffect(EffectPoolType::ObstacleBomb, *pos + TakeEffectLift, TakeEffectTime);
    // Marked and disposed before the hit is reported, so the obstacle reference is not used again
    // should the report end the level.
    obstacle.SetCheckState(true);
    obstacle.Dispose();
    AudioManager::Instance().PlayAudio("Bomb", 1.0f, 1.0f);
    GameCtrl::Instance().OnHandleHitCount(-1);
    VibrateOnTake();
}

void BlockManager::GenerateDiamond() {
    if (blockList.empty()) return;
    const float z0 = blockList.back().ZValue() + DiamondStartZ;
    // Single precision throughout: the weave of the dash depends on where the sums round.
    float x = 0.0f;
    // The weave starts to the left: x runs -0.4, -0.8, -1.2, then back over -0.8 and -0.4. In IEEE
    // single precision the next sum lands a hair below 0, which fails the x >= 0 test, so one more
    // diamond goes out to 0.4 before the direction turns. Changing the type or computing x from i
    // would move the diamonds.
    float direction = -1.0f;
    for (int32_t i = 0; i < DiamondCount; ++i) {
        x = x + direction * DiamondStepX;
        diamondList.emplace_back(x, z0 + static_cast<float>(i) * DiamondSpacing);
        if (direction == -1.0f && x <= DiamondLeftX) {
            direction = 1.0f;
        } else if (direction == 1.0f && x >= 0.0f) {
            direction = -1.0f;
        }
    }
}

void BlockManager::CheckDiamond(const glm::vec3& playerPos, const IntCallBack& intCallBack) {
    const uint64_t version = layoutVersion;
    const size_t diamonds = diamondList.size();
    for (size_t i = 0; i < diamonds && version == layoutVersion; ++i) {
        ItemBase& diamond = diamondList[i];
        if (diamond.CheckState()) continue;
        const std::optional<glm::vec3> pos = diamond.WorldPosition();
        if (!pos || !Touches(playerPos, *pos)) continue;
        EffectManager::Instance().PlayEffect(EffectPoolType::CoinEffect, *pos + TakeEffectLift,
                                             TakeEffectTime);
        if (intCallBack) intCallBack(1);
        // The callback may have emptied the list, which would leave the diamond reference
        // dangling, so the version is checked before it is touched again.
        if (version != layoutVersion) return;
        diamond.SetCheckState(true);
        diamond.Dispose();
        AudioManager::Instance().PlayAudio("Coin_001", 1.0f, 1.0f);
        VibrateOnTake();
    }
}

void BlockManager::ResetBlockPos(int32_t index) {
    const auto count = static_cast<int32_t>(blockList.size());
    if (index < 0 || index >= count) return;
    // With 10 blocks and index 7, only blocks 7 and 8 are re-centred; index 9 passes the range
    // check but the loop does nothing.
    for (int32_t i = 0; i < 5 && index + i < count - 1; ++i)
        blockList[static_cast<size_t>(index + i)].ResetMiddlePos();
}

int32_t BlockManager::GetBlockType(int32_t index) const {
    return IsBlockIndex(index) ? blockList[static_cast<size_t>(index)].BlockType() : -1;
}

void BlockManager::CheckBlock(int32_t index) {
    if (GetBlockType(index) == static_cast<int32_t>(BlockKind::Obstacle))
        blockList[static_cast<size_t>(index)].Hide();
}

// Raises the version first so that a walk further up the call stack stops. Items and blocks are
// disposed before their pools are destroyed. Speed and total time keep their values, so both can
// still be read after the run.
void BlockManager::GameEnd() {
    ++layoutVersion;
    for (ItemBase& diamond : diamondList) diamond.Dispose();
    diamondList.clear();
    for (ItemBase& obstacle : obstacleList) obstacle.Dispose();
    obstacleList.clear();
    obstacleZ.clear();
    for (BlockBase& block : blockList) block.Dispose();
    blockList.clear();
    blockTotal = 0;
    GamePoolManager& pools = GamePoolManager::Instance();
    pools.DestroyPool(BlockBase::BlockPoolType());
    pools.DestroyPool(PoolType::Diamond);
    pools.DestroyPool(PoolType::Obstacle);
}

void BlockManager::Dispose() {
    ++layoutVersion;
    blockList.clear();
    blockTotal = 0;
}

}  // namespace lumatrek
