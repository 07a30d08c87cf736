#include "engine/driver/ScriptDriver.h"

#include <iostream>
#include <optional>
#include <sstream>

#include "engine/Engine.h"
#include "engine/driver/SceneDump.h"
#include "engine/text/ParseNumber.h"

namespace engine {

namespace {

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

void ExpectArguments(const std::vector<std::string>& arguments, size_t least, size_t most,
                     const char* usage) {
    if (arguments.size() < least || arguments.size() > most)
        throw DriverError(std::string("usage: ") + usage);
}

}  // namespace

int ParseIntArgument(const std::string& text, const char* what) {
    const std::optional<int> value = ParseNumber<int>(text);
    if (!value) throw DriverError(std::string(what) + " must be a whole number, not \"" + text + "\"");
    return *value;
}

double ParseNumberArgument(const std::string& text, const char* what) {
    if (const std::optional<double> value = ParseNumber<double>(text)) return *value;
    throw DriverError(std::string(what) + " must be a number, not \"" + text + "\"");
}

ScriptDriver::ScriptDriver(Engine& engine, int framesPerSecond)
    : engine(engine), frameSeconds(1.0 / (framesPerSecond > 0 ? framesPerSecond : 90)) {
    logListener = engine.GetLog().AddListener([this](LogLevel level, std::string_view text) {
        captured.push_back({level, std::string(text)});
    });

    Register("step", [this](const std::vector<std::string>& arguments) {
        ExpectArguments(arguments, 1, 1, "step N");
        const int count = ParseIntArgument(arguments[0], "the number of frame ticks");
        if (count < 0) throw DriverError("the number of frame ticks must not be negative");
        for (int i = 0; i < count; ++i) Step();
        return nlohmann::json{{"frame", this->engine.GetClock().FrameCount()}};
    });
    Register("wait", [this](const std::vector<std::string>& arguments) {
        ExpectArguments(arguments, 1, 1, "wait SECONDS");
        const double seconds = ParseNumberArgument(arguments[0], "the seconds to wait");
        if (seconds < 0.0) throw DriverError("the seconds to wait must not be negative");
        const Clock& clock = this->engine.GetClock();
        const double until = clock.GameTime() + seconds;
        // With the time scale at 0 game time stands still: bound the wait by real time too.
        const double realLimit = clock.RealTime() + seconds + 1.0;
        while (clock.GameTime() + 1e-6 < until && clock.RealTime() < realLimit) Step();
        return nlohmann::json{{"frame", clock.FrameCount()}, {"time", clock.GameTime()}};
    });
    Register("dump", [this](const std::vector<std::string>& arguments) {
        ExpectArguments(arguments, 0, 1, "dump [PATH]");
        Scene& scene = this->engine.GetScene();
        if (arguments.empty()) {
            nlohmann::json roots = nlohmann::json::array();
            for (SceneObject* object : scene.TopLevel()) roots.push_back(DumpSubtree(*object));
            return nlohmann::json{{"objects", std::move(roots)}};
        }
        SceneObject* object = scene.Find(arguments[0]);
        if (object == nullptr) throw DriverError("no object at " + arguments[0]);
        return nlohmann::json{{"object", DumpSubtree(*object)}};
    });
    Register("log", [this](const std::vector<std::string>& arguments) {
        ExpectArguments(arguments, 0, 0, "log");
        nlohmann::json lines = nlohmann::json::array();
        for (const Line& line : captured)
            lines.push_back({{"level", LogLevelName(line.level)}, {"text", line.text}});
        captured.clear();
        return nlohmann::json{{"lines", std::move(lines)}};
    });
    Register("quit", [this](const std::vector<std::string>& arguments) {
        ExpectArguments(arguments, 0, 0, "quit");
        quitting = true;
        return nlohmann::json::object();
    });
}

ScriptDriver::~ScriptDriver() {
    engine.GetLog().RemoveListener(logListener);
}

void ScriptDriver::Register(const std::string& name, Handler handler) {
    handlers[name] = std::move(handler);
}

void ScriptDriver::Step() {
    engine.Tick(frameSeconds);
}

int ScriptDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    int lineNumber = 0;
    while (!quitting && std::getline(in, line)) {
        ++lineNumber;
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        nlohmann::json answer = {{"command", words[0]}, {"line", lineNumber}};
        const auto handler = handlers.find(words[0]);
        try {
            if (handler == handlers.end()) throw DriverError("unknown command " + words[0]);
            const nlohmann::json fields = handler->second({words.begin() + 1, words.end()});
            answer["ok"] = true;
            for (const auto& [key, value] : fields.items()) answer[key] = value;
        } catch (const DriverError& error) {
            answer["ok"] = false;
            answer["error"] = error.what();
            out << answer.dump() << std::endl;
            return 1;
        }
        out << answer.dump() << std::endl;
    }
    return 0;
}

}  // namespace engine
