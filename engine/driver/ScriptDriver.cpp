/*
 * Runs text commands against the game through a table of named handlers. Run reads a line, splits
 * it into words, lets Perform find and call the handler, and writes the result as one JSON line
 * before reading the next. The constructor fills the table with the built-in commands and starts
 * collecting log lines, which the "log" command hands out. Handlers never write output themselves:
 * they return fields or a failure, and Run decides whether to go on. Two things end the run early
 * without an error: the driver's own quitting flag and the game's quit request.
 */
#include "engine/driver/ScriptDriver.h"

#include <iostream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/driver/SceneDump.h"
#include "engine/loop/FrameLoop.h"

namespace engine {

namespace {

// Splits at whitespace, so the carriage return of a CRLF line disappears, and an argument cannot
// contain a space, as there is no quoting.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

enum class LineRead { Line, End, TooLong, TooMuch, Broken };

// The next line without its line feed, never holding more than maxLineBytes of it nor reading past
// `mostBytes` in all.
LineRead ReadLine(std::istream& in, std::string& line, uintmax_t& bytesRead, uintmax_t mostBytes) {
    line.clear();
    for (char c = 0; in.get(c);) {
        // Line feeds count too, and bytesRead carries over from line to line. Input of exactly
        // mostBytes still passes; the byte after it fails.
        if (++bytesRead > mostBytes) return LineRead::TooMuch;
        if (c == '\n') return LineRead::Line;
        // The line feed is tested first, so a line of exactly maxLineBytes is accepted when its
        // line feed follows.
        if (line.size() == ScriptDriver::maxLineBytes) return LineRead::TooLong;
        line.push_back(c);
    }
    if (in.bad()) return LineRead::Broken;
    // A last line without a line feed still counts as a line. A blank line in the middle has
    // already returned Line above, so only real end of input gives End.
    return line.empty() ? LineRead::End : LineRead::Line;
}

// One answer line; text that is not UTF-8 is shown with replacement characters rather than stopping the run.
void WriteAnswer(std::ostream& out, const nlohmann::json& answer) {
    // An indent of -1 keeps the JSON on one line, and endl flushes it, so a program driving the
    // game through a pipe sees the answer before it sends the next command.
    out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

}  // namespace

ScriptDriver::ScriptDriver(FrameLoop& loop) : loop(loop), engine(loop.GetEngine()) {
    // Listening starts with construction, so lines logged before the first command are also kept.
    // They pile up until "log" takes them.
    logListener = engine.GetLog().AddListener([this](LogLevel level, std::string_view text) {
        captured.push_back({level, std::string(text)});
    });

    Register("step", [this](const std::vector<std::string>& arguments) -> Answer {
        if (Result<void> fits = ExpectArguments(arguments, 1, 1, "step N"); !fits)
            return Failure(fits.Error());
        const Result<int> count = ParseIntArgument(arguments[0], "the number of frame ticks");
        if (!count) return Failure(count.Error());
        if (count.Value() < 0) return Failure("the number of frame ticks must not be negative");
        // The limit depends on the tick length: at 0.02 seconds a tick, a day is about 4320000
        // ticks. It is checked before the first tick, so a refused count leaves the game
        // untouched.
        if (const auto most = static_cast<int>(maxRunSeconds / FrameSeconds()); count.Value() > most) {
            return Failure("the number of frame ticks must be at most a day's, " + std::to_string(most));
        }
        // The quit request is checked before each tick, so the count may not be reached; the
        // answer gives the clock's frame count, not the ticks asked for.
        for (int i = 0; i < count.Value() && !GameQuits(); ++i) Step();
        return nlohmann::json{{"frame", this->engine.GetClock().FrameCount()}};
    });
    Register("wait", [this](const std::vector<std::string>& arguments) -> Answer {
        if (Result<void> fits = ExpectArguments(arguments, 1, 1, "wait SECONDS"); !fits)
            return Failure(fits.Error());
        const Result<double> wanted = ParseSecondsArgument(arguments[0], "the seconds to wait");
        if (!wanted) return Failure(wanted.Error());
        const double seconds = wanted.Value();
        const Clock& clock = this->engine.GetClock();
        // Game time stands still while the time scale is 0 (a splash advert sets it): such frames count
        // with their real length, so the wait always ends.
        double waited = 0.0;
        // The small slack absorbs rounding in the sum: ten ticks of 0.1 can add up to just under
        // 1.0, and without it an eleventh would run. Waiting 0 seconds runs no tick.
        while (waited + 1e-6 < seconds && !GameQuits()) {
            Step();
            waited += clock.FrameDelta() > 0.0f ? clock.FrameDelta() : clock.RealFrameDelta();
        }
        return nlohmann::json{{"frame", clock.FrameCount()}, {"time", clock.GameTime()}};
    });
    Register("dump", [this](const std::vector<std::string>& arguments) -> Answer {
        if (Result<void> fits = ExpectArguments(arguments, 0, 1, "dump [PATH]"); !fits)
            return Failure(fits.Error());
        Scene& scene = this->engine.GetScene();
        if (arguments.empty()) {
            nlohmann::json roots = nlohmann::json::array();
            for (SceneObject* object : scene.TopLevel()) roots.push_back(DumpSubtree(*object));
            return nlohmann::json{{"objects", std::move(roots)}};
        }
        // Find's result is tested because a mistyped path must fail the command and not be
        // dereferenced.
        SceneObject* object = scene.Find(arguments[0]);
        if (object == nullptr) return Failure("no object at " + arguments[0]);
        return nlohmann::json{{"object", DumpSubtree(*object)}};
    });
    Register("log", [this](const std::vector<std::string>& arguments) -> Answer {
        if (Result<void> fits = ExpectArguments(arguments, 0, 0, "log"); !fits) return Failure(fits.Error());
        nlohmann::json lines = nlohmann::json::array();
        for (const Line& line : captured)
            lines.push_back({{"level", LogLevelName(line.level)}, {"text", line.text}});
        // Clearing after the copy makes each call report only the lines since the one before.
        captured.clear();
        return nlohmann::json{{"lines", std::move(lines)}};
    });
    Register("quit", [this](const std::vector<std::string>& arguments) -> Answer {
        if (Result<void> fits = ExpectArguments(arguments, 0, 0, "quit"); !fits) return Failure(fits.Error());
        // Only sets a flag, so this command still gets its answer; Run then stops at its loop
        // condition. The flag is never reset, so a later Run on the same driver returns 0 without
        // reading anything.
        quitting = true;
        return nlohmann::json::object();
    });
}

ScriptDriver::~ScriptDriver() {
    // The listener holds a pointer to this driver, so it must be gone from the log before the
    // driver is.
    engine.GetLog().RemoveListener(logListener);
}

void ScriptDriver::Register(const std::string& name, Handler handler) {
    // Registering a name again replaces its handler, built-in commands included.
    handlers[name] = std::move(handler);
}

bool ScriptDriver::GameQuits() const {
    return engine.App().QuitRequested();
}

void ScriptDriver::Step() {
    loop.Step();
}

double ScriptDriver::FrameSeconds() const {
    return loop.FixedTickSeconds();
}

ScriptDriver::Answer ScriptDriver::Perform(const std::vector<std::string>& words) {
    // The words must not be empty; Run skips blank lines before it calls this.
    const auto handler = handlers.find(words[0]);
    if (handler == handlers.end()) return Failure("unknown command " + words[0]);
    // Commands refuse through their result; an exception is a fault met on the way, and it gets an error
    // answer too rather than ending the process.
    try {
        return handler->second({words.begin() + 1, words.end()});
    } catch (const std::exception& fault) {
        return Failure(fault.what());
    }
}

int ScriptDriver::Run(std::istream& in, std::ostream& out, uintmax_t mostBytes) {
    std::string line;
    int lineNumber = 0;
    uintmax_t bytesRead = 0;
    while (!quitting && !GameQuits()) {
        const LineRead read = ReadLine(in, line, bytesRead, mostBytes);
        if (read == LineRead::End) break;
        // Blank and comment lines are counted as well, so the number matches the line in the
        // script file.
        ++lineNumber;
        if (read != LineRead::Line) {
            const std::string error = read == LineRead::TooLong
                                          ? "line " + std::to_string(lineNumber) + " is longer than " +
                                                std::to_string(maxLineBytes) + " bytes"
                                      : read == LineRead::TooMuch
                                          ? "the commands go on past " + std::to_string(mostBytes) + " bytes"
                                          : "the commands cannot be read any further";
            // No command was read in full here, so the answer carries the line number but no
            // command name.
            WriteAnswer(out, {{"line", lineNumber}, {"ok", false}, {"error", error}});
            return 1;
        }
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        nlohmann::json answer = {{"command", words[0]}, {"line", lineNumber}};
        const Answer fields = Perform(words);
        answer["ok"] = fields.Ok();
        if (fields) {
            // Handler fields are copied over the ones already set, so a handler that returns "ok",
            // "line" or "command" would replace the driver's value.
            for (const auto& [key, value] : fields.Value().items()) answer[key] = value;
            // The game asked to end during the command (its quit question, the window closed): no command
            // after it runs.
            if (GameQuits()) answer["quit"] = true;
        } else {
            answer["error"] = fields.Error();
        }
        WriteAnswer(out, answer);
        // The failure is written before the run ends, so the last output line tells why the exit
        // code is 1.
        if (!fields) return 1;
    }
    return 0;
}

}  // namespace engine
