/*
 * Ties the engine's subsystems together: the constructor publishes the engine as the current one
 * and registers the built-in component types, and Tick drives clock, input, sound, scene, tasks
 * and tweens in a fixed order. That order decides which changes are visible to later stages of the
 * same frame. Components reach the subsystems through Current(), so the scene has to be torn down
 * while the engine is still published. The key-value store is opened only when first asked for.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LineTrail.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {

namespace {

// Not owned: the constructor sets it and the destructor clears it.
Engine* current = nullptr;

}  // namespace

// The scene is built before the templates, which take a reference to it; this follows the order of
// the member declarations, so keep it there too. `current` is set only in the body, so
// constructors of members must not rely on Current().
Engine::Engine() : scene(std::make_unique<Scene>(clock)), templates(*scene, resources, registry) {
    current = this;
    registry.Register<RectTransform>();
    registry.Register<Camera>();
    registry.Register<Light>();
    registry.Register<MeshRenderer>();
    registry.Register<ParticleSystem>();
    registry.Register<LineTrail>();
    registry.Register<LineRenderer>();
    registry.Register<AudioSource>();
    registry.Register<CanvasScaler>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<Button>();
    registry.Register<Slider>();
    registry.Register<ScrollArea>();
    registry.Register<CanvasGroup>();
    registry.Register<RectClip>();
    registry.Register<TextField>();
}

Engine::~Engine() {
    // Tasks and tweens may hold references into the scene: drop them first.
    tasks.StopAll();
    // Reset by hand while `current` still points here and the other members are alive: an
    // AudioSource going down, for one, detaches itself from the audio system.
    scene.reset();
    // If another engine has become current meanwhile, its pointer is left alone.
    if (current == this) current = nullptr;
}

// Needs a live engine, since the pointer is dereferenced unchecked; ask Exists() first where there
// may be none.
Engine& Engine::Current() {
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

KeyValueStore* Engine::Prefs() {
    // A failure is remembered as well as a success: later calls return nullptr at once, without
    // another attempt or another log line.
    if (prefs || prefsFailed) return prefs.get();
    const std::filesystem::path folder = application.PersistentDataPath();
    if (const Result<void> made = CreateFolders(folder); !made) {
        log.Error("the key-value store has no folder: " + made.Error());
        prefsFailed = true;
        return nullptr;
    }
    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open((folder / "prefs.sqlite").string());
    if (!opened) {
        log.Error("the key-value store cannot be opened: " + opened.Error());
        prefsFailed = true;
        return nullptr;
    }
    prefs = std::move(opened).Value();
    return prefs.get();
}

Result<void> Engine::LoadScene(std::string_view path) {
    // Unloading comes first, so if the template then fails to load, only the kept objects remain.
    scene->UnloadAllButKept();
    return templates.LoadSceneObjects(path);
}

void Engine::Tick(double realDelta) {
    // The clock goes first because the fixed steps and the tween deltas below are taken from it.
    clock.BeginFrame(realDelta);
    textEntry.BeginFrame();
    drops.BeginFrame();
    // The sound of the time just gone by: positions read this tick are where the listener is.
    audio.FrameTick(std::max(0.0, realDelta));
    scene->StartPending();
    // The count is taken once per tick; if it is 0, no fixed step runs this frame.
    for (int steps = clock.TakeFixedSteps(); steps > 0; --steps) scene->RunFixedStep();
    scene->RunFrame();
    // Waiting tasks resume after the frame update and tweens move after them, so the late frame
    // sees what both have changed.
    tasks.ResumeWaiting();
    tweens.Advance(clock.FrameDelta(), clock.RealFrameDelta());
    scene->RunLateFrame();
    tasks.ResumeEndOfFrame();
    // Destroys are processed before the hook, so a frame drawn there shows the scene after them.
    scene->ProcessDestroys();
    if (frameEndHook) frameEndHook();
}

Result<PixelImage> Engine::ReadScreen(int x, int y, int width, int height) const {
    if (!screenReader) return Failure("nothing is drawn here (headless), so there is no screen to read");
    if (width <= 0 || height <= 0) {
        return Failure("a screen rectangle of " + std::to_string(width) + "x" + std::to_string(height) +
                       " pixels is empty");
    }
    return screenReader(x, y, width, height);
}

void Engine::SetAppPaused(bool paused) {
    // Repeating the present state does nothing, so the scene is notified only of real changes. The
    // application is updated first, so a handler that asks it gets the new state.
    if (application.Paused() == paused) return;
    application.SetPaused(paused);
    scene->NotifyAppPaused(paused);
}

}  // namespace engine
