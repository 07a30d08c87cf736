// One block of a level: placed on the track when the level is laid out, then dropped in shortly before
// the character arrives, slid sideways when it is a moving block, and resolved as a hit or a miss.
// Only this class moves a block, so it keeps the block's world position itself and the frame step never
// has to ask the scene for it.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenHandle.h"
#include "src/config/SongConfig.h"
#include "src/core/GameRoot.h"
#include "src/gameplay/PoolType.h"

namespace lumatrek {

class BlockBase {
public:
    // Where a block is in its life.
    static constexpr int32_t Parked = 0;    // waiting far beyond its place
    static constexpr int32_t InPlace = 1;   // at its place (dropped in or placed there from the start)
    static constexpr int32_t Resolved = 2;  // hit, missed or removed, and hidden
    static constexpr float DelayTime = 0.2f;
    static constexpr float PosY = 0.75f;

    // Takes a scene object from the block pool and puts it at its place (or far beyond it).
    // `speed`: the song's forward speed, which places the block along the track.
    BlockBase(const SongConfig& songConfig, int32_t index, float speed);
    // Stops the drop-in, so that no tween outlives the block.
    ~BlockBase();
    BlockBase(const BlockBase&) = delete;
    BlockBase& operator=(const BlockBase&) = delete;

    // The block template follows the run's scene; other scenes keep the previous choice.
    static void InitPoolType();

    // nullptr when the pool gave no object or it has been destroyed.
    [[nodiscard]] engine::Transform* BlockTrans() const;
    [[nodiscard]] float BlockTime() const { return blockTime; }
    [[nodiscard]] float ZValue() const { return zValue; }
    [[nodiscard]] int32_t BlockType() const { return blockType; }
    [[nodiscard]] int32_t CheckState() const { return checkState; }
    [[nodiscard]] int32_t MoveSign() const { return moveSign; }
    // The world position the block was last put at.
    [[nodiscard]] const glm::vec3& Position() const { return position; }

    // What one frame step of the level hands every block: read once per step, not once per block.
    struct FrameStep {
        float time = 0.0f;
        glm::vec3 playerPos{0.0f};
        float frameDelta = 0.0f;
        // The blocks container and its world-to-local matrix, so that moving a block needs no matrix
        // inverse; null parent when there is no container.
        const engine::Transform* parent = nullptr;
        glm::mat4 toLocal{1.0f};
    };
    // The frame step at run clock `step.time` with the character at world position `step.playerPos`.
    void OnUpdaten(const FrameStep& step);
    // The level's frame step while it runs, so that blocks moved from inside it (hit, missed, hidden)
    // reuse its container matrix; nullptr at any other time.
    [[nodiscard]] static const FrameStep*& runningStep() { return Shared().runningStep; }
    void PlayTweener();
    void PlayEffect();
    void Miss();
    void Hide();
    void ResetMiddlePos();
    void Dispose();

    // Blocks hit since the last miss.
    [[nodiscard]] static int32_t& HitCount() { return Shared().HitCount; }
    [[nodiscard]] static PoolType& BlockPoolType() { return Shared().BlockPoolType; }
    // The material every block of the level shares; its "_Index" picks the block colour.
    [[nodiscard]] static std::shared_ptr<engine::Material>& shareMaterial() { return Shared().shareMaterial; }
    [[nodiscard]] static int32_t& colorIndex() { return Shared().colorIndex; }

private:
    // What every block of the level shares, held by the game root.
    struct Level {
        const FrameStep* runningStep = nullptr;
        int32_t HitCount = 0;
        PoolType BlockPoolType = PoolType::Block;
        std::shared_ptr<engine::Material> shareMaterial;
        int32_t colorIndex = 0;
    };
    [[nodiscard]] static Level& Shared() { return GameRoot::Current().Slot<Level>(); }

    // Steps the colour index and recolours the scenery and every block.
    static void ColorStep();
    // The block's scene object while it lives, else nullptr.
    [[nodiscard]] engine::SceneObject* Object() const;
    // Through the container matrix of `step` (else of the running step) when the block sits there.
    void SetPosition(const glm::vec3& value, const FrameStep* step = nullptr);
    void OnDropped();

    engine::Handle<engine::SceneObject> blockObj;
    // The object the handle refers to; used only while the handle says it lives.
    engine::SceneObject* object = nullptr;
    glm::vec3 position{0.0f};
    float blockTime = 0.0f;
    float zValue = 0.0f;
    float moveSpeed = 0.0f;
    float soundValue = 0.0f;
    int32_t blockType = 0;
    int32_t checkState = Parked;
    int32_t moveSign = 1;
    engine::TweenHandle moveTweener;
};

}  // namespace lumatrek
