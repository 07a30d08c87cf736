/*
 * Drives the Convert2Song tool without a game around it. The folders reach the tool through the
 * settings and the seed through the engine's random generator, so both are set before the tool is
 * created. A log listener counts error lines and prints log text above the progress bar, and that
 * count decides the exit status.
 */
#include "app/lumatrek-analyze/Conversion.h"

#include <cstdio>
#include <string>

#include "app/common/ProgressLine.h"
#include "engine/Engine.h"
#include "engine/loop/FrameLoop.h"
#include "src/tools/Convert2Song.h"
#include "src/tools/MusicAnalyzerManager.h"

namespace lumatrek {

namespace {

constexpr int framesPerSecond = 90;

}  // namespace

int ConvertSongs(engine::Engine& engine, const std::filesystem::path& songFolder,
                 const std::filesystem::path& levelFolder, uint64_t seed) {
    engine::Settings& settings = engine.GetSettings();
    settings.Set("analyze.songFolder", std::filesystem::absolute(songFolder).string());
    settings.Set("analyze.levelFolder", std::filesystem::absolute(levelFolder).string());
    engine.GetRandom().Seed(seed);

    ProgressLine progress(stdout);
    int failures = 0;
    engine::Log& log = engine.GetLog();
    // The listener below prints each line itself; the log's own printing would write into the bar.
    log.SetPrinting(false);
    const int listener = log.AddListener([&](engine::LogLevel level, std::string_view text) {
        // The tool ends its pass with the error line "Done"; that one is no failure.
        if (level == engine::LogLevel::Error && text != "Done") ++failures;
        progress.Print(std::string(text));
    });

    engine::SceneObject& tool = engine.GetScene().Create("Convert2Song");
    tool.Add<MusicAnalyzerManager>();
    const Convert2Song& convert = tool.Add<Convert2Song>();
    engine::FrameLoop loop(engine, framesPerSecond);
    // The tool reads its song list in its first tick.
    loop.Step();
    loop.Run(engine::FramePacing::FixedTicks, std::nullopt, [&] {
        // Checked before the index is used, so the label is built only while a song is in work.
        // Index 2 of 12 songs shows as "3/12" and the file's stem.
        if (convert.IsDone()) return false;
        const size_t index = static_cast<size_t>(convert.DownIndex());
        progress.Show(std::to_string(index + 1) + "/" + std::to_string(convert.FileArr().size()) + " " +
                          std::filesystem::path(convert.FileArr()[index]).stem().string(),
                      convert.SongProgress());
        return true;
    });
    progress.Finish();
    // The listener holds references to progress and failures, which end with this function while
    // the engine lives on.
    log.RemoveListener(listener);
    return failures == 0 ? 0 : 1;
}

}  // namespace lumatrek
