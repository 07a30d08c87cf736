// A song's level on the track: places blocks (and their obstacles) from the block events at the song's
// speed, steps every live block, obstacle and diamond each frame, places the dash's diamonds, lines the next
// blocks up again after a revive and clears it all when the run ends.
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "src/core/CallBack.h"
#include "src/core/Singleton.h"
#include "src/gameplay/BlockBase.h"
#include "src/gameplay/ItemBase.h"

namespace lumatrek {

class BlockManager final : public Singleton<BlockManager> {
public:
    static constexpr int32_t DiamondCount = 20;
    // The dash diamonds begin this far beyond the last block and follow each other at this spacing.
    static constexpr float DiamondStartZ = 10.0f;
    static constexpr float DiamondSpacing = 2.5f;
    static constexpr float DiamondStepX = 0.4f;
    static constexpr float DiamondLeftX = -1.2f;
    // The diamonds are laid out this long before the level's last block is due.
    static constexpr float DiamondLeadTime = 1.0f;
    static constexpr int64_t TakeVibrateMs = 30;
    // An obstacle stands at most this far along the track from its block's place (it stands beside it).
    static constexpr float ObstacleReach = 3.0f;

    // Lays out the song's level and sets the song's forward speed. False (logged) when there is nothing
    // to lay out: no level data for the song, an empty one, or no usable speed; the list is empty then.
    bool LoadConfigBySongID(int32_t SongID);
    // Forward speed of the run in units per second: the speed of the song last laid out.
    [[nodiscard]] float Speed() const { return songSpeed; }
    // Length of the level in seconds, read off its final event.
    [[nodiscard]] float TotalTime() const { return totalTime; }
    [[nodiscard]] int32_t BlockTotal() const { return blockTotal; }
    // The frame step at run clock `time`.
    void OnUpdaten(float time);
    void GenerateDiamond();
    // Takes every diamond the character at world position `playerPos` touches; `intCallBack` hears 1 for
    // each.
    void CheckDiamond(const glm::vec3& playerPos, const IntCallBack& intCallBack);
    // Re-centres up to five blocks from `index` on; never the level's last block.
    void ResetBlockPos(int32_t index);
    // The kind of block `index`; -1 past the end.
    [[nodiscard]] int32_t GetBlockType(int32_t index) const;
    // Hides block `index` when it is an obstacle block.
    void CheckBlock(int32_t index);
    void GameEnd();
    // Empties the block list without releasing the blocks' scene objects.
    void Dispose() override;

    // In level order. Blocks never move in memory while the level lives.
    [[nodiscard]] const std::deque<BlockBase>& BlockList() const { return blockList; }
    [[nodiscard]] const std::vector<ItemBase>& ObstacleList() const { return obstacleList; }
    [[nodiscard]] const std::vector<ItemBase>& DiamondList() const { return diamondList; }

protected:
    void Init() override;

private:
    friend class Singleton<BlockManager>;
    BlockManager() = default;

    // The blocks' steps, then the obstacle contacts, while the level stays the one of `version`.
    void StepBlocks(uint64_t version, const BlockBase::FrameStep& step);
    // Works out, for the level just laid out, what the walk may skip.
    void PlanWalk();
    // Whether no block that does not move, from `index` on, has anything to do in `step`.
    [[nodiscard]] bool StillFrom(size_t index, const BlockBase::FrameStep& step) const;
    // The obstacle contact step for the character at `playerPos`.
    void CheckObstacle(ItemBase& obstacle, const glm::vec3& playerPos);
    [[nodiscard]] bool IsBlockIndex(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < blockList.size();
    }

    float songSpeed = 15.0f;
    std::deque<BlockBase> blockList;
    std::vector<ItemBase> obstacleList;
    // The place along the track of each obstacle's block: only obstacles near the character need their
    // exact position worked out.
    std::vector<float> obstacleZ;
    std::vector<ItemBase> diamondList;
    float totalTime = 0.0f;
    int32_t blockTotal = 0;
    bool diamondState = false;
    // Bumped whenever the lists are rebuilt or emptied, so a walk that triggered it stops.
    uint64_t layoutVersion = 0;
    // What the frame step walks, for the layout of `version`: blocks from `passed` (those before are
    // resolved) up to `frontier`, then only the moving ones. From each index on, the earliest due time
    // of the parked still blocks and the nearest place along the track of every still block.
    struct Walk {
        uint64_t version = std::numeric_limits<uint64_t>::max();
        size_t passed = 0;
        size_t frontier = 0;
        std::vector<float> laterDue;
        std::vector<float> laterZ;
        std::vector<size_t> moving;
    };
    Walk walk;
};

}  // namespace lumatrek
