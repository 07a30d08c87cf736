#include "src/ui/panels/AddSongBar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(TypedPathTest, PastedAndQuotedPathsBecomeThePathOfTheFile) {
    ASSERT_EQ(::setenv("HOME", "/home/player", 1), 0);
    struct Case {
        const char* typed;
        const char* path;
    };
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
