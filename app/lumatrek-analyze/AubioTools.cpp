/*
 * Measures wall-clock time around two child processes run one after the other, so the figure
 * includes starting them as well as their work. Each child must exit with status 0 for the time to
 * count.
 */
#include "app/lumatrek-analyze/AubioTools.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

extern char** environ;

namespace lumatrek {

namespace {

// Runs `tool -i song` with its output and errors sent to /dev/null; false when it cannot start or fails.
bool RunQuietly(const char* tool, const std::string& song) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The argument array takes pointers to writable characters, so the words are copied into
    // strings that live until the spawn call returns.
    std::string name = tool;
    std::string option = "-i";
    std::string path = song;
    char* arguments[] = {name.data(), option.data(), path.data(), nullptr};
    pid_t child = 0;
    const int started = posix_spawnp(&child, tool, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    // A tool killed by a signal counts as failed. So does one that could not be executed but was
    // reported as started, which exits with 127.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<double> TimeAubioTools(const std::filesystem::path& song) {
    const auto start = std::chrono::steady_clock::now();
    // If the first tool fails, the second is not started.
    if (!RunQuietly("aubioonset", song.string()) || !RunQuietly("aubiotrack", song.string()))
        return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace lumatrek
