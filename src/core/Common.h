// What the whole game shares: handles to the fixed objects of the first scene (UI layers, audio sources,
// cameras, the containers the run fills) and the screen's aspect, held in the game root; fixed tuning values
// such as the parking place; and the awake and start steps that set the game going.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "src/core/GameRoot.h"

namespace lumatrek {

class Common {
public:
    // Scene anchors, found once by OnAwaken.
    [[nodiscard]] static engine::SceneObject* MainObject() { return Held().mainObject.Get(); }
    [[nodiscard]] static engine::SceneObject* FirstLayerObj() { return Held().firstLayerObj.Get(); }
    [[nodiscard]] static engine::SceneObject* SecondLayerObj() { return Held().secondLayerObj.Get(); }
    [[nodiscard]] static engine::SceneObject* ThirdLayerObj() { return Held().thirdLayerObj.Get(); }
    [[nodiscard]] static engine::AudioSource* BGAudioSource() { return Held().bgAudioSource.Get(); }
    [[nodiscard]] static engine::AudioSource* ClipAudioSource() { return Held().clipAudioSource.Get(); }
    [[nodiscard]] static engine::AudioSource* AudioClipSource() { return Held().audioClipSource.Get(); }
    [[nodiscard]] static engine::AudioSource* AuditionClipSource() { return Held().auditionClipSource.Get(); }
    [[nodiscard]] static engine::Transform* SceneTrans() { return TransformOf(Held().sceneTrans); }
    [[nodiscard]] static engine::Transform* PlayerTrans() { return TransformOf(Held().playerTrans); }
    [[nodiscard]] static engine::Transform* EffectTrans() { return TransformOf(Held().effectTrans); }
    [[nodiscard]] static engine::Transform* CameraTrans() { return TransformOf(Held().cameraTrans); }
    [[nodiscard]] static engine::Transform* BlockTrans() { return TransformOf(Held().blockTrans); }
    [[nodiscard]] static engine::Camera* PlayerCamera() { return Held().playerCamera.Get(); }
    [[nodiscard]] static engine::Camera* UICamera() { return Held().uiCamera.Get(); }
    [[nodiscard]] static engine::Camera* DisplayCamera() { return Held().displayCamera.Get(); }

    // Screen aspect against the 9 : 16 portrait reference; never below 1. Set by InitParam.
    [[nodiscard]] static float AspectRatio() { return Held().aspectRatio; }
    static void SetAspectRatio(float ratio) { Held().aspectRatio = ratio; }

    // False until the loading bar has completed once since launch (the loading logic's GameStart); never
    // reset. The adverts read it too, so it lives here rather than with the panels.
    [[nodiscard]] static bool& GameStart() { return Held().gameStart; }

    static constexpr float MaxDistance = 5000.0f;
    // Parking place of pooled and hidden objects.
    static inline const glm::vec3 HidePos = glm::vec3(1.0f) * MaxDistance;
    // A pooled object this close to HidePos (squared, so within 2 units) is free to hand out again.
    static constexpr float DisValue = 4.0f;
    static inline const glm::vec3 CameraOriginPos{0.0f, 3.2f, -6.0f};
    static inline const glm::vec3 PlayerOriginPos{0.0f, 0.0f, 0.0f};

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

    struct Shared {
        engine::Handle<engine::SceneObject> mainObject;
        engine::Handle<engine::SceneObject> firstLayerObj;
        engine::Handle<engine::SceneObject> secondLayerObj;
        engine::Handle<engine::SceneObject> thirdLayerObj;
        engine::Handle<engine::AudioSource> bgAudioSource;
        engine::Handle<engine::AudioSource> clipAudioSource;
        engine::Handle<engine::AudioSource> audioClipSource;
        engine::Handle<engine::AudioSource> auditionClipSource;
        engine::Handle<engine::SceneObject> sceneTrans;
        engine::Handle<engine::SceneObject> playerTrans;
        engine::Handle<engine::SceneObject> effectTrans;
        engine::Handle<engine::SceneObject> cameraTrans;
        engine::Handle<engine::SceneObject> blockTrans;
        engine::Handle<engine::Camera> playerCamera;
        engine::Handle<engine::Camera> uiCamera;
        engine::Handle<engine::Camera> displayCamera;
        float aspectRatio = 1.0f;
        bool gameStart = false;
    };
    [[nodiscard]] static Shared& Held() { return GameRoot::Current().Slot<Shared>(); }
};

}  // namespace lumatrek
