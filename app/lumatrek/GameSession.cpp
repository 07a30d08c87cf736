/*
 * Runs the game once from a parsed command line and gives the process's exit code. Configure
 * settles settings, folders, screen size, frame rate and seeds first, as everything later reads
 * them. Run then either changes the player's song library and stops, or builds the frame loop, the
 * driver and, when drawing, the desktop, loads the scene and hands control to a script, the
 * real-time window or the fixed-tick demo. Settings come in layers, where the later one wins: the
 * settings file, the player's own file, then --set.
 */
#include "app/lumatrek/GameSession.h"

#include <fstream>
#include <iostream>
#include <string_view>

#include "app/common/ProgressLine.h"
#include "app/lumatrek/BuiltInSettings.h"
#include "app/lumatrek/DataFolder.h"
#include "app/lumatrek/DesktopFrontEnd.h"
#include "app/lumatrek/DriverExtension.h"
#include "app/lumatrek/ScriptFile.h"
#include "engine/driver/ScriptDriver.h"
#include "src/core/GameComponents.h"
#include "src/services/AddedSongs.h"

namespace lumatrek {

namespace {

// The settings the session reads as numbers and the values each takes; any other value stops the start as
// a bad option does.
struct NumberSetting {
    std::string_view key;
    double lowest;
    double highest;
    bool whole;
    std::string_view takes;
};

// Both bounds are allowed values. The `takes` texts repeat them in words for the error message and
// must be kept in step by hand.
constexpr NumberSetting numberSettings[] = {
    {"engine.fps", minFps, maxFps, true, "a whole number from 1 to 1000"},
    {"engine.screenWidth", 1, 100000, true, "a whole number of pixels from 1 to 100000"},
    {"engine.screenHeight", 1, 100000, true, "a whole number of pixels from 1 to 100000"},
    {"demo.seconds", 0, engine::maxRunSeconds, false, "a number of seconds from 0 to 86400"},
};

// Fails when `value` does not suit the setting `key`; a key that is not checked passes.
engine::Result<void> CheckNumberSetting(std::string_view key, const nlohmann::json& value) {
    for (const NumberSetting& setting : numberSettings) {
        if (setting.key != key) continue;
        // A whole setting wants a JSON integer, so engine.fps=90.0 is refused although its value
        // is whole, while demo.seconds takes both 5 and 5.5.
        const bool number = setting.whole ? value.is_number_integer() : value.is_number();
        // The value is converted only when it is a number, because get<double> throws on text.
        const double held = number ? value.get<double>() : 0.0;
        if (number && held >= setting.lowest && held <= setting.highest) return {};
        // By default dump throws on text that is not valid UTF-8, which an argument may hold; the
        // replace handler keeps this an ordinary error message.
        return engine::Failure(std::string(key) + " takes " + std::string(setting.takes) + ", not " +
                               value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    return {};
}

// Fails when `value` cannot be used for `key`, wherever it comes from.
engine::Result<void> CheckSetting(std::string_view key, const nlohmann::json& value) {
    // Checked first, so that a misspelt key fails instead of being set without effect.
    if (!IsKnownSetting(key)) return engine::Failure("there is no setting " + std::string(key));
    return CheckNumberSetting(key, value);
}

}  // namespace

GameSession::GameSession(const CommandLine& commandLine) : commandLine(commandLine) {}

// Called only without --data, so a run with its own data folder neither reads nor changes the
// player's settings and log. Trouble with the log file is only a warning, as the game can run
// without it.
void GameSession::OpenPlayerFiles(engine::Settings& settings) {
    engine::Log& log = engine.GetLog();
    engine::Result<std::unique_ptr<LogFile>> opened =
        LogFile::Open(DefaultStateFolder() / "lumatrek.log", log);
    if (opened) {
        logFile = std::move(opened).Value();
    } else {
        log.Warning(opened.Error());
    }
    playerSettings = std::make_unique<PlayerSettings>(DefaultConfigFolder() / "settings.jsonc");
    // Passes the same check that --set uses, so both sources are held to one rule.
    playerSettings->ApplyTo(settings, log, CheckSetting);
    // The callback holds `this`, so the session must stay alive and in place for as long as the
    // settings may call it. A change that cannot be stored is logged and the game goes on.
    settings.SetKeeper([this](std::string_view key, const nlohmann::json& value) {
        if (const engine::Result<void> stored = playerSettings->Store(key, value); !stored) {
            engine.GetLog().Warning("the changed setting " + std::string(key) +
                                    " is not kept: " + stored.Error());
        }
    });
}

engine::Result<void> GameSession::Configure() {
    engine::Settings& settings = engine.GetSettings();
    const engine::Result<std::string> loaded = settings.LoadForStartUp(commandLine.settingsFile, "lumatrek");
    if (!loaded) return engine::Failure(loaded.Error());
    if (!loaded.Value().empty()) engine.GetLog().Warning(loaded.Value() + "; using the built-in defaults");
    if (commandLine.dataFolder.empty()) OpenPlayerFiles(settings);
    for (const auto& [key, text] : commandLine.overrides) {
        // The false turns exceptions off, so text that is not JSON comes back as a discarded value
        // and is then used as plain text: "90" becomes a number, "true" a boolean and "hello" a
        // string.
        nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
        if (value.is_discarded()) value = text;
        if (const engine::Result<void> usable = CheckSetting(key, value); !usable)
            return engine::Failure("--set " + key + "=" + text + ": " + usable.Error());
        settings.Set(key, std::move(value));
    }
    // The values as they are read (a value of the wrong kind in the file gives the default).
    for (const NumberSetting& setting : numberSettings) {
        // The lowest allowed value is the fallback, so a missing setting passes this check. A
        // number out of range, such as an engine.fps of 5000 in a file, stops the start.
        const nlohmann::json held =
            setting.whole
                ? nlohmann::json(settings.GetInt(setting.key, static_cast<int>(setting.lowest)))
                : nlohmann::json(settings.GetFloat(setting.key, static_cast<float>(setting.lowest)));
        if (const engine::Result<void> usable = CheckNumberSetting(setting.key, held); !usable)
            return engine::Failure("the settings: " + usable.Error());
    }
    engine::Application& application = engine.App();
    application.SetStreamingAssetsPath(settings.GetPath("paths.streamingAssets", "../data/StreamingAssets"));
    engine.GetResources().SetRoot(settings.GetPath("paths.resources", "../data/Resources"));
    // --data comes before the paths.data setting, which comes before the desktop's usual place. A
    // relative --data is fixed against the working folder now, so a later change of that folder
    // cannot move it.
    const std::filesystem::path dataFolder = !commandLine.dataFolder.empty()
                                                 ? std::filesystem::absolute(commandLine.dataFolder)
                                                 : settings.GetPath("paths.data", DefaultDataFolder());
    // Must succeed before the path reaches the application, or the run could go on with no place
    // to save.
    if (const engine::Result<void> prepared = PrepareDataFolder(dataFolder); !prepared)
        return engine::Failure(prepared.Error());
    application.SetPersistentDataPath(dataFolder);
    application.SetScreen({commandLine.screenWidth.value_or(settings.GetInt("engine.screenWidth", 1080)),
                           commandLine.screenHeight.value_or(settings.GetInt("engine.screenHeight", 1920))});
    fps = commandLine.fps.value_or(settings.GetInt("engine.fps", 90));
    // A negative engine.seed wraps round to a large unsigned number: -1 gives the highest possible
    // seed.
    const unsigned long long seed =
        commandLine.seed.value_or(static_cast<unsigned long long>(settings.GetInt("engine.seed", 1)));
    engine.GetRandom().Seed(seed);
    engine.EffectsRandom().Seed(seed);
    RegisterGameComponents(engine.Registry());
    return {};
}

// The run for headless play without a script, with or without --render. --seconds beats the
// demo.seconds setting.
int GameSession::RunDemo(engine::FrameLoop& loop) {
    const double seconds = commandLine.seconds.value_or(engine.GetSettings().GetFloat("demo.seconds", 5.0f));
    loop.Run(engine::FramePacing::FixedTicks, seconds);
    engine.GetLog().Info("Lumatrek ran " + std::to_string(engine.GetClock().FrameCount()) + " frame ticks");
    return 0;
}

// Adds or removes one song without a scene or a window. Results go to `answers` and errors to
// standard error, with exit code 1, apart from the 2 that Run gives for a failed start.
int GameSession::RunSongLibrary(std::ostream& answers) {
    AddedSongs& library = AddedSongs::Instance();
    // The log's lines would repeat what is printed here.
    engine.GetLog().SetPrinting(false);
    if (const engine::Result<void> loaded = library.Load(); !loaded) {
        std::cerr << "lumatrek: " << loaded.Error() << '\n';
        return 1;
    }
    if (commandLine.removeSong) {
        if (const engine::Result<void> removed = library.Remove(*commandLine.removeSong); !removed) {
            std::cerr << "lumatrek: " << removed.Error() << '\n';
            return 1;
        }
        answers << "removed " << *commandLine.removeSong << '\n';
        return 0;
    }
    const std::filesystem::path file = commandLine.addSong;
    ProgressLine progress(stdout);
    const std::string label = "adding " + file.filename().string();
    progress.Show(label, 0.0f);
    const engine::Result<AddedSong> added =
        library.AddNow(file, commandLine.songName, [&](float done) { progress.Show(label, done); });
    // Ends the progress line on success and failure alike, before the result or the error is
    // printed.
    progress.Finish();
    if (!added) {
        std::cerr << "lumatrek: " << added.Error() << '\n';
        return 1;
    }
    const AddedSong& song = added.Value();
    // Rounded to whole seconds before the split into minutes, so 179.7 becomes 180 and prints as
    // 3:00, never as 2:60. The extra "0" pads seconds below ten: 186 prints as 3:06.
    const int seconds = static_cast<int>(song.seconds + 0.5f);
    answers << "added " << song.id << ": " << song.name << " (" << seconds / 60 << ":"
            << (seconds % 60 < 10 ? "0" : "") << seconds % 60 << ", " << LevelAndTempo(song.level, song.bpm)
            << ")\n";
    return 0;
}

int GameSession::Run(std::istream& commands, std::ostream& answers) {
    if (const engine::Result<void> configured = Configure(); !configured) {
        std::cerr << "lumatrek: " << configured.Error() << '\n';
        return 2;
    }
    // Comes after Configure, which has set the data folder, and before the frame loop and the
    // desktop, which this job does not need.
    if (!commandLine.addSong.empty() || commandLine.removeSong) return RunSongLibrary(answers);
    const bool scripted = commandLine.driver || !commandLine.scriptFile.empty();
    // Looked at before anything starts, so a wrong path fails at once.
    engine::Result<std::ifstream> script = commandLine.scriptFile.empty()
                                               ? engine::Result<std::ifstream>(std::ifstream())
                                               : OpenScriptFile(commandLine.scriptFile);
    if (!script) {
        std::cerr << "lumatrek: " << script.Error() << '\n';
        return 2;
    }
    // Made before the scene loads, so that "log" also shows the start-up lines.
    engine::FrameLoop loop(engine, fps);
    engine::ScriptDriver driver(loop);
    ApplyDriverExtensions(driver, engine);
    // A window, or headless with --render an off-screen surface; either sets the screen to its size.
    std::unique_ptr<DesktopFrontEnd> desktop;
    // Set before the scene loads, and read back on the next line to decide whether a desktop is
    // opened.
    engine.SetDrawn(!commandLine.headless || commandLine.render);
    if (engine.IsDrawn()) {
        engine::Result<std::unique_ptr<DesktopFrontEnd>> started = DesktopFrontEnd::Start(
            engine, {commandLine.headless, commandLine.screenWidth, commandLine.screenHeight});
        if (!started) {
            std::cerr << "lumatrek: " << started.Error() << '\n';
            if (!commandLine.headless) std::cerr << "lumatrek: lumatrek --headless plays without a window\n";
            return 2;
        }
        desktop = std::move(started).Value();
    }
    // Read only now, because opening the desktop may have changed the size that Configure set.
    const engine::ScreenSize screen = engine.App().Screen();
    engine.GetLog().Info("Lumatrek starting: screen " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height) + ", " + std::to_string(fps) +
                         " frame ticks a second");
    if (const engine::Result<void> loaded = engine.LoadScene("Scenes/Game"); !loaded) {
        std::cerr << "lumatrek: the first scene cannot be loaded from " << engine.GetResources().Root()
                  << ": " << loaded.Error() << '\n';
        return 2;
    }
    if (scripted) {
        // The parser lets only one of --driver and --script through. Only the script file is read
        // with a size limit.
        if (commandLine.driver) return driver.Run(commands, answers);
        return driver.Run(script.Value(), answers, engine::ScriptDriver::maxScriptBytes);
    }
    // A player's window is paced by real time, and without --seconds it gets an empty optional, so
    // no length is set for the run.
    if (desktop && !commandLine.headless) {
        loop.Run(engine::FramePacing::RealTime, commandLine.seconds);
        return 0;
    }
    return RunDemo(loop);
}

}  // namespace lumatrek
