// The character in a run and in the shop preview: its skin by id, sideways steering from a single finger's
// drag or from held keys (arrows, A and D, a pad's d-pad or stick), the camera that follows it, the pulse on
// a hit, the trail shown, and re-centring after a revive. Forward movement is not here: the run controller
// moves the character's root.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "src/core/Singleton.h"
#include "src/gameplay/Player.h"

namespace lumatrek {

class PlayerManager final : public Singleton<PlayerManager> {
public:
    // The largest sideways distance of the character from the middle of the track.
    static constexpr float MaxValue = 2.5f;
    // A held steering key slides the character as a finger dragged this many screen widths a second would.
    static constexpr float KeySlideScreensPerSecond = 1.0f;
    static constexpr std::array<std::string_view, 4> LeftKeys = {"Left", "A", "PadLeft", "StickLeft"};
    static constexpr std::array<std::string_view, 4> RightKeys = {"Right", "D", "PadRight", "StickRight"};

    // Camera and character root back to their start places, then the skin `id` (-1: the equipped one)
    // built anew as the run's character.
    Player* LoadPlayerByID(int32_t id);
    // Shows the skin `id` (-1: the equipped one) in the shop pose, every other character hidden; it does not
    // become the run's character.
    void ShowPlayerByID(int32_t id);
    // Loads the equipped skin when the run has no character yet.
    void SetPlayerShadow();
    void ShowTrail(int32_t index);
    // Centres character and camera after a revive; before an obstacle (kind 21 or 31) the root keeps its x.
    void ResetRevivePlayer(int32_t blockType);
    // Camera to where it was when the manager started, the character root to Common::PlayerOriginPos.
    void ResetPosition();
    void HideAllPlayer();
    void DisposeAllPlayer();
    void GameEnd();
    // One frame step of a run or the dash: steering, then the camera.
    void OnUpdaten();
    void HitBlock();

    // World position of the run's character (the root's when there is none), its local position, and the
    // camera's world position.
    [[nodiscard]] glm::vec3 PlayerPos() const;
    [[nodiscard]] glm::vec3 PlayerLocalPos() const;
    [[nodiscard]] glm::vec3 CameraPos() const;
    [[nodiscard]] Player* CurPlayer() const { return curPlayer; }
    [[nodiscard]] engine::Transform* PlayerParentTrans() const;
    // The drag anchor and pull target of the steering.
    [[nodiscard]] const glm::vec3& StartPos() const { return startPos; }
    [[nodiscard]] const glm::vec3& TargetPos() const { return targetPos; }

    void Dispose() override {}

protected:
    void Init() override;

private:
    friend class Singleton<PlayerManager>;
    PlayerManager() = default;

    void PlayerMove();
    // Steering by held keys while no finger steers.
    void SlideByKeys();
    void CameraMove();
    // The game camera; taken again, with its start place, when the scene holding it was replaced.
    [[nodiscard]] engine::Transform* Camera() const;
    // A new character for the skin, kept in the map; nullptr (and not kept) when it could not be made.
    Player* Create(int32_t id);

    std::map<int32_t, std::unique_ptr<Player>> playerDic;
    Player* curPlayer = nullptr;
    glm::vec3 startPos{0.0f};
    glm::vec3 mousePos{0.0f};
    glm::vec3 tempPos{0.0f};
    glm::vec3 targetPos{0.0f};
    float moveScale = 100.0f;
    // Refreshed by the const Camera() when the anchor was replaced.
    mutable engine::Handle<engine::SceneObject> cameraTrans;
    mutable glm::vec3 cameraOrigionPos{0.0f};
    float cameraMoveRate = 1.5f;
    float cameraSpeed = 4.0f;
};

}  // namespace lumatrek
