/*
 * Loads the player's object from its configuration and controls its trails, pulse, visibility and
 * pose. The constructor fills the handles; if the configuration or template is missing they stay
 * empty, and the other methods then do nothing or return a neutral value. HitBlock hands its
 * animation to the engine's tweens and keeps the handle, so that a new hit or Dispose can stop it.
 */
#include "src/gameplay/Player.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/tween/TweenChain.h"
#include "engine/tween/ValueTween.h"
#include "src/config/ConfigData.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"

namespace lumatrek {

namespace {

constexpr float liftY = 0.5f;
constexpr float pulseScale = 1.5f;
constexpr float pulseUpSeconds = 0.1f;
constexpr float pulseDownSeconds = 0.5f;

// "001" for 1.
[[nodiscard]] std::string TrailName(int32_t number) {
    char name[12];  // room for any int, so the name is never cut
    std::snprintf(name, sizeof name, "%03d", static_cast<int>(number));
    return name;
}

}  // namespace

Player::Player(int32_t playerId) : playerID(playerId) {
    const PlayerConfigure* config = ConfigData::Instance().GetPlayerConfigureByID(playerId);
    if (config == nullptr) {
        engine::Engine::Current().GetLog().Error("the player config is null" + std::to_string(playerId));
        return;
    }
    engine::SceneObject* made = GameTools::ResourceLoad(config->templatePath, Common::PlayerTrans());
    if (made == nullptr) return;
    playerObj = made;
    GameTools::SetChildLayer(made, "Player");
    made->GetTransform().SetLocalPosition(glm::vec3(0.0f, liftY, 0.0f));
    // Copies at most three angles; with a shorter list the remaining components keep their values.
    for (size_t i = 0; i < 3 && i < config->arr.size(); ++i)
        weaponShowAngle[static_cast<int>(i)] = config->arr[i];
    for (int32_t i = 0; i < ChildLength; ++i) {
        // Trail index 0 is the child "001", index 1 is "002". A child that is not found leaves its
        // slot empty, and ShowTrail passes over it.
        engine::Transform* trail = made->GetTransform().FindByPath(TrailName(i + 1));
        if (trail != nullptr) trailArr[static_cast<size_t>(i)] = &trail->Owner();
    }
    ShowTrail(0);
}

// Switches on the trail at index and switches the others off, so an index outside the range, such
// as -1, hides them all.
void Player::ShowTrail(int32_t index) {
    for (int32_t i = 0; i < ChildLength; ++i) {
        if (engine::SceneObject* trail = trailArr[static_cast<size_t>(i)].Get())
            trail->SetActiveFlag(i == index);
    }
}

void Player::HitBlock() {
    engine::SceneObject* object = playerObj.Get();
    if (object == nullptr) return;
    // The pulse starts at the present size, so a hit during an earlier pulse does not jump: at 1.3
    // it grows from 1.3 to 1.5 and then shrinks to 1.
    const float from = object->GetTransform().LocalScale().x;
    // Two running pulses would both write the scale.
    scaleSequence.Stop(false);
    // The callbacks hold a handle, not the pointer, because the object may be destroyed while the
    // tween still runs.
    const engine::Handle<engine::SceneObject> target = playerObj;
    const auto get = [target] {
        const engine::SceneObject* alive = target.Get();
        return alive != nullptr ? alive->GetTransform().LocalScale().x : 1.0f;
    };
    const auto set = [target](const float& scale) {
        // Sets the three axes to one value, so the pulse makes the scale uniform; only x is read
        // back.
        if (engine::SceneObject* alive = target.Get()) alive->GetTransform().SetLocalScale(glm::vec3(scale));
    };
    set(from);
    engine::TweenSettings settings;
    settings.target = &object->GetTransform();
    auto sequence =
        std::make_shared<engine::TweenChain>(engine::Engine::Current().GetLog(), std::move(settings));
    // The rise is given both its ends, while the fall gets its start through get. Together they
    // last 0.6 seconds.
    sequence->Then(engine::MakeTweenBetween<float>(set, from, pulseScale, pulseUpSeconds))
        .Then(engine::MakeTween<float>(get, set, 1.0f, pulseDownSeconds));
    scaleSequence = engine::Engine::Current().Tweens().Add(std::move(sequence));
}

void Player::Hide() {
    if (engine::SceneObject* object = playerObj.Get()) object->SetActiveFlag(false);
}

void Player::Show(bool state) {
    engine::SceneObject* object = playerObj.Get();
    if (object == nullptr) return;
    object->SetActiveFlag(true);
    // With true, the trails and the rotation stay as they were before hiding.
    if (state) return;
    ShowTrail(-1);
    SetRoateValue(weaponShowAngle);
}

void Player::Dispose() {
    // Stopped before the object goes, so the pulse does not outlast its target.
    scaleSequence.Stop(false);
    if (engine::SceneObject* object = playerObj.Get())
        engine::Engine::Current().GetScene().DestroyNow(*object);
    playerObj.Reset();
}

glm::vec3 Player::LocalPos() const {
    const engine::SceneObject* object = playerObj.Get();
    // The zero vector also stands for a missing object, so a caller cannot tell that from a player
    // at the origin.
    return object != nullptr ? object->GetTransform().LocalPosition() : glm::vec3(0.0f);
}

void Player::SetLocalPos(const glm::vec3& value) {
    if (engine::SceneObject* object = playerObj.Get()) object->GetTransform().SetLocalPosition(value);
}

glm::vec3 Player::Pos() const {
    const engine::SceneObject* object = playerObj.Get();
    return object != nullptr ? object->GetTransform().WorldPosition() : glm::vec3(0.0f);
}

glm::vec3 Player::RoateValue() const {
    const engine::SceneObject* object = playerObj.Get();
    // Rebuilt from the quaternion, so the angles can differ from those that were set and still
    // mean the same turn: glm keeps y within -90 to 90, and a turn of 120 about y comes back as y
    // 60 with x and z at 180 or -180.
    return object != nullptr ? glm::degrees(glm::eulerAngles(object->GetTransform().LocalRotation()))
                             : glm::vec3(0.0f);
}

void Player::SetRoateValue(const glm::vec3& degrees) {
    if (engine::SceneObject* object = playerObj.Get()) object->GetTransform().SetLocalEulerDegrees(degrees);
}

engine::SceneObject* Player::Trail(int32_t index) const {
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= ChildLength) return nullptr;
    return trailArr[static_cast<size_t>(index)].Get();
}

}  // namespace lumatrek
