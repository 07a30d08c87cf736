/*
 * Takes an object from the pool and places it, then reaches it through a handle that is checked on
 * each use, so an item whose object is gone does nothing.
 */
#include "src/gameplay/ItemBase.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/gameplay/GamePoolManager.h"

namespace lumatrek {

ItemBase::ItemBase(float posx, engine::Transform* parentTrans, PoolType poolType) {
    engine::SceneObject* made = GamePoolManager::Instance().GetObjByPoolType(poolType);
    itemObj = made;
    if (made == nullptr || parentTrans == nullptr) return;
    engine::Transform& trans = made->GetTransform();
    trans.AttachTo(parentTrans, true);
    trans.MoveToFirst();
    // Set after attaching, because it is relative to the block: posx -1 puts the item one
    // ObstaclePosX to the negative side.
    trans.SetLocalPosition({Common::ObstaclePosX * posx, 0.0f, 0.0f});
}

ItemBase::ItemBase(float xValue, float zValue) {
    engine::SceneObject* made = GamePoolManager::Instance().GetObjByPoolType(PoolType::Diamond);
    itemObj = made;
    // Moving the diamond off HidePos is also what marks it as taken in the pool.
    if (made != nullptr) made->GetTransform().SetWorldPosition({xValue, DiamondY, zValue});
}

engine::Transform* ItemBase::ItemTrans() const {
    engine::SceneObject* alive = itemObj.Get();
    return alive != nullptr ? &alive->GetTransform() : nullptr;
}

std::optional<glm::vec3> ItemBase::WorldPosition() const {
    const engine::Transform* trans = ItemTrans();
    if (trans == nullptr) return std::nullopt;
    return trans->WorldPosition();
}

void ItemBase::RoateItem() {
    engine::Transform* trans = ItemTrans();
    if (trans == nullptr) return;
    const float degrees = TurnSpeed * engine::Engine::Current().GetClock().FrameDelta();
    // The new turn multiplies from the left, which makes the axis the world's. A frame of 0.02
    // seconds adds 4 degrees.
    trans->SetWorldRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) *
                            trans->WorldRotation());
}

void ItemBase::Dispose() {
    if (engine::SceneObject* alive = itemObj.Get()) engine::Engine::Current().GetScene().DestroyNow(*alive);
    itemObj.Reset();
}

}  // namespace lumatrek
