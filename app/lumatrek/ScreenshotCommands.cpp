// Driver commands of the desktop: "screenshot FILE" writes the current frame as a PNG (a window, or a
// headless run with --render); "play SECONDS" runs that long in real time in a window, so a person can
// watch a scripted run, and as fixed frame ticks headless; "audio" tells the sound card's output latency
// and how far the run's real time is from the sound heard (both in seconds, 0 without a sound card), the
// device's name and the offsets kept for it (offsetMs for the sound, displayOffsetMs for the picture).
#include <string>
#include <vector>

#include "app/lumatrek/DesktopFrontEnd.h"
#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/loop/FrameLoop.h"
#include "src/gameplay/DeviceOffsets.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

void RegisterScreenshotCommands(engine::ScriptDriver& driver, engine::Engine& engine) {
    driver.Register("screenshot", [](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() != 1) return engine::Failure("usage: screenshot FILE");
        DesktopFrontEnd* frontEnd = DesktopFrontEnd::Active();
        if (frontEnd == nullptr) return engine::Failure("screenshot needs a window or --headless --render");
        if (const engine::Result<void> saved = frontEnd->GetDesktop().SaveScreenshot(arguments[0]); !saved)
            return engine::Failure(saved.Error());
        const engine::ScreenSize size = frontEnd->GetDesktop().Window().DrawableSize();
        return nlohmann::json{{"file", arguments[0]}, {"width", size.width}, {"height", size.height}};
    });
    driver.Register("play", [&driver, &engine](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() != 1) return engine::Failure("usage: play SECONDS");
        const engine::Result<double> seconds = engine::ParseSecondsArgument(arguments[0], "play SECONDS");
        if (!seconds) return engine::Failure(seconds.Error());
        const DesktopFrontEnd* frontEnd = DesktopFrontEnd::Active();
        const bool window = frontEnd != nullptr && !frontEnd->Offscreen();
        driver.Loop().Run(window ? engine::FramePacing::RealTime : engine::FramePacing::FixedTicks,
                          seconds.Value());
        return nlohmann::json{{"frame", engine.GetClock().FrameCount()},
                              {"time", engine.GetClock().GameTime()}};
    });
    driver.Register("audio", [&driver](const std::vector<std::string>& arguments) -> Answer {
        if (!arguments.empty()) return engine::Failure("audio takes no arguments");
        const DesktopFrontEnd* frontEnd = DesktopFrontEnd::Active();
        const std::string device = CurrentAudioDevice();
        const DeviceOffsets offsets = OffsetsOf(driver.Loop().GetEngine().GetSettings(), device);
        return nlohmann::json{{"latency", frontEnd != nullptr ? frontEnd->AudioLatency() : 0.0},
                              {"drift", driver.Loop().AudioDrift()},
                              {"device", device},
                              {"offsetMs", offsets.audioMs},
                              {"displayOffsetMs", offsets.displayMs}};
    });
}

const bool registered = AddDriverExtension(&RegisterScreenshotCommands);

}  // namespace

}  // namespace lumatrek
