// One loaded character skin under the character root: its trails "001" to "003", the hit pulse and the
// pose of the shop preview.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace lumatrek {

class Player {
public:
    static constexpr int32_t ChildLength = 3;

    // Instantiates the skin's template under the character root on the layer "Player", half a unit up,
    // with trail 0 showing. A skin missing from the table, or its template, is logged and leaves the player
    // without an object (IsLoaded false).
    explicit Player(int32_t playerId);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Activates trail `index` and deactivates the others; an index outside 0..2 (-1) hides all.
    void ShowTrail(int32_t index);
    // Swells to 1.5 in 0.1 s and settles back to 1 in 0.5 s, starting over from the current scale.
    void HitBlock();
    void Hide();
    // Activates the character; `Show(false)` also hides the trails and turns it to the preview angle.
    void Show(bool state);
    // Destroys the character's object at once.
    void Dispose();

    [[nodiscard]] int32_t PlayerID() const { return playerID; }
    [[nodiscard]] bool IsLoaded() const { return playerObj.IsAlive(); }
    [[nodiscard]] engine::SceneObject* PlayerObj() const { return playerObj.Get(); }
    [[nodiscard]] const glm::vec3& WeaponShowAngle() const { return weaponShowAngle; }
    // Zero vectors when not loaded.
    [[nodiscard]] glm::vec3 LocalPos() const;
    void SetLocalPos(const glm::vec3& value);
    [[nodiscard]] glm::vec3 Pos() const;
    // Local rotation as angles in degrees.
    [[nodiscard]] glm::vec3 RoateValue() const;
    void SetRoateValue(const glm::vec3& degrees);
    // The trail object `index`, or nullptr.
    [[nodiscard]] engine::SceneObject* Trail(int32_t index) const;

private:
    int32_t playerID = -1;
    engine::Handle<engine::SceneObject> playerObj;
    engine::TweenHandle scaleSequence;
    std::array<engine::Handle<engine::SceneObject>, ChildLength> trailArr;
    glm::vec3 weaponShowAngle{0.0f};
};

}  // namespace lumatrek
