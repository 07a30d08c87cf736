// The automation driver: reads commands one per line (a script file or standard input), runs the game in
// fixed frame ticks between them, and answers each command with one JSON line. The first failed command
// ends the run with a non-zero exit code.
//
// Built-in commands: step N (N frame ticks), wait SECONDS (ticks until that much game time has passed),
// dump [PATH] (the scene, or the subtree at PATH), log (log lines since the last call), quit. When the
// game itself asks to end, the command under way stops ticking, says "quit": true, and the run ends there.
// Blank lines and lines starting with "#" are skipped. Other layers add commands with Register. A line
// longer than maxLineBytes, or input beyond the caller's bound, fails the run like a failed command.
// Answers are always valid JSON: text that is not UTF-8 (in a command, a name, a log line) is shown with
// replacement characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Result.h"
#include "engine/driver/DriverArguments.h"
#include "engine/log/Log.h"

namespace engine {

class Engine;
class FrameLoop;

class ScriptDriver {
public:
    // The fields of the command's answer, or the failure that fails it.
    using Answer = Result<nlohmann::json>;
    using Handler = std::function<Answer(const std::vector<std::string>& arguments)>;

    // No command comes near this; input without line feeds (a device, a binary file) stops here instead
    // of filling the memory.
    static constexpr size_t maxLineBytes = 64 * 1024;
    // The bound a script file gets: far beyond any script written by hand or by a tool.
    static constexpr uintmax_t maxScriptBytes = 16 * 1024 * 1024;

    // Runs its frame ticks through `loop`, in its fixed ticks.
    explicit ScriptDriver(FrameLoop& loop);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    void Register(const std::string& name, Handler handler);
    // Runs every command of `in`, answering on `out`, reading at most `mostBytes`; returns the process exit
    // code.
    [[nodiscard]] int Run(std::istream& in, std::ostream& out,
                          uintmax_t mostBytes = std::numeric_limits<uintmax_t>::max());
    // One frame tick of the loop's fixed length.
    void Step();
    // The game asked to end: commands that tick stop early and no further command runs.
    [[nodiscard]] bool GameQuits() const;
    [[nodiscard]] double FrameSeconds() const;
    [[nodiscard]] FrameLoop& Loop() { return loop; }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    // The answer of the command in `words`, the first being its name.
    [[nodiscard]] Answer Perform(const std::vector<std::string>& words);

    FrameLoop& loop;
    Engine& engine;
    std::map<std::string, Handler, std::less<>> handlers;
    std::vector<Line> captured;
    int logListener = 0;
    bool quitting = false;
};

}  // namespace engine
