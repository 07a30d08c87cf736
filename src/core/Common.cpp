/*
 * Looks up the fixed objects of the first scene by path, keeps handles to them in one slot of the
 * game root, sets the application-wide options and fits the UI to the screen's shape. The awake
 * step fills the slot, so the accessors in Common's header have nothing to return before it has
 * run. The start step then starts the services one after another and ends by opening the loading
 * panel.
 */
#include "src/core/Common.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "src/config/ConfigData.h"
#include "src/config/ConfigManager.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/services/AddedSongs.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

namespace {

engine::SceneObject* FindAnchor(const char* path) {
    engine::Engine& engine = engine::Engine::Current();
    engine::SceneObject* found = engine.GetScene().Find(path);
    // The first scene must hold every anchor; say which one is missing rather than fail later.
    if (found == nullptr) engine.GetLog().Error(std::string("the scene anchor is missing: ") + path);
    return found;
}

// A missing object is logged by FindAnchor; an object that is there but has no T gives null
// without a log line, so callers must check the pointer either way.
template <class T>
T* FindAnchorComponent(const char* path) {
    engine::SceneObject* object = FindAnchor(path);
    return object != nullptr ? object->Get<T>() : nullptr;
}

}  // namespace

void Common::OnAwaken() {
    Shared& held = Held();
    held.mainObject = FindAnchor("Game");
    held.firstLayerObj = FindAnchor("Game/UIRoot/FirstLayer");
    held.secondLayerObj = FindAnchor("Game/UIRoot/SecondLayer");
    held.thirdLayerObj = FindAnchor("Game/UIRoot/ThirdLayer");
    held.bgAudioSource = FindAnchorComponent<engine::AudioSource>("Game/Audio/BGMAudio");
    held.clipAudioSource = FindAnchorComponent<engine::AudioSource>("Game/Audio/ClipAudio");
    held.audioClipSource = FindAnchorComponent<engine::AudioSource>("Game/Audio/SoundAudio");
    held.auditionClipSource = FindAnchorComponent<engine::AudioSource>("Game/Audio/Audio");
    held.sceneTrans = FindAnchor("Game/Scenes");
    held.playerTrans = FindAnchor("Game/Players");
    held.effectTrans = FindAnchor("Game/Effects");
    held.cameraTrans = FindAnchor("Game/Camera");
    held.blockTrans = FindAnchor("Game/Blocks");
    // Taken from the handle stored just above instead of by a second path lookup, so a missing
    // camera anchor is logged once and leaves this handle empty.
    held.playerCamera =
        held.cameraTrans.Get() != nullptr ? held.cameraTrans.Get()->Get<engine::Camera>() : nullptr;
    held.uiCamera = FindAnchorComponent<engine::Camera>("Game/UIRoot/UICamera");
    held.displayCamera = FindAnchorComponent<engine::Camera>("Game/DisplayCamera");
    AppInit();
    // Has to follow the layer lookups above: it reads the three layers back through their handles
    // and skips those that are null.
    InitParam();
}

void Common::AppInit() {
    engine::Engine& engine = engine::Engine::Current();
    engine::Application& application = engine.App();
    application.runInBackground = true;
    application.screenNeverSleeps = true;
    application.multiTouch = false;
    engine.GetLog().SetPrinting(true);
    engine.GetClock().SetTargetFrameRate(90);
}

void Common::InitParam() {
    const engine::ScreenSize& screen = engine::Engine::Current().App().Screen();
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // Screens at least as wide as 9 : 16 take match value 1, narrower ones 0. The larger of the
    // two ratios is then divided by the smaller, which keeps the stored aspect at 1 or more: 1080
    // x 1920 gives 1, 1080 x 2400 (0.45) gives 0.5625 / 0.45 = 1.25, and 1536 x 2048 (0.75) gives
    // about 1.33.
    const bool byHeight = ratio >= ReferenceAspect;
    for (engine::SceneObject* layer : {FirstLayerObj(), SecondLayerObj(), ThirdLayerObj()}) {
        if (layer == nullptr) continue;
        if (auto* scaler = layer->Get<engine::CanvasScaler>())
            scaler->matchWidthOrHeight = byHeight ? 1.0f : 0.0f;
    }
    SetAspectRatio(byHeight ? ratio / ReferenceAspect : ReferenceAspect / ratio);
}

void Common::OnStarten() {
    MonoUpdateManager::Instance()->Startup();
    ConfigManager::Instance().StartUp();
    AssetBundleManager::Instance().StartUp();
    ConfigData::Instance().StartUp();
    // The player's own songs join the catalogue from the start.
    AddedSongs::Instance().StartUp();
    GameCtrl::Instance().StartUp();
    // Opened last, once the StartUp call of each service above has returned.
    UIPanelManager::Instance().OpenPanel(PanelType::LoadingPanel);
}

void Common::OnApplicationPausen(bool /*paused*/) {}

void Common::OnDestroyen() {}

}  // namespace lumatrek
