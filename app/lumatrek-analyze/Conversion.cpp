#include "app/lumatrek-analyze/Conversion.h"

#include <cstdio>
#include <string>

#include "app/common/ProgressLine.h"
#include "engine/Engine.h"
#include "src/tools/Convert2Song.h"
#include "src/tools/MusicAnalyzerManager.h"

namespace lumatrek {

namespace {

constexpr double kFrameSeconds = 1.0 / 90.0;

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
    log.SetPrinting(false);
    const int listener = log.AddListener([&](engine::LogLevel level, std::string_view text) {
        // The tool ends its pass with the error line "Done"; that one is no failure.
        if (level == engine::LogLevel::Error && text != "Done") ++failures;
        progress.Print(std::string(text));
    });

    engine::SceneObject& tool = engine.GetScene().Create("Convert2Song");
    tool.Add<MusicAnalyzerManager>();
    const Convert2Song& convert = tool.Add<Convert2Song>();
    engine.Tick(kFrameSeconds);
    while (!convert.IsDone()) {
        const size_t index = static_cast<size_t>(convert.DownIndex());
        progress.Show(std::to_string(index + 1) + "/" + std::to_string(convert.FileArr().size()) + " " +
                          std::filesystem::path(convert.FileArr()[index]).stem().string(),
                      convert.SongProgress());
        engine.Tick(kFrameSeconds);
    }
    progress.Finish();
    log.RemoveListener(listener);
    return failures == 0 ? 0 : 1;
}

}  // namespace lumatrek
