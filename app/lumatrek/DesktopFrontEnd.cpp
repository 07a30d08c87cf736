#include "app/lumatrek/DesktopFrontEnd.h"

#include "engine/Engine.h"
#include "engine/platform/sdl/SdlAudioDevice.h"

namespace lumatrek {

namespace {

DesktopFrontEnd* active = nullptr;

}  // namespace

engine::Result<std::unique_ptr<DesktopFrontEnd>> DesktopFrontEnd::Start(engine::Engine& engine,
                                                                        const DesktopStart& start) {
    const engine::Settings& settings = engine.GetSettings();
    engine::DesktopOptions options;
    options.window.offscreen = start.offscreen;
    options.window.width = start.width.value_or(settings.GetInt("desktop.windowWidth", 540));
    options.window.height = start.height.value_or(settings.GetInt("desktop.windowHeight", 960));
    options.fontFile = settings.GetString("desktop.fontFile", options.fontFile);
    options.mouseAsTouch = settings.GetBool("desktop.mouseAsTouch", true);
    std::unique_ptr<DesktopFrontEnd> frontEnd(new DesktopFrontEnd(engine, start));
    engine::Result<std::unique_ptr<engine::Desktop>> desktop = engine::Desktop::Open(engine, options);
    if (!desktop) return engine::Failure(desktop.Error());
    frontEnd->desktop = std::move(desktop).Value();
    frontEnd->drawsEveryTick = !start.offscreen || settings.GetBool("desktop.offscreenDrawsEveryTick", true);
    engine.GetLog().Info("drawing on the " + frontEnd->desktop->Window().VideoDriver() + " video driver");
    if (!start.offscreen) {
        auto device =
            std::make_unique<engine::SdlAudioDevice>(settings.GetInt("desktop.audioBufferFrames", 512));
        if (const engine::Result<void> set = engine.GetAudio().SetDevice(std::move(device)); !set) {
            engine.GetLog().Error("the sound card cannot be used, so the game plays silent: " + set.Error());
        } else {
            frontEnd->soundCard = true;
        }
    }
    engine.SetFrameEndHook([raw = frontEnd.get()] { raw->AfterTick(); });
    active = frontEnd.get();
    return frontEnd;
}

DesktopFrontEnd::~DesktopFrontEnd() {
    engine.SetFrameEndHook(nullptr);
    if (active == this) active = nullptr;
}

DesktopFrontEnd* DesktopFrontEnd::Active() {
    return active;
}

void DesktopFrontEnd::AfterTick() {
    if (!offscreen) desktop->PumpEvents();
    if (!drawsEveryTick) return;
    desktop->Draw();
    if (!offscreen) desktop->Present();
}

double DesktopFrontEnd::AudioLatency() const {
    return soundCard ? engine.GetAudio().OutputLatencySeconds() : 0.0;
}

}  // namespace lumatrek
