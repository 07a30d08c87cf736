/*
 * Works through the song folder one file at a time, with downIndex as the only marker of how far
 * the pass has come. LoadSong skips songs that have a CSV, loads the next one and hands it to the
 * analyser, then ends. The analyser's completion call runs ConvertSong, which writes the CSV and
 * calls NextSong, and that starts a new LoadSong. A song that fails is logged and passed over, so
 * one bad file does not end the pass.
 */
#include "src/tools/Convert2Song.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderFiles.h"
#include "src/core/AssetBundleManager.h"
#include "src/tools/RecordCsv.h"
#include "src/tools/SongConverter.h"

namespace lumatrek {

namespace {

// Seconds of a new song analysed at once; the rest follows over the next frame ticks.
constexpr float kInitialLength = 5.0f;

engine::Log& ToolLog() {
    return engine::Engine::Current().GetLog();
}

// An empty folder stays empty, as adding a slash would turn it into the root.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The data folder's parent, ending in "/": the level files go beside the data folder.
std::string BesideDataFolder() {
    const std::string dataPath = engine::Engine::Current().GetResources().Root().string();
    // "/game/data" gives "/game/"; a path without a slash gives an empty string, which makes the
    // level folder relative to the working directory.
    const size_t slash = dataPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : dataPath.substr(0, slash + 1);
}

// A failure is only logged and the caller goes on.
void MakeFolder(const std::string& folder) {
    if (const engine::Result<void> made = engine::CreateFolders(folder); !made) {
        ToolLog().Error("the folder cannot be made: " + made.Error());
    }
}

}  // namespace

void Convert2Song::OnCreated() {
    analyser = Owner().Get<MusicAnalyzerManager>();
    if (MusicAnalyzerManager* found = analyser.Get()) {
        // Set before a song is handed over, because this call is the only thing that moves the
        // pass on after an analysis.
        found->SetCompletion(CallBack::Of<&Convert2Song::ConvertSong>(this));
    }
    engine::Engine& current = engine::Engine::Current();
    const engine::Settings& settings = current.GetSettings();
    const std::string songFolder = settings.GetPath("analyze.songFolder", "").string();
    const std::string levelFolder = settings.GetPath("analyze.levelFolder", "").string();
    songPath =
        songFolder.empty() ? current.App().StreamingAssetsPath().string() + "/Song/" : WithSlash(songFolder);
    songConfigPath = levelFolder.empty() ? BesideDataFolder() + "SongConfigs/" : WithSlash(levelFolder);
    // Made before the listing below, so a first run finds an empty folder rather than none.
    MakeFolder(songPath);
    MakeFolder(songConfigPath);
    for (const std::filesystem::path& file : engine::FilesWithExtension(songPath, ".mp3").ValueOr({}))
        fileArr.push_back(file.string());
    downIndex = 0;
}

void Convert2Song::OnStarted() {
    if (fileArr.empty()) {
        ToolLog().Error("the song file is null");
        return;
    }
    if (!analyser) {
        ToolLog().Error("the music analyzer is null" + Owner().Name());
        // Puts the index past the last file, so IsDone reports true though no song was handled.
        // With an empty list it is true already, as 0 >= 0.
        downIndex = static_cast<int32_t>(fileArr.size());
        return;
    }
    StartLoading();
}

// Gives 0 while a song is still loading, since only the analysis itself reports progress.
float Convert2Song::SongProgress() const {
    if (IsDone()) return 1.0f;
    const MusicAnalyzerManager* found = analyser.Get();
    return found != nullptr && found->IsAnalysing() ? found->Progress() : 0.0f;
}

void Convert2Song::StartLoading() {
    engine::Engine::Current().Tasks().Start(LoadSong(), engine::Handle<engine::Object>(this));
}

// Needs downIndex to be inside fileArr; StartLoading is called only after that has been checked.
// With songs a, b and c where b has a CSV, the first task loads a, the second skips b and loads c,
// and the index then reaches 3, which ends the pass.
engine::Task Convert2Song::LoadSong() {
    for (;;) {
        const std::filesystem::path file = fileArr[static_cast<size_t>(downIndex)];
        // "file://" and the absolute path, which itself starts with the third slash.
        const std::string uri = "file://" + std::filesystem::absolute(file).string();
        songName = file.stem().string();
        if (std::filesystem::exists(songConfigPath + songName + ".csv")) {
            ++downIndex;
            ToolLog().Info("the file is already exist : " + songName + ".csv");
            if (IsDone()) {
                ToolLog().Error("Done");
                co_return;
            }
            continue;
        }
        struct Pending {
            bool done = false;
            std::shared_ptr<engine::AudioClip> clip;
        };
        // Shared by both callbacks and the wait, so an answer that comes late still has a place to
        // write, whatever has become of this coroutine.
        const auto pending = std::make_shared<Pending>();
        AssetBundleManager::Instance().HttpSend<std::shared_ptr<engine::AudioClip>>(
            uri,
            [pending](const std::shared_ptr<engine::AudioClip>& clip) {
                pending->clip = clip;
                pending->done = true;
            },
            {}, [pending](const std::string&) { pending->done = true; });
        // A named awaiter: GCC 12 frees a temporary one holding a std::function twice.
        engine::WaitUntil loaded{[pending] { return pending->done; }};
        co_await loaded;
        // Covers a failed request as well as one that succeeded with an empty clip.
        if (!pending->clip) {
            ToolLog().Error("the song cannot be loaded: " + uri);
            NextSong();
            co_return;
        }
        // Holds the clip until ConvertSong lets go of it.
        downLoadClip = pending->clip;
        analyser->Analyze(downLoadClip, kInitialLength);
        co_return;
    }
}

// Runs after a failed analysis too: the result is then null, WriteSongConfig logs why, and the
// pass still moves on.
void Convert2Song::ConvertSong() {
    analysis = analyser ? analyser->Analysis() : nullptr;
    if (WriteSongConfig()) ToolLog().Info(songName + "  is ok");
    // Both are released before the next song starts loading, so two decoded songs are not held
    // here at once.
    downLoadClip.reset();
    analysis.reset();
    NextSong();
}

bool Convert2Song::WriteSongConfig() {
    if (!analysis) {
        ToolLog().Error("the song cannot be analysed: " + (analyser ? analyser->Error() : std::string()) +
                        " " + songName);
        return false;
    }
    // Without onsets there is no level, and without a tempo no half-beat rule.
    if (analysis->onsets.empty() || analysis->beats.empty() || analysis->beats.back().bpm <= 0.0f) {
        ToolLog().Error("the song has no onsets or no beats" + songName);
        return false;
    }
    // The last beat alone supplies the tempo for the whole song.
    const std::vector<SongConfig> rows =
        ConvertOnsets(analysis->onsets, analysis->beats.back(), engine::Engine::Current().GetRandom());
    stringBuilder = CsvText(rows);
    const std::string file = songConfigPath + songName + ".csv";
    // An existing CSV marks a song as finished, so a half-written one would make later runs skip
    // it. After a failed write the next run tries the song again.
    if (const engine::Result<void> written = engine::WriteFileAtomically(file, stringBuilder); !written) {
        ToolLog().Error("the song config cannot be written: " + written.Error());
        return false;
    }
    return true;
}

void Convert2Song::NextSong() {
    ++downIndex;
    if (IsDone()) {
        ToolLog().Error("Done");
        return;
    }
    StartLoading();
}

}  // namespace lumatrek
