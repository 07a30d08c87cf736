/*
 * Builds the addresses of the privacy and store pages and hands a page to the desktop's browser
 * through xdg-open. OpenPage checks the address first, then whether the settings and the desktop
 * allow opening, and only then starts a child process. Where opening is not possible, the address
 * goes to the log instead. The ids of started children are kept in one list until a later opening
 * collects them.
 */
#include "src/core/ExternalPages.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/Engine.h"

// POSIX leaves this declaration to the program; Spawn passes it on so that the opener inherits the
// display variables.
extern char** environ;

namespace lumatrek {

namespace {

constexpr std::string_view privacyPath = "/privacy/privacy_kmrt.html";
constexpr std::string_view opener = "xdg-open";

bool IsWebAddress(const std::string& url) {
    const bool scheme = url.starts_with("https://") || url.starts_with("http://");
    const bool plain = std::all_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the comparison; as
        // unsigned they pass, and only spaces, control characters and DEL are refused.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F;
    });
    return scheme && plain && url.find("://") + 3 < url.size();
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

bool OpenerInstalled() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view folders(path);
    // Takes one folder per turn: "/usr/bin:/bin" has its colon at 8, so the first folder is
    // "/usr/bin" and dropping 9 characters leaves "/bin".
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        std::error_code problem;
        const std::filesystem::path candidate = std::filesystem::path(folder) / opener;
        if (!folder.empty() && std::filesystem::is_regular_file(candidate, problem) &&
            access(candidate.c_str(), X_OK) == 0)
            return true;
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return false;
}

// Openers hand the page over and exit; the finished ones are collected on the next opening.
std::vector<pid_t>& Started() {
    static std::vector<pid_t> started;
    return started;
}

void CollectFinished() {
    // WNOHANG makes waitpid return 0 for a child still running, which stays listed; a finished
    // child, or one that can no longer be waited for, is dropped. Uncollected children would
    // remain as zombies.
    std::erase_if(Started(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool Spawn(const std::string& url) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null",
                                         stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    std::string program(opener);
    std::string address = url;
    // The address is a single argument and no shell is involved, so characters such as & and ?
    // reach the opener unchanged.
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // Returns an error number instead of setting errno. Success means that the opener was started,
    // not that the page has appeared.
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return false;
    Started().push_back(pid);
    return true;
}

}  // namespace

std::string PrivacyPageUrl() {
    return engine::Engine::Current().GetSettings().GetString("pages.privacyHost",
                                                             "https://www.lumatrek.example") +
           std::string(privacyPath);
}

std::string StorePageUrl() {
    return engine::Engine::Current().GetSettings().GetString("pages.storePage",
                                                             "https://store.lumatrek.example/app/lumatrek");
}

void OpenPage(const std::string& url) {
    engine::Engine& current = engine::Engine::Current();
    engine::Log& log = current.GetLog();
    if (!IsWebAddress(url)) {
        log.Error("the page address is not a web address" + url);
        return;
    }
    CollectFinished();
    const bool allowed = current.GetSettings().GetBool("pages.openInBrowser", true);
    if (!allowed || !HasDisplay() || !OpenerInstalled()) {
        log.Info("the page is not opened here, its address: " + url);
        return;
    }
    if (!Spawn(url)) {
        log.Error("the page cannot be opened with xdg-open" + url);
        return;
    }
    log.Info("opening the page " + url);
}

}  // namespace lumatrek
