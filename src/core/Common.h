// Static state that the whole game shares: handles to the fixed objects of the first scene (UI layers,
// audio sources, cameras, the containers the run fills), tuning values such as the run speed and the
// parking place, and the awake and start steps that set the game going.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"

namespace lumatrek {

class Common {
public:
    // Scene anchors, found once by OnAwaken.
    [[nodiscard]] static engine::SceneObject* MainObject() { return mainObject.Get(); }
    [[nodiscard]] static engine::SceneObject* FirstLayerObj() { return firstLayerObj.Get(); }
    [[nodiscard]] static engine::SceneObject* SecondLayerObj() { return secondLayerObj.Get(); }
    [[nodiscard]] static engine::SceneObject* ThirdLayerObj() { return thirdLayerObj.Get(); }
    [[nodiscard]] static engine::AudioSource* BGAudioSource() { return bgAudioSource.Get(); }
    [[nodiscard]] static engine::AudioSource* ClipAudioSource() { return clipAudioSource.Get(); }
    [[nodiscard]] static engine::AudioSource* AudioClipSource() { return audioClipSource.Get(); }
    [[nodiscard]] static engine::AudioSource* AuditionClipSource() { return auditionClipSource.Get(); }
    [[nodiscard]] static engine::Transform* SceneTrans() { return TransformOf(sceneTrans); }
    [[nodiscard]] static engine::Transform* PlayerTrans() { return TransformOf(playerTrans); }
    [[nodiscard]] static engine::Transform* EffectTrans() { return TransformOf(effectTrans); }
    [[nodiscard]] static engine::Transform* CameraTrans() { return TransformOf(cameraTrans); }
    [[nodiscard]] static engine::Transform* BlockTrans() { return TransformOf(blockTrans); }
    [[nodiscard]] static engine::Camera* PlayerCamera() { return playerCamera.Get(); }
    [[nodiscard]] static engine::Camera* UICamera() { return uiCamera.Get(); }
    [[nodiscard]] static engine::Camera* DisplayCamera() { return displayCamera.Get(); }

    // Screen aspect against the 9 : 16 portrait reference; never below 1.
    static inline float AspectRatio = 1.0f;

    static inline float MaxDistance = 5000.0f;
    // Parking place of pooled and hidden objects.
    static inline glm::vec3 HidePos = glm::vec3(1.0f) * MaxDistance;
    // A pooled object this close to HidePos (squared, so within 2 units) is free to hand out again.
    static inline float DisValue = 4.0f;
    // Forward speed of the run in units per second; set to the song's speed for every level.
    static inline float Speed = 15.0f;
    static inline glm::vec3 CameraOriginPos{0.0f, 3.2f, -6.0f};
    static inline glm::vec3 PlayerOriginPos{0.0f, 0.0f, 0.0f};

    // Cipher key and initialisation vector of tables and saves: settings "cipher.key" and "cipher.iv",
    // 8 ASCII characters each; a missing or malformed value means the built-in one.
    [[nodiscard]] static std::string StrKey();
    [[nodiscard]] static std::string StrIV();
    static constexpr std::string_view DefaultStrKey = "Lu7mTr3k";
    static constexpr std::string_view DefaultStrIV = "Tv1m0Ks9";

    static constexpr float OpenPanelTime = 0.3f;
    static constexpr float ClosePanelTime = 0.2f;
    static constexpr float PlayTweenerTime = 0.1f;
    static constexpr float MaxZLength = 2000.0f;
    static constexpr float BlockScale = 1.2f;
    static constexpr float LimitValue = 2.0f;
    static constexpr float GoldNear = 0.5f;
    static constexpr float HideTime = 3.0f;
    static constexpr float NearX = 1.0f;
    static constexpr float NearZ = 2.0f;
    static constexpr float HideValue = 10.0f;
    static constexpr float CameraSpeedScale = 0.1f;
    static constexpr float ObstaclePosX = 1.2f;
    static constexpr int32_t StarGoldNum = 40;
    // The 9 : 16 portrait reference shape.
    static constexpr float ReferenceAspect = 0.5625f;

    static void OnAwaken();
    static void AppInit();
    static void InitParam();
    static void OnStarten();
    static void OnApplicationPausen(bool paused);
    static void OnDestroyen();

private:
    [[nodiscard]] static engine::Transform* TransformOf(const engine::Handle<engine::SceneObject>& object) {
        engine::SceneObject* alive = object.Get();
        return alive != nullptr ? &alive->GetTransform() : nullptr;
    }

    static inline engine::Handle<engine::SceneObject> mainObject;
    static inline engine::Handle<engine::SceneObject> firstLayerObj;
    static inline engine::Handle<engine::SceneObject> secondLayerObj;
    static inline engine::Handle<engine::SceneObject> thirdLayerObj;
    static inline engine::Handle<engine::AudioSource> bgAudioSource;
    static inline engine::Handle<engine::AudioSource> clipAudioSource;
    static inline engine::Handle<engine::AudioSource> audioClipSource;
    static inline engine::Handle<engine::AudioSource> auditionClipSource;
    static inline engine::Handle<engine::SceneObject> sceneTrans;
    static inline engine::Handle<engine::SceneObject> playerTrans;
    static inline engine::Handle<engine::SceneObject> effectTrans;
    static inline engine::Handle<engine::SceneObject> cameraTrans;
    static inline engine::Handle<engine::SceneObject> blockTrans;
    static inline engine::Handle<engine::Camera> playerCamera;
    static inline engine::Handle<engine::Camera> uiCamera;
    static inline engine::Handle<engine::Camera> displayCamera;
};

}  // namespace lumatrek
