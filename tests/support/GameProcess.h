// Runs the built game headless with a driver script, as automation would, and collects its JSON answers.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
    command += " 2>/dev/null";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        line += buffer;
        if (line.back() != '\n') continue;
        run.answers.push_back(nlohmann::json::parse(line, nullptr, false));
        line.clear();
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
