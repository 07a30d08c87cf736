/*
 * Connects an engine to an SDL window or off-screen surface. Start turns the settings and the
 * command line's wishes into window options, opens the desktop, hands over a sound card for a
 * window, and hooks AfterTick to the end of each frame tick. The destructor keeps the window's
 * place in the settings and takes the hook away again, so the engine has to outlive this object.
 */
#include "app/lumatrek/DesktopFrontEnd.h"

#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/settings/Settings.h"

namespace lumatrek {

namespace {

DesktopFrontEnd* active = nullptr;

constexpr std::string_view placeSetting = "desktop.windowPlace";

// All four numbers must be there as integers; one missing or fractional value discards the whole
// place rather than mixing it with defaults.
std::optional<engine::WindowPlace> RememberedPlace(const engine::Settings& settings) {
    const std::optional<nlohmann::json> kept = settings.GetObject(placeSetting);
    if (!kept) return std::nullopt;
    engine::WindowPlace place;
    for (const auto& [name, field] : {std::pair{"x", &place.x}, std::pair{"y", &place.y},
                                      std::pair{"width", &place.width}, std::pair{"height", &place.height}}) {
        const auto found = kept->find(name);
        if (found == kept->end() || !found->is_number_integer()) return std::nullopt;
        *field = found->get<int>();
    }
    return place;
}

}  // namespace

engine::Result<std::unique_ptr<DesktopFrontEnd>> DesktopFrontEnd::Start(engine::Engine& engine,
                                                                        const DesktopStart& start) {
    const engine::Settings& settings = engine.GetSettings();
    engine::DesktopOptions options;
    options.window.offscreen = start.offscreen;
    options.window.width = start.width.value_or(settings.GetInt("desktop.windowWidth", 540));
    options.window.height = start.height.value_or(settings.GetInt("desktop.windowHeight", 960));
    // A size from the command line beats the remembered place. Testing the width is enough,
    // because --screen sets width and height together.
    if (!start.offscreen && !start.width) options.rememberedPlace = RememberedPlace(settings);
    options.fontFile = settings.GetString("desktop.fontFile", options.fontFile);
    options.mouseAsTouch = settings.GetBool("desktop.mouseAsTouch", true);
    std::unique_ptr<DesktopFrontEnd> frontEnd(new DesktopFrontEnd(engine, start));
    engine::Result<std::unique_ptr<engine::Desktop>> desktop = engine::Desktop::Open(engine, options);
    if (!desktop) return engine::Failure(desktop.Error());
    frontEnd->desktop = std::move(desktop).Value();
    // The setting counts only off screen; a window draws on every tick.
    frontEnd->drawsEveryTick = !start.offscreen || settings.GetBool("desktop.offscreenDrawsEveryTick", true);
    engine.GetLog().Info("drawing on the " + frontEnd->desktop->Window().VideoDriver() + " video driver");
    if (!start.offscreen) {
        auto device =
            std::make_unique<engine::SdlAudioDevice>(settings.GetInt("desktop.audioBufferFrames", 512));
        // Failing here does not stop the start: `soundCard` stays false and AudioLatency then
        // answers 0.
        if (const engine::Result<void> set = engine.GetAudio().SetDevice(std::move(device)); !set) {
            engine.GetLog().Error("the sound card cannot be used, so the game plays silent: " + set.Error());
        } else {
            frontEnd->soundCard = true;
        }
    }
    // The raw pointer stays good when the unique_ptr is moved to the caller, since the object
    // itself does not move.
    engine.SetFrameEndHook([raw = frontEnd.get()] { raw->AfterTick(); });
    active = frontEnd.get();
    return frontEnd;
}

DesktopFrontEnd::~DesktopFrontEnd() {
    // The player's window opens where it was left next time.
    if (!offscreen) {
        const engine::WindowPlace place = desktop->Window().Place();
        engine.GetSettings().Change(
            placeSetting, {{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}});
    }
    // The hook holds a pointer to this object, so it must go before the object does.
    engine.SetFrameEndHook(nullptr);
    if (active == this) active = nullptr;
}

DesktopFrontEnd* DesktopFrontEnd::Active() {
    return active;
}

void DesktopFrontEnd::AfterTick() {
    // Events are taken in on each tick of a window; off screen there are none to pump and nothing
    // to present.
    if (!offscreen) desktop->PumpEvents();
    if (!drawsEveryTick) return;
    desktop->Draw();
    if (!offscreen) desktop->Present();
}

double DesktopFrontEnd::AudioLatency() const {
    return soundCard ? engine.GetAudio().OutputLatencySeconds() : 0.0;
}

}  // namespace lumatrek
