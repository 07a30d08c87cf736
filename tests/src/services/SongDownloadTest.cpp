/*
 * Runs song requests against a local HTTPS server that has its own certificate authority, and
 * checks the callbacks, the cache folder and the error log. A request starts in DownLoadSong,
 * moves forward on frame ticks and ends with a clip or a failure text, unless it is disposed, when
 * it ends in silence. The asset manager and the configuration are shared instances, so the fixture
 * resets them before its settings point the game at the server. The fixture's lists collect what
 * the callbacks deliver, and the cases read them after enough ticks.
 */
#include "src/services/SongDownload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/net/TestHttpsServer.h"
#include "src/config/ConfigData.h"
#include "src/config/ConfigManager.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/ui/framework/PanelFixture.h"
#include "support/Files.h"
#include "support/TestMp3.h"

namespace {

using lumatrek::AssetBundleManager;
using testsupport::WriteFile;

// A quarter of a second at 44100 Hz, which keeps encoding and transfer short. It is no multiple of
// the 1152 samples in an MP3 frame (about 9.6 frames), so an exact frame count in the clip shows
// that the padding has been cut off.
constexpr int songFrames = 11025;

// The game's first scene, started with the built tables (copied in by the panel fixture), so that the song
// table decides which songs are built in.
class SongDownloadTest : public testsupport::PanelFixture {
protected:
    SongDownloadTest() {
        std::filesystem::create_directories(www / "lumatrek");
        std::filesystem::create_directories(streaming / "Song");
        // Drops results and requests that an earlier case left in the shared manager.
        manager.Dispose();
        // The frame step joins the dispatcher of this test's engine, once.
        const lumatrek::CallBack step = lumatrek::CallBack::Of<&AssetBundleManager::OnUpdaten>(&manager);
        // Removing first means that the step is registered once, however many cases have run; a
        // second registration would advance each request twice per tick.
        lumatrek::MonoUpdateManager::RemoveUpdate(step);
        lumatrek::MonoUpdateManager::RegisterUpdate(step);
        // Tables cached by an earlier case of this process are not the built ones.
        lumatrek::ConfigManager::Instance().Dispose();
        lumatrek::ConfigData::Instance().RequestTables();
        // The tables arrive over frame ticks, and the song table has to be there before a case
        // asks for a song.
        TickUntil([] { return lumatrek::ConfigData::Instance().AllTablesArrived(); });
        EXPECT_TRUE(lumatrek::ConfigData::Instance().AllTablesArrived());
        // Makes the client accept certificates signed by the test's own authority.
        engine.GetSettings().Set("net.extraCaFile", authority.CaFile().string());
        engine.GetSettings().Set("song.serverBaseAddress", server.Base());
        // Catches tips shown by any code, so a case can prove that a failure reaches the caller
        // and is not shown a second time on the way.
        lumatrek::MessageManager::AddListener<std::string>(
            "OnHandleTipMessage", [this](const std::string& text) { tips.push_back(text); });
    }

    [[nodiscard]] static std::string Read(const std::filesystem::path& file) {
        // Binary mode keeps the bytes as they are. A missing file reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Frame ticks until `done` holds; the bound only keeps a broken transfer from hanging the test.
    void TickUntil(const std::function<bool()>& done) {
        // The condition is tested before each tick, so nothing runs if it already holds. With 1 ms
        // of sleep per round the bound is at least 10 s, and the sleep leaves the transfer time to
        // proceed between ticks.
        for (int i = 0; i < 10000 && !done(); ++i) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Only starts the request and adds whatever comes back to the lists. A song the manager
    // already holds is answered inside this call.
    void RequestSong(int32_t songId) {
        lumatrek::SongDownload::DownLoadSong(
            songId, [this](const std::shared_ptr<engine::AudioClip>& clip) { clips.push_back(clip); },
            [this](float value) { progress.push_back(value); },
            [this](const std::string& text) { failures.push_back(text); });
    }
    void RunSong(int32_t songId) {
        RequestSong(songId);
        // Waits for the first entry in either list, so an entry left from an earlier request ends
        // the wait at once. Clear the lists before a further request that needs the full wait.
        TickUntil([this] { return !clips.empty() || !failures.empty(); });
        Tick(3);
    }
    [[nodiscard]] std::vector<std::string> CacheFiles() const {
        std::vector<std::string> names;
        // The folder may not exist before a first download, and the iterator would throw then. The
        // names are not sorted, which is enough for lists of at most one file.
        if (!std::filesystem::exists(cache)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(cache))
            names.push_back(entry.path().filename());
        return names;
    }

    // Members are built in this order: the server needs the folder and the authority, so both are
    // declared before it, and on the way out the server goes first.
    AssetBundleManager& manager = AssetBundleManager::Instance();
    std::filesystem::path www = data.Path() / "www";
    std::filesystem::path streaming = data.Path() / "streaming";
    std::filesystem::path cache = data.Path() / "persistent" / "Song";
    testsupport::TestAuthority authority{data.Path() / "ca", "Lumatrek Test CA"};
    testsupport::TestHttpsServer server{www, authority};
    std::string song = testsupport::EncodeMp3(testsupport::SineFrames(songFrames, 2, 44100), 2, 44100);
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::vector<float> progress;
    std::vector<std::string> failures;
    std::vector<std::string> tips;
};

TEST_F(SongDownloadTest, ASongIsDownloadedOnceThenReadFromTheCacheAlsoAfterARestart) {
    ASSERT_TRUE(authority.Ok() && server.Ok());
    WriteFile(www / "lumatrek" / "1083.mp3", song);
    // Half a song from a run killed mid-write; no process has an id that high.
    WriteFile(cache / ".1084.mp3.tmp.2147483647.0", song.substr(0, 100));
    RunSong(1083);
    ASSERT_EQ(clips.size(), 1u) << (failures.empty() ? "" : failures[0]);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(clips[0]->FrameCount(), static_cast<size_t>(songFrames));
    EXPECT_EQ(clips[0]->Channels(), 2);
    // The half-written file of 1084 is gone as well, although the request was for another song.
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"1083.mp3"});
    EXPECT_EQ(Read(cache / "1083.mp3"), song);
    EXPECT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(manager.IsCached("file://" + (cache / "1083.mp3").string()));
    EXPECT_EQ(manager.RunningCount(), 0u);

    // The server no longer has it: the cache answers, at once from the shared result, and after a
    // restart from the file.
    std::filesystem::remove(www / "lumatrek" / "1083.mp3");
    RequestSong(1083);
    // No tick lies between the request and this check, so the clip came inside the call. It is the
    // very same object and not a second decode.
    EXPECT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1], clips[0]);
    manager.Dispose();
    // The list already holds two clips, so the wait in RunSong ends at once and the file has to be
    // delivered by the end of its three further ticks.
    RunSong(1083);
    ASSERT_EQ(clips.size(), 3u);
    // The first clip is still held by the list, so a different pointer really means a new object.
    EXPECT_NE(clips[2], clips[0]);
    EXPECT_EQ(clips[2]->FrameCount(), static_cast<size_t>(songFrames));
    EXPECT_TRUE(failures.empty());
}

TEST_F(SongDownloadTest, ABuiltInSongIsNeverDownloaded) {
    WriteFile(streaming / "Song" / "1081.mp3", song);
    // No server of this test listens at this address, so a clip can only have come from the
    // streaming folder.
    engine.GetSettings().Set("song.serverBaseAddress", "https://127.0.0.1:1");
    RunSong(1081);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(SongDownloadTest, TheSongTableNotAStreamingFileDecidesWhetherASongIsBuiltIn) {
    ASSERT_TRUE(server.Ok());
    // These bytes are no MP3. If the mere presence of the file made the song built in, the request
    // would end without a clip.
    WriteFile(streaming / "Song" / "1091.mp3", std::string(4000, 'x'));
    WriteFile(www / "lumatrek" / "1091.mp3", song);
    RunSong(1091);
    ASSERT_EQ(clips.size(), 1u) << (failures.empty() ? "" : failures[0]);
    EXPECT_EQ(clips[0]->FrameCount(), static_cast<size_t>(songFrames));
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"1091.mp3"});
}

TEST_F(SongDownloadTest, AFailedDownloadTellsThePlayersTextOnceLogsTheReasonAndLeavesNoCache) {
    ASSERT_TRUE(server.Ok());
    // This authority is not the one named in the settings, so its server is refused although it
    // offers the same folder and the same song.
    testsupport::TestAuthority stranger{data.Path() / "stranger", "Unknown CA"};
    testsupport::TestHttpsServer untrusted{www, stranger};
    ASSERT_TRUE(untrusted.Ok());
    WriteFile(www / "lumatrek" / "1086.mp3", song);
    const struct {
        const char* what;
        std::string base;
        int sizeLimit;       // 0: the default
        std::string reason;  // a part of the logged reason
    } cases[] = {
        {"not on the server", server.Base() + "/missing", 0, "HTTP 404"},
        {"connection cut in the middle", server.Base() + "/cut/100000", 0, ""},
        {"server certificate not trusted", untrusted.Base(), 0, "certificate"},
        {"larger than the set limit", server.Base(), 1000, "larger than the limit of 1000 bytes"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // RunSong stops waiting once a failure is listed, so the failure of the previous case has
        // to go first.
        failures.clear();
        capture.errors.clear();
        engine.GetSettings().Set("song.serverBaseAddress", each.base);
        // Set in each round, so the small limit of one case cannot carry over into another.
        engine.GetSettings().Set("net.maxDownloadBytes", each.sizeLimit);
        RunSong(1086);
        // A few more ticks after the failure, so that a second report would show up in the checks
        // below.
        Tick(5);
        EXPECT_EQ(failures, std::vector<std::string>{lumatrek::ConfigData::Instance().GetLanguage(
                                lumatrek::SongDownload::NetworkFailureTip)});
        EXPECT_TRUE(tips.empty()) << "the caller shows the tip, once";
        EXPECT_TRUE(clips.empty());
        EXPECT_TRUE(CacheFiles().empty());
        EXPECT_EQ(manager.RunningCount(), 0u);
        ASSERT_EQ(capture.errors.size(), 1u);
        EXPECT_NE(capture.errors[0].find(each.reason), std::string::npos) << capture.errors[0];
    }
}

TEST_F(SongDownloadTest, ADamagedCachedSongIsDownloadedOnceMoreThenTheFailureIsReported) {
    ASSERT_TRUE(server.Ok());
    // A damaged file under the right name: the cache answers first, decoding fails, and the file
    // is then replaced by the server's copy.
    WriteFile(cache / "1088.mp3", std::string(4000, 'x'));
    WriteFile(www / "lumatrek" / "1088.mp3", song);
    RunSong(1088);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(Read(cache / "1088.mp3"), song);

    // The server's copy is damaged too: one more download, then the failure, and no damaged file kept.
    WriteFile(cache / "1089.mp3", std::string(4000, 'x'));
    WriteFile(www / "lumatrek" / "1089.mp3", std::string(3000, 'y'));
    // Without this the clip of 1088 would end the wait for 1089 at once.
    clips.clear();
    RunSong(1089);
    // Room for a further download or a second report, neither of which may come.
    Tick(30);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0],
              lumatrek::ConfigData::Instance().GetLanguage(lumatrek::SongDownload::SongFailureTip));
    // The player gets a general text from the language table, while the log names the song.
    EXPECT_EQ(capture.errors.back(), "the song file is damaged: 1089");
    EXPECT_TRUE(clips.empty());
    EXPECT_FALSE(std::filesystem::exists(cache / "1089.mp3"));
    EXPECT_EQ(manager.RunningCount(), 0u);
}

TEST_F(SongDownloadTest, DisposedRequestsTellNobody) {
    ASSERT_TRUE(server.Ok());
    WriteFile(www / "lumatrek" / "1085.mp3", song);
    RequestSong(1085);
    // One tick sets the request going, so that it is dropped while running.
    Tick();
    manager.DisposeDownRequest();
    // The count is zero as soon as the call returns, without another tick.
    EXPECT_EQ(manager.RunningCount(), 0u);
    // Leaves time for data already on its way; it must neither reach the callbacks nor be written
    // to the cache.
    Tick(50);
    EXPECT_TRUE(clips.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(CacheFiles().empty());
}

// The tick walks the requests it started with: one that a listener disposes meanwhile must stay silent.
TEST_F(SongDownloadTest, RequestsDisposedByAListenerDuringATickTellNobody) {
    ASSERT_TRUE(server.Ok());
    WriteFile(www / "lumatrek" / "1085.mp3", song);
    WriteFile(streaming / "Configs" / "Quick.bytes", "quick");
    // Both ways of dropping requests are tried from inside a callback, while the manager is still
    // in the middle of its tick.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"running requests dropped", [this] { manager.DisposeDownRequest(); }},
        {"whole manager disposed", [this] { manager.Dispose(); }},
    };
    for (const auto& [name, dispose] : cases) {
        SCOPED_TRACE(name);
        // Only tips and log are cleared; the clips and failures were checked to be empty at the
        // end of the round before.
        tips.clear();
        capture.Clear();
        RequestSong(1085);
        // Started later, so the tick reaches it first; it finishes at once and its listener disposes.
        manager.DownLoadAsset<std::vector<uint8_t>>((streaming / "Configs" / "Quick.bytes").string(),
                                                    [&dispose](const std::vector<uint8_t>&) { dispose(); },
                                                    {}, {});
        // The first of these ticks holds the disposal, and the others would bring out a late
        // answer from the dropped song request. The callback refers to the loop's own entry, so
        // the ticks have to run inside the loop.
        Tick(50);
        EXPECT_TRUE(clips.empty());
        EXPECT_TRUE(failures.empty()) << failures.front();
        EXPECT_TRUE(tips.empty());
        EXPECT_TRUE(capture.errors.empty()) << capture.errors.front();
        EXPECT_EQ(manager.RunningCount(), 0u);
        EXPECT_TRUE(CacheFiles().empty());
    }
}

}  // namespace
