/*
 * Keeps the loaded characters in a map by skin id and lets curPlayer point at the one being
 * played, which the map owns. A run starts with LoadPlayerByID, then OnUpdaten steers that
 * character within its root and lets the camera follow. The shop preview goes through
 * ShowPlayerByID and leaves curPlayer null, so steering and following rest until a character is
 * loaded again. Whatever empties the map must clear curPlayer too, or it would dangle.
 */
#include "src/gameplay/PlayerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/gameplay/BlockManager.h"
#include "src/save/UserDataManager.h"

namespace lumatrek {

namespace {

// These are values of ResetRevivePlayer's blockType argument, not PoolType numbers, which end at
// 8.
constexpr int32_t obstacleKind = 21;
constexpr int32_t secondObstacleKind = 31;

// Resolved before the map is touched, so that -1 and the equipped skin's own id lead to the same
// entry.
[[nodiscard]] int32_t SkinOrEquipped(int32_t id) {
    return id == -1 ? UserDataManager::Instance().PlayerID() : id;
}

}  // namespace

void PlayerManager::Init() {
    Singleton::Init();
    playerDic.clear();
    curPlayer = nullptr;
    // Called for its side effect: it records the camera's start place now, before a run moves the
    // camera.
    static_cast<void>(Camera());
}

// While the cached object lives, its transform is returned and the recorded start place stays as
// it is. Once it is gone, the scene's current anchor is taken, and where that stands at this
// moment becomes the new start place.
engine::Transform* PlayerManager::Camera() const {
    if (engine::SceneObject* camera = cameraTrans.Get()) return &camera->GetTransform();
    engine::Transform* anchor = Common::CameraTrans();
    if (anchor == nullptr) return nullptr;
    cameraTrans = &anchor->Owner();
    cameraOrigionPos = anchor->WorldPosition();
    return anchor;
}

engine::Transform* PlayerManager::PlayerParentTrans() const {
    return Common::PlayerTrans();
}

// Replaces an entry of the same id, which destroys the old Player; a failed load returns before
// the map is changed. The raw pointer stays good after the move because only ownership changes
// hands.
Player* PlayerManager::Create(int32_t id) {
    auto player = std::make_unique<Player>(id);
    if (!player->IsLoaded()) return nullptr;
    Player* made = player.get();
    playerDic.insert_or_assign(id, std::move(player));
    return made;
}

void PlayerManager::ResetPosition() {
    // Camera() has to run before cameraOrigionPos is read, since it may refresh it.
    if (engine::Transform* camera = Camera()) camera->SetWorldPosition(cameraOrigionPos);
    if (engine::Transform* root = PlayerParentTrans()) root->SetWorldPosition(Common::PlayerOriginPos);
}

Player* PlayerManager::LoadPlayerByID(int32_t id) {
    ResetPosition();
    DisposeAllPlayer();
    curPlayer = Create(SkinOrEquipped(id));
    if (curPlayer != nullptr) curPlayer->Show(true);
    return curPlayer;
}

void PlayerManager::ShowPlayerByID(int32_t id) {
    ResetPosition();
    HideAllPlayer();
    id = SkinOrEquipped(id);
    const auto found = playerDic.find(id);
    // An entry whose object has died is built anew instead of being shown.
    Player* player = found != playerDic.end() && found->second->IsLoaded() ? found->second.get() : Create(id);
    if (player != nullptr) player->Show(false);
}

void PlayerManager::SetPlayerShadow() {
    if (curPlayer == nullptr) LoadPlayerByID(-1);
}

void PlayerManager::ShowTrail(int32_t index) {
    if (curPlayer != nullptr) curPlayer->ShowTrail(index);
}

void PlayerManager::ResetRevivePlayer(int32_t blockType) {
    if (curPlayer == nullptr) LoadPlayerByID(-1);
    if (curPlayer != nullptr) {
        glm::vec3 local = curPlayer->LocalPos();
        local.x = 0.0f;
        curPlayer->SetLocalPos(local);
        curPlayer->SetRoateValue(glm::vec3(0.0f));
    }
    // Before an obstacle the root stays where it is sideways.
    if (blockType != obstacleKind && blockType != secondObstacleKind) {
        if (engine::Transform* root = PlayerParentTrans()) {
            // Only x and y are reset; z is kept so that the run goes on from where the root
            // stands.
            root->SetWorldPosition(glm::vec3(0.0f, Common::PlayerOriginPos.y, root->WorldPosition().z));
        }
    }
    if (engine::Transform* camera = Camera()) {
        glm::vec3 position = camera->WorldPosition();
        position.x = 0.0f;
        camera->SetWorldPosition(position);
    }
}

void PlayerManager::HideAllPlayer() {
    for (const auto& [id, player] : playerDic) player->Hide();
    curPlayer = nullptr;
}

void PlayerManager::DisposeAllPlayer() {
    for (const auto& [id, player] : playerDic) player->Dispose();
    playerDic.clear();
    curPlayer = nullptr;
}

void PlayerManager::GameEnd() {
    DisposeAllPlayer();
}

// Steering comes first so that the camera follows this frame's position, not the last one's.
void PlayerManager::OnUpdaten() {
    PlayerMove();
    CameraMove();
}

void PlayerManager::HitBlock() {
    if (curPlayer != nullptr) curPlayer->HitBlock();
}

// The press stores the finger's and the character's place, and later frames measure the whole drag
// from there instead of adding up steps. With a sensitivity of 5 on a screen 1000 wide, a drag of
// 200 from x 0.5 gives 0.5 + 5 * 200 / 1000 = 1.5.
void PlayerManager::PlayerMove() {
    if (curPlayer == nullptr || !curPlayer->IsLoaded()) return;
    engine::Engine& engine = engine::Engine::Current();
    const engine::PointerInput& pointer = engine.Pointer();
    // A held mouse button is no touch: steering takes exactly one finger.
    if (!pointer.IsPressed() || pointer.TouchCount() != 1) {
        SlideByKeys();
        return;
    }
    const glm::vec3 position(pointer.Position(), 0.0f);
    if (pointer.PressedThisFrame()) {
        startPos = curPlayer->LocalPos();
        mousePos = position;
    }
    tempPos = position - mousePos;
    const float screenWidth = static_cast<float>(std::max(1, engine.App().Screen().width));
    const float sensitivity = UserDataManager::Instance().Sensitivity();
    const float x = std::clamp(startPos.x + sensitivity * tempPos.x / screenWidth, -MaxValue, MaxValue);
    targetPos = glm::vec3(x, startPos.y, startPos.z);
    // The share of the gap closed this frame: at 0.005 s it is half, and from 0.01 s on it is the
    // whole gap. The clamp prevents overshooting on long frames.
    const float pull = std::clamp(engine.GetClock().FrameDelta() * moveScale, 0.0f, 1.0f);
    const glm::vec3 local = curPlayer->LocalPos();
    curPlayer->SetLocalPos(local + (targetPos - local) * pull);
    // At the edge the drag starts over from here, so dragging back moves at once.
    if (std::abs(x) >= MaxValue) {
        mousePos = position;
        startPos = curPlayer->LocalPos();
    }
}

// Sensitivity is in units per screen width, so multiplying by widths per second gives units per
// second: 6 moves the character 0.1 in a frame of 1/60 s. Keys for both sides held together cancel
// out and leave it in place.
void PlayerManager::SlideByKeys() {
    engine::Engine& engine = engine::Engine::Current();
    const engine::KeyInput& keys = engine.Keys();
    const auto held = [&keys](const auto& names) {
        return std::any_of(names.begin(), names.end(),
                           [&keys](std::string_view key) { return keys.IsHeld(key); });
    };
    const float direction = (held(RightKeys) ? 1.0f : 0.0f) - (held(LeftKeys) ? 1.0f : 0.0f);
    if (direction == 0.0f) return;
    const float pace = UserDataManager::Instance().Sensitivity() * KeySlideScreensPerSecond;
    glm::vec3 local = curPlayer->LocalPos();
    local.x = std::clamp(local.x + direction * pace * engine.GetClock().FrameDelta(), -MaxValue, MaxValue);
    curPlayer->SetLocalPos(local);
    targetPos = local;
}

void PlayerManager::CameraMove() {
    engine::Transform* camera = Camera();
    if (camera == nullptr || curPlayer == nullptr || !curPlayer->IsLoaded()) return;
    const float delta = engine::Engine::Current().GetClock().FrameDelta();
    const glm::vec3 player = curPlayer->Pos();
    glm::vec3 position = camera->WorldPosition();
    // At 1/60 s this closes 1.5 / 60 = 0.025 of the sideways gap, so the camera trails softly. The
    // forward rate below also grows with the block speed, which keeps the camera from falling
    // further behind in fast runs.
    position.x += (player.x - position.x) * std::clamp(delta * cameraMoveRate, 0.0f, 1.0f);
    const float forwardRate =
        delta * cameraSpeed * BlockManager::Instance().Speed() * Common::CameraSpeedScale;
    position.z += (player.z + Common::CameraOriginPos.z - position.z) * std::clamp(forwardRate, 0.0f, 1.0f);
    position.y = Common::CameraOriginPos.y;
    camera->SetWorldPosition(position);
}

// Falls back from the character to its root and then to the fixed start place, so callers such as
// Scene::OnUpdaten get a usable position without a character.
glm::vec3 PlayerManager::PlayerPos() const {
    if (curPlayer != nullptr && curPlayer->IsLoaded()) return curPlayer->Pos();
    const engine::Transform* root = PlayerParentTrans();
    return root != nullptr ? root->WorldPosition() : Common::PlayerOriginPos;
}

glm::vec3 PlayerManager::PlayerLocalPos() const {
    return curPlayer != nullptr ? curPlayer->LocalPos() : glm::vec3(0.0f);
}

glm::vec3 PlayerManager::CameraPos() const {
    const engine::Transform* camera = Camera();
    return camera != nullptr ? camera->WorldPosition() : Common::CameraOriginPos;
}

}  // namespace lumatrek
