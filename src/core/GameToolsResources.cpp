/*
 * Builds scene objects from templates and bundled assets, seats them under a parent, and adds
 * helpers for scale tweens, timers, shuffled numbers, layers and clearing children. A load with a
 * parent goes through three steps: make the object, let Seat rename and attach it, then reset its
 * transform to suit a plain object, a panel or a rectangle. The reset follows the attach because
 * its local values are relative to the new parent. A failed load comes back as nullptr, which the
 * later steps pass through. Tweens and timers are handed to the engine's tween list, so their
 * callbacks outlive the call that set them up.
 */
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasLayout.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"

namespace lumatrek {

namespace {

// Length of the engine's clone suffix "(Clone)".
constexpr size_t cloneSuffixLength = 7;
constexpr float clearChildDelay = 0.3f;

// Passes a null object straight through, so callers can nest the load call inside it and test only
// the result. `parent` is not checked here and can be nullptr, as TransformOf gives for a null
// object.
engine::SceneObject* Seat(engine::SceneObject* made, engine::Transform* parent) {
    if (made == nullptr) return nullptr;
    made->SetName(GameTools::RemoveName(made->Name()));
    // Built at the top level, where a stretched rectangle has no size; the move anchors it again.
    made->GetTransform().AttachTo(parent, false);
    return made;
}

void ResetPlacement(engine::SceneObject& object) {
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalPosition(glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity: no rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Unlike ResetPlacement, leaves the rotation as the template set it. `clearSize` matters only for
// an object with a RectTransform.
void ResetRect(engine::SceneObject& object, bool clearSize) {
    object.GetTransform().SetLocalScale(glm::vec3(1.0f));
    object.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    if (!clearSize) return;
    if (engine::RectTransform* rect = object.Get<engine::RectTransform>())
        engine::ResizeRect(*rect, glm::vec2(0.0f));
}

engine::Transform* TransformOf(engine::SceneObject* object) {
    return object != nullptr ? &object->GetTransform() : nullptr;
}

// Scales the rectangle's object from `from` to `to`; the tween stops writing once the object is gone.
void PlayScaleTween(engine::RectTransform* anchorTrans, float from, float to, float seconds,
                    engine::Ease ease, const CallBack& callBack) {
    // Without a rectangle there is no tween and callBack is not run either, so nothing that must
    // happen may depend on it alone.
    if (anchorTrans == nullptr) return;
    engine::SceneObject& owner = anchorTrans->Owner();
    // Written now rather than left to the first tween step, so an opening panel does not show at
    // its old scale in between.
    owner.GetTransform().SetLocalScale(glm::vec3(from));
    const engine::Handle<engine::SceneObject> target(&owner);
    engine::TweenSettings settings;
    settings.target = &owner.GetTransform();
    // The callback is captured by value because the tween ends after this function has returned,
    // when the caller's reference may be gone.
    settings.whenFinished = [callBack] {
        if (callBack) callBack();
    };
    engine::Engine::Current().Tweens().Add(engine::MakeTweenBetween<glm::vec3>(
        [target](const glm::vec3& scale) {
            if (engine::SceneObject* alive = target.Get()) alive->GetTransform().SetLocalScale(scale);
        },
        glm::vec3(from), glm::vec3(to), seconds, ease, std::move(settings)));
}

}  // namespace

void GameTools::LogMissing(std::string_view text, std::string_view name) {
    engine::Engine::Current().GetLog().Error(std::string(text) + std::string(name));
}

engine::SceneObject* GameTools::InstantiateTemplate(std::string_view path) {
    engine::Engine& current = engine::Engine::Current();
    const engine::Result<engine::SceneObject*> made = current.GetTemplates().Instantiate(path);
    if (made) return made.Value();
    // Logs only a template that exists but could not be built. A path with no template returns
    // nullptr without a line here, which leaves the report to the caller.
    if (current.GetTemplates().Exists(path)) current.GetLog().Error(made.Error());
    return nullptr;
}

engine::SceneObject* GameTools::ResourceLoad(std::string_view path, engine::Transform* parent) {
    engine::SceneObject* made = Seat(ResourceLoad<engine::SceneObject>(path), parent);
    if (made != nullptr) ResetPlacement(*made);
    return made;
}

engine::SceneObject* GameTools::ResourceLoadPanel(std::string_view path, engine::Transform* parent) {
    engine::SceneObject* made = Seat(ResourceLoad<engine::SceneObject>(path), parent);
    if (made != nullptr) ResetRect(*made, true);
    return made;
}

engine::SceneObject* GameTools::ResourceLoadPanel(std::string_view path, engine::SceneObject* parent) {
    return ResourceLoadPanel(path, TransformOf(parent));
}

// Keeps the size the template gave the rectangle, where ResourceLoadPanel sets it to zero.
engine::SceneObject* GameTools::ResourceLoadRect(std::string_view path, engine::Transform* parent) {
    engine::SceneObject* made = Seat(ResourceLoad<engine::SceneObject>(path), parent);
    if (made != nullptr) ResetRect(*made, false);
    return made;
}

engine::SceneObject* GameTools::ResourceLoadRect(std::string_view path, engine::SceneObject* parent) {
    return ResourceLoadRect(path, TransformOf(parent));
}

engine::SceneObject* GameTools::AssetLoad(std::string_view bundleName, std::string_view assetName) {
    engine::SceneObject* made = nullptr;
    // The callback writes to the local `made` through a reference and the result is read right
    // below, so this relies on the callback running before LoadAssetBundle returns.
    AssetBundleManager::Instance().LoadAssetBundle(
        std::string(bundleName), [&](const std::shared_ptr<engine::AssetPackage>& package) {
            const std::shared_ptr<const nlohmann::json> asset = package->Asset(assetName);
            if (!asset) return;
            const engine::Result<engine::SceneObject*> instance =
                engine::Engine::Current().GetTemplates().InstantiateDescription(*asset, assetName);
            if (instance) {
                made = instance.Value();
            } else {
                engine::Engine::Current().GetLog().Error(instance.Error());
            }
        });
    // Catches every way of ending up without an object. A description that fails to build
    // therefore leaves two log lines: its own error above and this one with the bundle and asset
    // name.
    if (made == nullptr)
        LogMissing("the path obj is null, check the path",
                   std::string(bundleName) + "/" + std::string(assetName));
    return made;
}

engine::SceneObject* GameTools::AssetLoad(std::string_view bundleName, std::string_view assetName,
                                          engine::Transform* parent) {
    engine::SceneObject* made = Seat(AssetLoad(bundleName, assetName), parent);
    if (made != nullptr) ResetPlacement(*made);
    return made;
}

engine::SceneObject* GameTools::AssetLoadPanel(std::string_view bundleName, std::string_view assetName,
                                               engine::Transform* parent) {
    engine::SceneObject* made = Seat(AssetLoad(bundleName, assetName), parent);
    if (made == nullptr) return nullptr;
    ResetRect(*made, true);
    if (engine::RectTransform* rect = made->Get<engine::RectTransform>()) {
        // Anchors from (0, 0) to (1, 1) span the parent's whole rectangle, so with the size
        // already cleared the panel fills its parent whatever anchors the asset had.
        rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    }
    return made;
}

engine::SceneObject* GameTools::AssetLoadPanel(std::string_view bundleName, std::string_view assetName,
                                               engine::SceneObject* parent) {
    return AssetLoadPanel(bundleName, assetName, TransformOf(parent));
}

// Cuts seven characters from the last opening parenthesis on: "Ball(Clone)" becomes "Ball", and
// "Ball(Clone)(Clone)" loses only the last suffix. The characters are not compared with the
// suffix, so "Ball(2)" also becomes "Ball"; erase stops at the end of the string when fewer than
// seven remain.
std::string GameTools::RemoveName(std::string_view name) {
    const size_t open = name.rfind('(');
    if (open == std::string_view::npos) return std::string(name);
    std::string kept(name);
    kept.erase(open, cloneSuffixLength);
    return kept;
}

void GameTools::PlayOpenTweener(engine::RectTransform* anchorTrans, const CallBack& callBack,
                                engine::Ease ease) {
    PlayScaleTween(anchorTrans, 0.0f, 1.0f, Common::OpenPanelTime, ease, callBack);
}

void GameTools::PlayCloseTweener(engine::RectTransform* anchorTrans, const CallBack& callBack) {
    PlayScaleTween(anchorTrans, 1.0f, 0.0f, Common::ClosePanelTime, engine::Ease::OutQuad, callBack);
}

// Runs a number from `start` to `end` over `time` and reports it after each step. The OutQuad ease
// moves fast at first and slows towards the end, so the reported value is not proportional to the
// time passed. Either callback may be empty.
void GameTools::RegisterTimer(float time, float start, float end, const CallBack& completeCallBack,
                              const FloatCallBack& updateCallBack) {
    // Shared by the tween's setter, which writes it, and afterStep, which reads it; both run after
    // this function has returned, so a plain local would be gone.
    const auto value = std::make_shared<float>(start);
    engine::TweenSettings settings;
    settings.afterStep = [value, updateCallBack] {
        if (updateCallBack) updateCallBack(*value);
    };
    settings.whenFinished = [completeCallBack] {
        if (completeCallBack) completeCallBack();
    };
    engine::Engine::Current().Tweens().Add(
        engine::MakeTweenBetween<float>([value](const float& current) { *value = current; }, start, end, time,
                                        engine::Ease::OutQuad, std::move(settings)));
}

// Returns the numbers from `start` to `start + length - 1`, each once, in random order; a length
// of zero or less gives an empty list. The last number has to fit in int32_t.
std::vector<int32_t> GameTools::GetRandomArr(int32_t start, int32_t length) {
    std::vector<int32_t> values;
    if (length <= 0) return values;
    values.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) values.push_back(start + i);
    engine::Random& random = engine::Engine::Current().GetRandom();
    // Fisher-Yates shuffle: the slots from `unplaced` on are final. For 5, 6, 7 a first pick of 0
    // swaps slots 0 and 2, giving 7, 6, 5, and slot 2 is then left alone. Range must exclude its
    // upper bound, or the first pick could index past the end.
    for (int32_t unplaced = length; unplaced > 0; --unplaced) {
        const int32_t pick = random.Range(0, unplaced);
        std::swap(values[static_cast<size_t>(pick)], values[static_cast<size_t>(unplaced - 1)]);
    }
    return values;
}

// Sets the layer on the object itself and then, by recursion, on everything below it.
void GameTools::SetChildLayer(engine::SceneObject* obj, const std::string& layer) {
    if (obj == nullptr) return;
    obj->SetLayer(layer);
    const engine::Transform& transform = obj->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) SetChildLayer(&transform.ChildAt(i).Owner(), layer);
}

void GameTools::SetChildLayer(engine::Transform* trans, const std::string& layer) {
    if (trans != nullptr) SetChildLayer(&trans->Owner(), layer);
}

// The parent itself stays. Children added right after this call share it with the old ones until
// the delay has run out.
void GameTools::ClearAllChild(engine::Transform* parent) {
    if (parent == nullptr) return;
    engine::Scene& scene = engine::Engine::Current().GetScene();
    // Delayed destruction leaves the children in place, so walking by index stays valid.
    for (size_t i = parent->ChildCount(); i-- > 0;)
        scene.DestroyAfter(parent->ChildAt(i).Owner(), clearChildDelay);
}

void GameTools::ClearAllChild(engine::SceneObject* parent) {
    ClearAllChild(TransformOf(parent));
}

}  // namespace lumatrek
