// The automation driver: reads commands one per line (a script file or standard input), runs the game in
// fixed frame ticks between them, and answers each command with one JSON line. The first failed command
// ends the run with a non-zero exit code.
//
// Built-in commands: step N (N frame ticks), wait SECONDS (ticks until that much game time has passed),
// dump [PATH] (the scene, or the subtree at PATH), log (log lines since the last call), quit.
// Blank lines and lines starting with "#" are skipped. Other layers add commands with Register.
// Answers are always valid JSON: text that is not UTF-8 (in a command, a name, a log line) is shown with
// replacement characters.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/driver/DriverArguments.h"
#include "engine/log/Log.h"

namespace engine {

class Engine;

class ScriptDriver {
public:
    // Returns the fields of the command's answer; throws DriverError to fail it.
    using Handler = std::function<nlohmann::json(const std::vector<std::string>& arguments)>;

    ScriptDriver(Engine& engine, int framesPerSecond);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    void Register(const std::string& name, Handler handler);
    // Runs every command of `in`, answering on `out`; returns the process exit code.
    [[nodiscard]] int Run(std::istream& in, std::ostream& out);
    // One frame tick of the driver's fixed length.
    void Step();
    [[nodiscard]] double FrameSeconds() const { return frameSeconds; }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    Engine& engine;
    double frameSeconds;
    std::map<std::string, Handler, std::less<>> handlers;
    std::vector<Line> captured;
    int logListener = 0;
    bool quitting = false;
};

}  // namespace engine
