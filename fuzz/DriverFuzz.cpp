// The driver's command lines against the running game (every command of the game's driver, the first
// scene loaded fresh for each input): any bytes give one JSON answer per command run and an exit code of
// 0 or 1. Inputs asking for more than a few seconds of frame ticks are passed over, to keep runs short.
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lumatrek/DriverExtension.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/loop/FrameLoop.h"
#include "engine/text/ParseNumber.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFiles.h"
#include "src/core/GameComponents.h"
#include "src/core/GameRoot.h"

namespace {

constexpr int fps = 90;
constexpr double longestSeconds = 3.0;

// True when a line asks for a long stretch of frame ticks.
bool TakesLong(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty()) return false;
    static const std::set<std::string, std::less<>> timed = {"step", "wait", "drag", "play", "until"};
    if (!timed.contains(words[0])) return false;
    if (words[0] == "until" && words.size() < 3) return true;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::optional<double> number = engine::ParseNumber<double>(words[i]);
        const double limit = words[0] == "step" ? longestSeconds * fps : longestSeconds;
        if (number && !(*number <= limit)) return true;
    }
    return false;
}

engine::Engine& Game() {
    static const lumatrek::GameRoot root;
    static engine::Engine engine;
    static const bool ready = [] {
        engine.GetLog().SetPrinting(false);
        engine.App().SetStreamingAssetsPath(fuzzsupport::BuiltData() / "StreamingAssets");
        engine.GetResources().SetRoot(fuzzsupport::BuiltData() / "Resources");
        engine.App().SetPersistentDataPath(fuzzsupport::Scratch().Path() / "data");
        engine.App().SetScreen({1080, 1920});
        lumatrek::RegisterGameComponents(engine.Registry());
        return true;
    }();
    static_cast<void>(ready);
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (TakesLong(line)) return 0;
    }
    engine::Engine& engine = Game();
    FUZZ_CHECK(engine.LoadScene("Scenes/Game"));
    engine::FrameLoop loop(engine, fps);
    engine::ScriptDriver driver(loop);
    lumatrek::ApplyDriverExtensions(driver, engine);
    std::istringstream in(script);
    std::ostringstream out;
    const int exitCode = driver.Run(in, out);
    FUZZ_CHECK(exitCode == 0 || exitCode == 1);
    std::istringstream answers(out.str());
    for (std::string answer; std::getline(answers, answer);) {
        FUZZ_CHECK(!nlohmann::json::parse(answer, nullptr, false).is_discarded());
    }
    return 0;
}
