// The built game headless with its driver on standard input, kept running between commands, so that a test
// can act from outside (another process on the same data folder) while the game runs, then ask it again.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

class DriverSession {
public:
    // `arguments` follow "--headless --driver".
    explicit DriverSession(const std::vector<std::string>& arguments) {
        int in[2];
        int out[2];
        if (::pipe(in) != 0) return;
        if (::pipe(out) != 0) {
            ::close(in[0]);
            ::close(in[1]);
            return;
        }
        child = ::fork();
        if (child == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            // The log stays out of the test's output, as the scripted runs keep it.
            if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) ::dup2(quiet, STDERR_FILENO);
            for (const int end : {in[0], in[1], out[0], out[1]}) ::close(end);
            std::vector<std::string> words{LUMATREK_EXE, "--headless", "--driver"};
            words.insert(words.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            ::execv(LUMATREK_EXE, argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        commands = ::fdopen(in[1], "w");
        answers = ::fdopen(out[0], "r");
    }
    ~DriverSession() {
        if (commands != nullptr) std::fclose(commands);
        if (answers != nullptr) std::fclose(answers);
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // The answer to `command`; a discarded value when the game has gone.
    nlohmann::json Send(const std::string& command) {
        if (commands == nullptr || answers == nullptr)
            return nlohmann::json(nlohmann::json::value_t::discarded);
        std::fputs((command + "\n").c_str(), commands);
        std::fflush(commands);
        std::string line;
        for (int c = std::fgetc(answers); c != EOF && c != '\n'; c = std::fgetc(answers))
            line += static_cast<char>(c);
        return nlohmann::json::parse(line, nullptr, false);
    }

    // Ends the run with "quit"; the game's exit code.
    int Quit() {
        Send("quit");
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, 0);
        child = -1;
        return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t child = -1;
    FILE* commands = nullptr;
    FILE* answers = nullptr;
};

}  // namespace testsupport
