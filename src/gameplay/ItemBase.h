// One pickup of a level: an obstacle standing beside its obstacle block, or a diamond of the dash.
// Either is taken once (touched or picked up); its scene object is destroyed then, not pooled again.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "src/gameplay/PoolType.h"

namespace lumatrek {

class ItemBase {
public:
    // Degrees per second a diamond turns about the world's up axis.
    static constexpr float TurnSpeed = 200.0f;
    static constexpr float DiamondY = 0.5f;

    // An obstacle from pool `poolType`, the first child of `parentTrans` (its block), `posx` obstacle
    // steps to the side in the block's own coordinates.
    ItemBase(float posx, engine::Transform* parentTrans, PoolType poolType);
    // A diamond at world (xValue, 0.5, zValue).
    ItemBase(float xValue, float zValue);

    // True once taken; taken items are skipped.
    [[nodiscard]] bool CheckState() const { return checkState; }
    void SetCheckState(bool taken) { checkState = taken; }
    // nullptr when the pool gave no object or it has been destroyed.
    [[nodiscard]] engine::Transform* ItemTrans() const;
    // The world position, or nothing when the item has no scene object.
    [[nodiscard]] std::optional<glm::vec3> WorldPosition() const;

    // Turns a diamond by one frame.
    void RoateItem();
    // Destroys the scene object at once.
    void Dispose();

private:
    engine::Handle<engine::SceneObject> itemObj;
    bool checkState = false;
};

}  // namespace lumatrek
