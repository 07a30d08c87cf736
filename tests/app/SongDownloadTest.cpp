// A song that must be downloaded, chosen from the result screen, on the built game: when it cannot be had,
// or the player gives up waiting for it, the song list shows and the run does not start without its music.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/TestHttpsServer.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

const std::string ResultCard = "Game/UIRoot/SecondLayer/CelebratePanel/";
const std::string Cancel = "Game/UIRoot/SecondLayer/DownLoadPanel/Dialog/CancelBtn";

// Through the loading screen into a new player's first song (1090), a moment of it, its result, and "Next":
// 1091, which is not built in.
const std::string ToNextSong =
    "until tablesReady=true 10\nstep 2\nuntil panels.LoadingPanel=false 60\nuntil panels.GamePanel=true 60\n"
    "game start\nstep 30\ngame end\nuntil panels.CelebratePanel=true 60\nwait 1.5\nclick " +
    ResultCard + "Card/NextBtn\n";
// Where the player lands, a moment later, and a try to start the run there, which must be refused (and so
// ends the script).
const std::string Landing = "until panels.SongPanel=true 60\nstep 30\nstate\ngame start\n";

TEST(SongDownloadTest, ASongThatCannotBeHadFromTheResultScreenLeadsToTheSongListAndNeverPlays) {
    const testsupport::ScratchFolder folder;
    const testsupport::TestAuthority stranger{folder.Path() / "stranger", "Unknown CA"};
    const testsupport::TestAuthority trusted{folder.Path() / "trusted", "Lumatrek Download CA"};
    const std::filesystem::path songs = std::filesystem::path(LUMATREK_BUILD_DIR) / "data" / "SongServer";
    const testsupport::TestHttpsServer untrusted{songs, stranger};
    const testsupport::TestHttpsServer stalling{songs, trusted};
    ASSERT_TRUE(untrusted.Ok() && stalling.Ok());
    const struct {
        const char* what;
        std::string options;
        std::string steps;
        bool failed;  // told with the network tip, rather than given up by the player
    } cases[] = {
        {"the server is unreachable", "--set song.serverBaseAddress=https://127.0.0.1:9", "", true},
        {"the server's certificate is not trusted", "--set song.serverBaseAddress=" + untrusted.Base(), "",
         true},
        {"the player cancels a download that hangs",
         "--set song.serverBaseAddress=" + stalling.Base() +
             "/stall --set net.extraCaFile=" + trusted.CaFile().string(),
         "until panels.DownLoadPanel=true 30\nstep 10\nclick " + Cancel + "\n", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const GameRun run = RunGame(ToNextSong + each.steps + Landing,
                                    "--set store.presetAccount=true --set ads.fill=false " + each.options);
        ASSERT_GE(run.answers.size(), 2u);
        const nlohmann::json& landed = run.answers[run.answers.size() - 2];
        ASSERT_EQ(landed.value("command", ""), "state") << run.answers.back().dump();
        EXPECT_EQ(landed["PlayingID"], 1091);
        for (const char* open : {"SongPanel", "CommonPanel"}) EXPECT_EQ(landed["panels"][open], true) << open;
        for (const char* closed : {"CelebratePanel", "DownLoadPanel", "GamePanel"})
            EXPECT_EQ(landed["panels"][closed], false) << closed;
        EXPECT_EQ(landed["tip"] == "网络连接异常!", each.failed) << landed["tip"];
        EXPECT_EQ(landed["musicPlaying"], false);
        EXPECT_EQ(landed["totalTime"], 0.0);
        EXPECT_EQ(run.exitCode, 1) << "the run cannot be started without its song";
        EXPECT_EQ(run.answers.back().value("ok", true), false) << run.answers.back().dump();
    }
}

}  // namespace
