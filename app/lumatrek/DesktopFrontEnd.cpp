#include "app/lumatrek/DesktopFrontEnd.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/platform/sdl/SdlAudioDevice.h"

namespace lumatrek {

namespace {

DesktopFrontEnd* active = nullptr;

// A stall (a dragged window, a breakpoint) counts as this much time at most.
constexpr double longestTick = 0.1;
// Share of the gap to the sound card's clock closed each tick, and the most one tick may be bent.
constexpr double clockPull = 0.1;
constexpr double largestBend = 0.002;

}  // namespace

std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::Start(engine::Engine& engine, const DesktopStart& start,
                                                        std::string& error) {
    const engine::Settings& settings = engine.GetSettings();
    engine::DesktopOptions options;
    options.window.offscreen = start.offscreen;
    options.window.width = start.width.value_or(settings.GetInt("desktop.windowWidth", 540));
    options.window.height = start.height.value_or(settings.GetInt("desktop.windowHeight", 960));
    options.fontFile = settings.GetString("desktop.fontFile", options.fontFile);
    options.mouseAsTouch = settings.GetBool("desktop.mouseAsTouch", true);
    std::unique_ptr<DesktopFrontEnd> frontEnd(new DesktopFrontEnd(engine, start));
    engine::Result<std::unique_ptr<engine::Desktop>> desktop = engine::Desktop::Open(engine, options);
    if (!desktop) {
        error = desktop.Error();
        return nullptr;
    }
    frontEnd->desktop = std::move(desktop).Value();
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
    desktop->Draw();
    if (!offscreen) desktop->Present();
}

double DesktopFrontEnd::AudioLatency() const {
    return soundCard ? engine.GetAudio().OutputLatencySeconds() : 0.0;
}

double DesktopFrontEnd::AudioDrift() const {
    if (!soundCard || !heardStart) return 0.0;
    return (realTime - realAtHeardStart) - (engine.GetAudio().HeardSeconds() - *heardStart);
}

void DesktopFrontEnd::RunRealTime(std::optional<double> seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point begin = Clock::now();
    Clock::time_point last = begin;
    while (!engine.App().QuitRequested()) {
        const Clock::time_point now = Clock::now();
        if (seconds && std::chrono::duration<double>(now - begin).count() >= *seconds) break;
        double delta = std::min(std::chrono::duration<double>(now - last).count(), longestTick);
        last = now;
        // While the sound card plays, the run's time follows its clock, so music and run never drift apart.
        if (const double heard = engine.GetAudio().HeardSeconds(); soundCard && heard > 0.0) {
            if (!heardStart) {
                heardStart = heard;
                realAtHeardStart = realTime;
            }
            delta = std::max(0.0, delta - std::clamp(AudioDrift() * clockPull, -largestBend, largestBend));
        }
        realTime += delta;
        // The frame-end hook draws and shows the frame; in a window, showing waits for the display.
        engine.Tick(delta);
        std::this_thread::sleep_until(
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(shortestTick)));
    }
}

}  // namespace lumatrek
