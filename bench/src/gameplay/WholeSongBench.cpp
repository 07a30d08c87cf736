#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunWorld.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Played {
    bool ok = false;
    double wallSeconds = 0.0;
    // From starting the process to its exit, start-up, menus and the splash advert included.
    double processSeconds = 0.0;
    double songSeconds = 0.0;
    long peakKilobytes = 0;
    nlohmann::json end;
};

// The high-water mark of the process's resident memory since it started the game (its own image, not the
// benchmark's copy it was forked from).
long PeakKilobytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return 0;
}

// Songs of the catalogue that are downloaded are put into the player's song cache, as a finished download
// leaves them, so that every song plays without a server.
void SeedDownloadedSongs(const fs::path& data) {
    const fs::path served = runbench::BuildFolder() / "data" / "SongServer" / "lumatrek";
    std::error_code ignored;
    fs::create_directories(data / "Song", ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(served, ignored))
        fs::copy_file(entry.path(), data / "Song" / entry.path().filename(), ignored);
}

// The built game plays `songId` with the autoplay bot, its driver reading the script from a pipe. The run
// alone is timed between the answers of "game start" and of the "until" that waits for the end, so the
// start-up (tables, the splash advert) is not counted; the whole process from its start to its exit.
Played PlayHeadless(int songId, const std::vector<std::string>& options) {
    const std::string script = "wait 4\ngame ready " + std::to_string(songId) +
                               "\nuntil panels.GamePanel=true 60\nautoplay on\ngame start\n"
                               "until GameState=GameEnd 1000\n";
    int toGame[2];
    int fromGame[2];
    if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) return {};
    const std::string exe = (runbench::BuildFolder() / "bin" / "lumatrek").string();
    const testsupport::ScratchFolder data;
    SeedDownloadedSongs(data.Path());
    std::vector<std::string> words{exe,  "--headless", "--driver",          "--fps",
                                   "90", "--data",     data.Path().string()};
    words.insert(words.end(), options.begin(), options.end());
    const Clock::time_point launched = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(toGame[0], STDIN_FILENO);
        ::dup2(fromGame[1], STDOUT_FILENO);
        std::FILE* quiet = std::fopen("/dev/null", "w");
        if (quiet != nullptr) ::dup2(::fileno(quiet), STDERR_FILENO);
        for (int descriptor : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) ::close(descriptor);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    // Standard input stays open until the peak has been read: the game ends when it closes.
    if (::write(toGame[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) return {};
    Played played;
    std::FILE* answers = ::fdopen(fromGame[0], "r");
    Clock::time_point started{};
    char line[1 << 16];
    while (answers != nullptr && std::fgets(line, sizeof line, answers) != nullptr) {
        const Clock::time_point now = Clock::now();
        const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
        if (answer.is_discarded()) continue;
        if (answer.value("command", "") == "game" && answer.value("GameState", "") == "GameRunning")
            started = now;
        if (answer.value("command", "") == "until" && answer.contains("state") &&
            answer["state"].value("GameState", "") == "GameEnd") {
            played.ok = answer.value("ok", false);
            played.wallSeconds = std::chrono::duration<double>(now - started).count();
            played.end = answer["state"];
            played.songSeconds = played.end.value("totalTime", 0.0);
            played.peakKilobytes = PeakKilobytes(child);
            break;
        }
    }
    ::close(toGame[1]);
    if (answers != nullptr) std::fclose(answers);
    int status = 0;
    ::waitpid(child, &status, 0);
    played.processSeconds = std::chrono::duration<double>(Clock::now() - launched).count();
    return played;
}

void Report(benchmark::State& state, const Played& played) {
    if (!played.ok || played.wallSeconds <= 0.0) {
        state.SkipWithError("the song was not played to its end");
        return;
    }
    state.SetIterationTime(played.wallSeconds);
    state.counters["songSeconds"] = played.songSeconds;
    state.counters["timesRealTime"] = played.songSeconds / played.wallSeconds;
    state.counters["processTimesRealTime"] = played.songSeconds / played.processSeconds;
    state.counters["peakMB"] = static_cast<double>(played.peakKilobytes) / 1024.0;
    state.counters["hits"] = played.end.value("hits", 0);
    state.counters["misses"] = played.end.value("misses", 0);
}

// The song ids of the catalogue, from its table's source.
std::vector<int> CatalogueSongs() {
    std::ifstream table(fs::path(LUMATREK_SOURCE_DIR) / "content" / "tables" / "song.csv");
    std::vector<int> ids;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line))
        if (!line.empty()) ids.push_back(std::stoi(line.substr(0, line.find(','))));
    return ids;
}

// Every song of the catalogue, played to its result by the bot.
const bool catalogueRegistered = [] {
    for (const int id : CatalogueSongs()) {
        benchmark::RegisterBenchmark(("WholeCatalogueSongByTheBot/" + std::to_string(id)).c_str(),
                                     [id](benchmark::State& state) {
                                         for (auto _ : state) Report(state, PlayHeadless(id, {}));
                                     })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// A 180-second level (a catalogue level repeated), played to its result by the bot; the song's audio ends
// before the level does.
void WholeThreeMinuteSongByTheBot(benchmark::State& state) {
    const fs::path built = runbench::BuildFolder() / "data" / "Resources";
    std::ifstream in(built / "Configs" / "SongConfig.json");
    nlohmann::json levels = nlohmann::json::parse(in);
    const testsupport::ScratchFolder resources;
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "Configs")
            fs::create_directory_symlink(entry.path(), resources.Path() / entry.path().filename());
    }
    fs::create_directories(resources.Path() / "Configs");
    for (const char* name : {"PoolConfig.json", "PanelConfig.json"})
        fs::create_symlink(built / "Configs" / name, resources.Path() / "Configs" / name);
    for (nlohmann::json& level : levels["songConfigArr"]) {
        if (level["SongID"] != 1081) continue;
        const nlohmann::json original = level["ConfigArr"];
        const double length = original.back()["time"].get<double>() + 0.5;
        nlohmann::json longer = nlohmann::json::array();
        for (int copy = 0, full = 0; full == 0; ++copy) {
            for (nlohmann::json event : original) {
                event["time"] = event["time"].get<double>() + copy * length;
                if (event["time"].get<double>() > 180.0) {
                    full = 1;
                    break;
                }
                event["id"] = static_cast<int>(longer.size()) + 1;
                longer.push_back(event);
            }
        }
        longer.back()["time"] = 180.0;
        level["ConfigArr"] = longer;
    }
    testsupport::WriteFile(resources.Path() / "Configs" / "SongConfig.json", levels.dump());
    for (auto _ : state)
        Report(state, PlayHeadless(1081, {"--set", "paths.resources=" + resources.Path().string()}));
}
BENCHMARK(WholeThreeMinuteSongByTheBot)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
