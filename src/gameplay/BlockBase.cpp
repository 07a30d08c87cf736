/*
 * Takes a block from the pool, brings it to its place on the track and settles whether the player
 * hits or misses it. A block far from its time starts parked further out; OnUpdaten slides it in
 * when its time is near, then compares it with the player until PlayEffect or Miss hides it. The
 * hit count, colour index, material and pool kind are reached through accessors shared between
 * blocks, so one block's hit or miss changes what the others see. InitPoolType sets the pool kind
 * that blocks constructed afterwards are made from.
 */
#include "src/gameplay/BlockBase.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/ValueTween.h"
#include "src/core/Common.h"
#include "src/core/VibrateTools.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/EffectManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/gameplay/GamePoolManager.h"
#include "src/gameplay/PlayerManager.h"
#include "src/gameplay/SceneManager.h"

namespace lumatrek {

namespace {

constexpr float HitEffectTime = 0.2f;
constexpr int64_t HitVibrateMs = 20;

// The shortest text that reads back as the same float ("2.7", not "2.700000").
std::string FloatText(float value) {
    // The shortest form of a float fits easily in 32 characters, so the conversion cannot run out
    // of room. No terminator is written; written.ptr marks the end.
    std::array<char, 32> buffer{};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

}  // namespace

// The place on the track is time multiplied by speed, so a point leaving z 0 at that speed arrives
// exactly at blockTime. zValue and checkState are computed from blockTime, which must therefore
// stay declared ahead of them in the class.
BlockBase::BlockBase(const SongConfig& songConfig, int32_t index, float speed)
    : blockTime(songConfig.time + DelayTime),
      zValue(blockTime * speed),
      moveSpeed(static_cast<float>(songConfig.other)),
      soundValue(songConfig.strength),
      blockType(songConfig.type),
      checkState(blockTime < Common::HideTime ? InPlace : Parked) {
    // The first block of a song starts the shared hit count afresh.
    if (index == 0) HitCount() = 0;
    engine::SceneObject* made = GamePoolManager::Instance().GetObjByPoolType(BlockPoolType());
    blockObj = made;
    object = made;
    if (made != nullptr) {
        made->SetLayer("Block");
        made->GetTransform().SetLocalScale(glm::vec3(Common::BlockScale));
        made->SetName("id:" + std::to_string(index + 1) + ", time: " + FloatText(songConfig.time) +
                      ", blockType: " + std::to_string(songConfig.type));
    }
    SetPosition({songConfig.posx, PosY, checkState == InPlace ? zValue : zValue + Common::MaxZLength});
    colorIndex() = 0;
    // The first block with a renderer supplies the material for all of them. Dispose lets it go,
    // so the next set of blocks looks it up again and starts it at colour 0.
    if (!shareMaterial() && made != nullptr) {
        if (const auto* renderer = made->GetInTree<engine::MeshRenderer>()) {
            shareMaterial() = renderer->SharedMaterial();
            if (shareMaterial()) shareMaterial()->SetFloat("_Index", static_cast<float>(colorIndex()));
        }
    }
}

BlockBase::~BlockBase() {
    // The tween's callbacks hold a pointer to this block, so it must not outlive the block.
    moveTweener.Stop(false);
}

void BlockBase::InitPoolType() {
    switch (GameCtrl::Instance().SceneID()) {
        case 1:
            BlockPoolType() = PoolType::Block;
            break;
        case 2:
            BlockPoolType() = PoolType::Block2;
            break;
        case 3:
            BlockPoolType() = PoolType::Block3;
            break;
        case 4:
            BlockPoolType() = PoolType::Block4;
            break;
        default:
            // Any other scene leaves the kind as it was.
            break;
    }
}

engine::Transform* BlockBase::BlockTrans() const {
    engine::SceneObject* alive = Object();
    return alive != nullptr ? &alive->GetTransform() : nullptr;
}

// The weak handle is tested before the raw pointer is followed, because that pointer dangles once
// the object is freed. Callers get nullptr for an object that is gone and must check for it.
engine::SceneObject* BlockBase::Object() const {
    // Cheaper than locking the handle, which the frame step would do for every moving block.
    return object != nullptr && !blockObj.Weak().expired() && !object->IsDestroyed() ? object : nullptr;
}

void BlockBase::SetPosition(const glm::vec3& value, const FrameStep* step) {
    // Kept even without a live object, since the hit test and the tween work from this value and
    // not from the transform.
    position = value;
    engine::SceneObject* alive = Object();
    if (alive == nullptr) return;
    engine::Transform& trans = alive->GetTransform();
    // Calls that pass no step, such as the tween's, use the running one if there is one.
    if (step == nullptr) step = runningStep();
    // The step's matrix holds for one parent only; a block attached elsewhere takes the general
    // path.
    if (step != nullptr && step->parent != nullptr && trans.Parent() == step->parent) {
        const glm::mat4& m = step->toLocal;
        // The matrix applied to a point: with no rotation and a translation of (0, 0, -5), the
        // world position (1, 2, 8) becomes (1, 2, 3).
        trans.SetLocalPosition(glm::vec3(m[0]) * value.x + glm::vec3(m[1]) * value.y +
                               glm::vec3(m[2]) * value.z + glm::vec3(m[3]));
    } else {
        trans.SetWorldPosition(value);
    }
}

void BlockBase::OnUpdaten(const FrameStep& step) {
    const float time = step.time;
    const glm::vec3& playerPos = step.playerPos;
    if (blockType == static_cast<int32_t>(BlockKind::Moving)) {
        const float delta = step.frameDelta;
        SetPosition({position.x + delta * moveSpeed * static_cast<float>(moveSign), position.y, position.z},
                    &step);
        // The sign is set from the side reached, not flipped, so a block still past the limit on
        // the next frame keeps heading back. With moveSpeed -2 at the right limit the sign becomes
        // 1, and the product still points left.
        if (position.x >= Common::LimitValue) moveSign = moveSpeed > 0.0f ? -1 : 1;
        if (position.x <= -Common::LimitValue) moveSign = moveSpeed > 0.0f ? 1 : -1;
    }
    // PlayTweener sets InPlace, which keeps the following frames from restarting the slide.
    if (std::fabs(blockTime - time) <= Common::HideTime && checkState != InPlace) PlayTweener();
    const float diff = position.z - playerPos.z;
    if (std::fabs(diff) > Common::HideValue) return;
    const bool colourStep = blockType == static_cast<int32_t>(BlockKind::ColourStep);
    // A hit needs the block level with the player or at most NearZ ahead, and within NearX
    // sideways. One ahead but off to the side is left for later frames; once it is behind, it is a
    // miss.
    if (diff >= 0.0f && diff <= Common::NearZ && std::fabs(position.x - playerPos.x) <= Common::NearX) {
        // Runs before PlayEffect, so the burst already has the new colour. A miss steps the colour
        // as well, so the colours advance whether or not the player hits.
        if (colourStep) ColorStep();
        PlayerManager::Instance().HitBlock();
        AudioManager::Instance().PlayAudio("Shoot2", soundValue, 1.5f);
        SceneManager::Instance().PlayEffect(1);
        HitCount() += 1;
        GameCtrl::Instance().OnHandleHitCount(HitCount());
        PlayEffect();
    } else if (diff < 0.0f) {
        if (colourStep) ColorStep();
        Miss();
    }
}

void BlockBase::PlayTweener() {
    moveTweener.Stop(false);
    checkState = InPlace;
    engine::Transform* trans = BlockTrans();
    auto tween = engine::MakeTween<float>(
        [this] { return position.z; },
        [this](const float& z) {
            // Only z is written, so a block that moves sideways keeps the x set by the frame step.
            SetPosition({position.x, position.y, z});
        },
        zValue, Common::PlayTweenerTime, engine::Ease::OutQuad,
        engine::TweenSettings{.target = trans, .whenFinished = [this] { OnDropped(); }});
    moveTweener = engine::Engine::Current().Tweens().Add(std::move(tween));
}

void BlockBase::OnDropped() {
    if (blockType != static_cast<int32_t>(BlockKind::Obstacle)) return;
    engine::Transform* trans = BlockTrans();
    if (trans == nullptr || trans->ChildCount() == 0) return;
    // Once reattached, the child no longer follows the block, so hiding the block does not carry
    // it away.
    trans->ChildAt(0).AttachTo(Common::BlockTrans(), true);
}

void BlockBase::ColorStep() {
    colorIndex() += 1;
    SceneManager::Instance().RefreshScene();
    if (shareMaterial()) shareMaterial()->SetFloat("_Index", static_cast<float>(colorIndex()));
}

void BlockBase::PlayEffect() {
    // The third pair serves colour index 2 and everything above it.
    EffectPoolType bomb = EffectPoolType::BlockBomb3;
    EffectPoolType burst = EffectPoolType::BlockEffect1c;
    if (colorIndex() == 0) {
        bomb = EffectPoolType::BlockBomb1;
        burst = EffectPoolType::BlockEffect1a;
    } else if (colorIndex() == 1) {
        bomb = EffectPoolType::BlockBomb2;
        burst = EffectPoolType::BlockEffect1b;
    }
    EffectManager::Instance().PlayEffect(bomb, position, HitEffectTime);
    EffectManager::Instance().PlayEffect(burst, position, HitEffectTime);
    if (engine::Engine::Current().App().IsAndroid()) VibrateTools::Instance().StartVibrate(HitVibrateMs);
    // Comes last, because hiding overwrites the position at which the effects are placed.
    Hide();
}

void BlockBase::Miss() {
    AudioManager::Instance().PlayAudio("Star_001", 1.0f, 1.0f);
    HitCount() = 0;
    // Hits report 1 or more, so -1 cannot be mistaken for a count.
    GameCtrl::Instance().OnHandleHitCount(-1);
    Hide();
}

void BlockBase::Hide() {
    checkState = Resolved;
    // Stopped before the move, or the tween's next step would write the old track z over the
    // hidden position.
    moveTweener.Stop(false);
    moveTweener = {};
    SetPosition(Common::HidePos);
}

void BlockBase::ResetMiddlePos() {
    SetPosition({0.0f, position.y, position.z});
}

void BlockBase::Dispose() {
    Hide();
    shareMaterial().reset();
    // Looks the tweens up by transform, so it has to run before the object is let go below.
    if (engine::Transform* trans = BlockTrans()) engine::Engine::Current().Tweens().StopAllOf(trans, false);
    blockObj.Reset();
    object = nullptr;
}

}  // namespace lumatrek
