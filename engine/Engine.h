// The engine context: owns the scene, time, randomness, resources, tasks, tweens, the log and the
// key-value store, and runs one frame tick at a time. It is the only global of the engine layer.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/FileDrops.h"
#include "engine/input/KeyInput.h"
#include "engine/input/TextInput.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Random.h"
#include "engine/loop/TaskScheduler.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Scene.h"
#include "engine/render/Materials.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Textures.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/settings/Settings.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class KeyValueStore;

class Engine {
public:
    // Becomes the current engine until it is destroyed; one engine at a time.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool Exists();

    [[nodiscard]] Log& GetLog() { return log; }
    [[nodiscard]] Clock& GetClock() { return clock; }
    [[nodiscard]] Random& GetRandom() { return random; }
    // The looks' own generator (particles): whether anything draws them never moves the game's sequence.
    [[nodiscard]] Random& EffectsRandom() { return effectsRandom; }
    // Whether frames are drawn. With nothing to show, effects that only look (particles, trails) skip
    // their work; their part in the game stays the same.
    [[nodiscard]] bool IsDrawn() const { return drawn; }
    void SetDrawn(bool on) { drawn = on; }
    [[nodiscard]] Application& App() { return application; }
    [[nodiscard]] Settings& GetSettings() { return settings; }
    [[nodiscard]] Scene& GetScene() { return *scene; }
    [[nodiscard]] Resources& GetResources() { return resources; }
    [[nodiscard]] ComponentRegistry& Registry() { return registry; }
    [[nodiscard]] Templates& GetTemplates() { return templates; }
    // Material resources, shared by every renderer that names the same path.
    [[nodiscard]] Materials& GetMaterials() { return materials; }
    // Pictures among the resources (sprite atlas pages), read once and shared.
    [[nodiscard]] Textures& GetTextures() { return textures; }
    [[nodiscard]] AudioSystem& GetAudio() { return audio; }
    [[nodiscard]] TaskScheduler& Tasks() { return tasks; }
    [[nodiscard]] TweenManager& Tweens() { return tweens; }
    // The pointer of the user interface (mouse or one touch).
    [[nodiscard]] PointerInput& Pointer() { return pointer; }
    // The keyboard, where the backend has one.
    [[nodiscard]] KeyInput& Keys() { return keys; }
    // Typed text for the focused text field, where the backend has a keyboard.
    [[nodiscard]] TextInput& TextEntry() { return textEntry; }
    // Files dropped on the window.
    [[nodiscard]] FileDrops& Drops() { return drops; }
    // The key-value store in the persistent data folder, opened on first use; nullptr (logged) when it
    // cannot be opened.
    [[nodiscard]] KeyValueStore* Prefs();

    // Unloads every top-level object not kept across scenes, then builds the scene template at `path`.
    Result<void> LoadScene(std::string_view path);
    // One frame tick of realDelta seconds.
    void Tick(double realDelta);
    // Runs at the end of every frame tick (the desktop backend draws the finished frame there); empty: none.
    void SetFrameEndHook(std::function<void()> hook) { frameEndHook = std::move(hook); }
    // Reads a rectangle of the frame as it is now (screen pixels, x right and y down from the top-left
    // corner). A backend that draws sets it; headless there is none and reading fails.
    using ScreenReader = std::function<Result<PixelImage>(int x, int y, int width, int height)>;
    void SetScreenReader(ScreenReader reader) { screenReader = std::move(reader); }
    [[nodiscard]] Result<PixelImage> ReadScreen(int x, int y, int width, int height) const;
    void SetAppPaused(bool paused);

private:
    Log log;
    Clock clock;
    Random random;
    Random effectsRandom;
    Application application;
    Settings settings;
    Resources resources;
    Materials materials{resources, log};
    Textures textures{resources};
    AudioSystem audio{resources, settings, log};
    ComponentRegistry registry;
    std::unique_ptr<Scene> scene;
    Templates templates;
    TaskScheduler tasks{log};
    TweenManager tweens{log};
    PointerInput pointer{*this};
    KeyInput keys{clock};
    TextInput textEntry;
    FileDrops drops;
    std::unique_ptr<KeyValueStore> prefs;
    bool prefsFailed = false;
    bool drawn = true;
    std::function<void()> frameEndHook;
    ScreenReader screenReader;
};

}  // namespace engine
