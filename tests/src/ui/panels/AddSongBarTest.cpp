/*
 * Checks that text typed or pasted as a file path is trimmed, unquoted, decoded from a file URL or
 * expanded from the home folder, with HOME set to a known folder for the length of the test.
 */
#include "src/ui/panels/AddSongBar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets the home folder for one test and puts the old one back after it.
class HomeFolder {
public:
    explicit HomeFolder(const char* path) {
        // The value is copied because setenv may invalidate the pointer from getenv. An unset HOME
        // leaves saved without a value, which the destructor treats differently from an empty
        // string.
        if (const char* old = std::getenv("HOME"); old != nullptr) saved = old;
        ::setenv("HOME", path, 1);
    }
    ~HomeFolder() {
        if (saved) {
            ::setenv("HOME", saved->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    std::optional<std::string> saved;
};

TEST(TypedPathTest, PastedAndQuotedPathsBecomeThePathOfTheFile) {
    const HomeFolder home("/home/player");
    struct Case {
        const char* typed;
        const char* path;
    };
    // Near misses stay as typed: an unpaired quote, a percent sign without two hex digits, and a
    // tilde that is not at the start.
    const std::vector<Case> cases = {
        {"/music/song.mp3", "/music/song.mp3"},
        {"  /music/song.mp3 \t", "/music/song.mp3"},
        {"\"/music/my song.mp3\"", "/music/my song.mp3"},
        {"'/music/my song.mp3'", "/music/my song.mp3"},
        {"\"/music/half quoted.mp3", "\"/music/half quoted.mp3"},
        {"file:///music/my%20song%E6%AD%8C.mp3", "/music/my song歌.mp3"},
        {"file:///music/100%.mp3", "/music/100%.mp3"},
        {"~/Music/song.mp3", "/home/player/Music/song.mp3"},
        {"/music/~/song.mp3", "/music/~/song.mp3"},
        {"   ", ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(lumatrek::TypedPath(each.typed).string(), each.path) << each.typed;
    }
}

}  // namespace
