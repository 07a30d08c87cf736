// Shared helpers of the game: the cipher for tables and saves, template loading from the built-in
// resources and from asset packages, panel scale tweens, a value-tween timer, hierarchy helpers and the
// development captures of the screen and of audio clips.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/Task.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "src/core/CallBack.h"

namespace lumatrek {

class GameTools {
public:
    // A new instance of the template at `path` (top level, clone suffix kept), or of the component T on
    // its root; nullptr (logged) when there is none.
    template <class T>
    requires std::is_same_v<T, engine::SceneObject> || std::is_base_of_v<engine::Component, T>
    static T* ResourceLoad(std::string_view path) {
        engine::SceneObject* made = InstantiateTemplate(path);
        if (made == nullptr) {
            LogMissing("the path obj is null, check the path", path);
            return nullptr;
        }
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return made;
        } else {
            T* component = made->Get<T>();
            if (component == nullptr) {
                engine::Engine::Current().GetScene().DestroyNow(*made);
                LogMissing("the path obj is null, check the path", path);
            }
            return component;
        }
    }
    // An instance of every template directly below the folder `path`, in name order; logged when none.
    template <class T>
    requires std::is_same_v<T, engine::SceneObject> || std::is_base_of_v<engine::Component, T>
    static std::vector<T*> ResourceLoadAll(std::string_view path) {
        std::vector<T*> made;
        for (const std::string& each : engine::Engine::Current().GetResources().List(path, "json")) {
            engine::SceneObject* object = InstantiateTemplate(each);
            if (object == nullptr) continue;
            if constexpr (std::is_same_v<T, engine::SceneObject>) {
                made.push_back(object);
            } else if (T* component = object->Get<T>()) {
                made.push_back(component);
            } else {
                engine::Engine::Current().GetScene().DestroyNow(*object);
            }
        }
        if (made.empty()) LogMissing("the resources obj is null,check the path", path);
        return made;
    }
    // Instance under `parent`, named after its template, at local origin, scale 1, no rotation.
    static engine::SceneObject* ResourceLoad(std::string_view path, engine::Transform* parent);
    // User-interface instance under `parent`: scale 1, local origin, size offset 0; rotation kept.
    static engine::SceneObject* ResourceLoadPanel(std::string_view path, engine::Transform* parent);
    static engine::SceneObject* ResourceLoadPanel(std::string_view path, engine::SceneObject* parent);
    // As ResourceLoadPanel, size offset kept.
    static engine::SceneObject* ResourceLoadRect(std::string_view path, engine::Transform* parent);
    static engine::SceneObject* ResourceLoadRect(std::string_view path, engine::SceneObject* parent);

    // The asset `assetName` of the package `bundleName` (loaded with its dependencies) instantiated at the
    // top level, or nullptr (logged) when the package or the asset is missing.
    static engine::SceneObject* AssetLoad(std::string_view bundleName, std::string_view assetName);
    // As ResourceLoad(path, parent) with the template taken from a package.
    static engine::SceneObject* AssetLoad(std::string_view bundleName, std::string_view assetName,
                                          engine::Transform* parent);
    // As ResourceLoadPanel, stretched over the parent (anchors (0, 0) to (1, 1)).
    static engine::SceneObject* AssetLoadPanel(std::string_view bundleName, std::string_view assetName,
                                               engine::Transform* parent);
    static engine::SceneObject* AssetLoadPanel(std::string_view bundleName, std::string_view assetName,
                                               engine::SceneObject* parent);

    // Drops the 7-character clone suffix that starts at the last "(".
    [[nodiscard]] static std::string RemoveName(std::string_view name);
    // Grows the object from scale 0 to 1 in 0.3 s with `ease`, then calls `callBack`.
    static void PlayOpenTweener(engine::RectTransform* anchorTrans, const CallBack& callBack,
                                engine::Ease ease);
    // Shrinks the object from scale 1 to 0 in 0.2 s, then calls `callBack`.
    static void PlayCloseTweener(engine::RectTransform* anchorTrans, const CallBack& callBack);
    // A float from `start` to `end` over `time` seconds: `updateCallBack` after every step, then
    // `completeCallBack`; either may be empty.
    static void RegisterTimer(float time, float start, float end, const CallBack& completeCallBack,
                              const FloatCallBack& updateCallBack);
    // The `length` integers from `start` upwards, shuffled with the engine's random generator.
    [[nodiscard]] static std::vector<int32_t> GetRandomArr(int32_t start, int32_t length);
    // Sets the render layer of `obj` and of all its descendants, parents first.
    static void SetChildLayer(engine::SceneObject* obj, const std::string& layer);
    static void SetChildLayer(engine::Transform* trans, const std::string& layer);
    // Destroys every child of `parent` 0.3 s from now, last child first.
    static void ClearAllChild(engine::Transform* parent);
    static void ClearAllChild(engine::SceneObject* parent);

    // UTF-8 text -> DES-CBC with PKCS#7 padding -> standard Base64.
    [[nodiscard]] static std::string Encrypt(const std::string& str);
    // The reverse; nothing when the Base64, the block count or the padding is wrong.
    [[nodiscard]] static std::optional<std::string> Decrypt(const std::string& str);
    [[nodiscard]] static std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& arr);
    [[nodiscard]] static std::optional<std::vector<uint8_t>> Decrypt(const std::vector<uint8_t>& byteArr);

    // The wall clock a capture is named by, in seconds since 1970.
    using WallClock = std::time_t (*)();
    // Waits for the end of the frame, then writes the screen pixels of `rect` (min: the top-left corner, in
    // pixels from the screen's top-left) as a 24-bit PNG to "<data folder>/<yyyy_MM_dd_HH_mm_ss>.png", the
    // local time `wallClock` reads then.
    static engine::Task CaptureScreen(
        engine::Rect rect, WallClock wallClock = [] { return std::time(nullptr); });
    // The sprite's own texture when the sprite covers all of it, else a new texture of the sprite's size
    // with its pixels; nullptr (logged) for a sprite without a texture or reaching outside it.
    [[nodiscard]] static std::shared_ptr<const engine::Texture> TextureFromSprite(
        const engine::Sprite& sprite);
    // The clip's first n interleaved samples (n: its sample count per channel) as 16-bit integers, little
    // endian, no header, in "<data folder>/1.bytes".
    static void SaveAudioClip(const engine::AudioClip& audioClip);

private:
    static void LogMissing(std::string_view text, std::string_view name);
    // The instance of the template at `path`, or nullptr; a template that is there but fails is logged,
    // a missing one is left for the caller to report.
    static engine::SceneObject* InstantiateTemplate(std::string_view path);
};

}  // namespace lumatrek
