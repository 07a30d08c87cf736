// Runs the built game headless with a driver script, as automation would, and collects its JSON answers.
#pragma once

#include <gtest/gtest.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace testsupport {

struct GameRun {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;
};

// `options` are added to the command line; without "--data" a fresh scratch data folder is used.
inline GameRun RunGame(const std::string& script, const std::string& options = "") {
    const ScratchFolder folder;
    const std::filesystem::path scriptFile = folder.Path() / "script.txt";
    std::ofstream(scriptFile) << script;
    std::string command =
        std::string(LUMATREK_EXE) + " --headless --script " + scriptFile.string() + " " + options;
    if (options.find("--data") == std::string::npos)
        command += " --data " + (folder.Path() / "data").string();
    // In a sanitizer build a drawing game checks memory errors but not leaks: at exit LeakSanitizer's tracer
    // cannot always stop the software GL driver's threads, and then fails the run itself.
    if (options.find("--render") != std::string::npos)
        command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0\" " + command;
    const CommandRun ran = RunCommand(command + " 2>/dev/null");
    GameRun run{ran.exitCode, {}};
    std::istringstream lines(ran.output);
    std::string line;
    // A last line without its line feed is a cut-off answer, not one to parse.
    while (std::getline(lines, line) && !lines.eof())
        run.answers.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

// The answers of every `command` line of the script, in order.
inline std::vector<nlohmann::json> AnswersOf(const GameRun& run, const std::string& command) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& answer : run.answers)
        if (answer.value("command", "") == command) found.push_back(answer);
    return found;
}

// A failed command ends the script early with a non-zero exit; its answer says why.
inline void ExpectFinished(const GameRun& run) {
    ASSERT_EQ(run.exitCode, 0) << (run.answers.empty() ? "no answer" : run.answers.back().dump());
}

}  // namespace testsupport
