/*
 * Exercises the run song, the song preview and the two effect sources through the audio manager,
 * reading the results off the engine's audio sources. Two songs exist as local MP3 files; others
 * go to a closed local port and fail. Loading finishes in callbacks, so the tests pump the asset
 * requests until a flag, an event or an empty queue tells them to go on. Engine steps are separate
 * and move playback forward.
 */
#include "src/gameplay/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "ServicesFixture.h"
#include "src/config/ConfigData.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/MessageManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/services/SongDownload.h"
#include "support/TestMp3.h"

namespace {

using lumatrek::AudioManager;

constexpr int32_t songA = 1001;
constexpr int32_t songB = 1002;
// In no table, on no server.
constexpr int32_t lostSong = 1003;

class AudioManagerTest : public gameplaytest::ServicesFixture {
protected:
    AudioManagerTest() {
        // Both songs that have a file are entered in the tables; the lost song is left out so that
        // it has to be fetched.
        LoadTables({}, {}, {songA, songB});
        // One second of mono sound at 44100 Hz, long enough for the short playback steps below to
        // stay inside the clip.
        const std::string mp3 = testsupport::EncodeMp3(testsupport::SineFrames(44100, 1, 44100), 1, 44100);
        for (const int32_t id : {songA, songB})
            testsupport::WriteFile(data.Path() / "streaming" / "Song" / (std::to_string(id) + ".mp3"), mp3);
        // A closed port on this machine: the request fails at once.
        engine.GetSettings().Set("song.serverBaseAddress", "https://127.0.0.1:9");
    }

    // Request steps until `done`; the bound only keeps a lost request from hanging the test.
    void PumpRequests(const std::function<bool()>& done) {
        // Each round sleeps at least a millisecond, so a lost request gives up after five seconds
        // or a little more.
        for (int i = 0; i < 5000 && !done(); ++i) {
            // Steps the requests directly and without an engine tick, which keeps waiting for a
            // load apart from the frames a test counts.
            lumatrek::AssetBundleManager::Instance().OnUpdaten();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void LoadSong(int32_t id) {
        bool loaded = false;
        audio.LoadAudio(id, [&](int32_t) { loaded = true; }, {});
        PumpRequests([&] { return loaded; });
        ASSERT_TRUE(loaded);
    }

    [[nodiscard]] engine::AudioSource& Source(const char* name) {
        return *Find(std::string("Game/Audio/") + name)->Get<engine::AudioSource>();
    }

    AudioManager& audio = AudioManager::Instance();
    // These references are bound before the constructor body runs, so the base fixture must
    // already have built the objects under Game/Audio.
    engine::AudioSource& runSong = Source("BGMAudio");
    engine::AudioSource& preview = Source("Audio");
    engine::AudioSource& firstEffects = Source("ClipAudio");
    engine::AudioSource& secondEffects = Source("SoundAudio");
};

TEST_F(AudioManagerTest, TheRunSongPlaysOnceAtItsPitchPausesResumesAndStops) {
    int32_t told = 0;
    audio.LoadAudio(songA, [&](int32_t id) { told = id; }, {});
    // Zero is not one of the song ids, so it can stand for an answer that has not come yet.
    PumpRequests([&] { return told != 0; });
    ASSERT_EQ(told, songA);
    EXPECT_EQ(audio.LastAudioID(), songA);
    EXPECT_EQ(runSong.Clip(), audio.LastAudioClip());

    audio.Play(1.25f);
    // At ninety frames a second this is 0.2 s, or about 0.25 s of the clip at pitch 1.25, so the
    // one-second song is still running.
    Step(18);
    EXPECT_TRUE(audio.IsAudioPlaying());
    EXPECT_FALSE(runSong.looping);
    EXPECT_FLOAT_EQ(runSong.pitch, 1.25f);
    audio.Pause();
    const float paused = audio.PlayingTime();
    EXPECT_GT(paused, 0.0f);
    Step(9);
    EXPECT_FALSE(audio.IsAudioPlaying());
    audio.Play(1.25f);
    // Playing after a pause continues from the paused position; the nine frames in between must
    // not have moved it.
    EXPECT_FLOAT_EQ(audio.PlayingTime(), paused);
    // The volume is changed by hand so that the check after Stop proves it is set back to 1, as
    // the pitch is.
    runSong.volume = 0.5f;
    audio.Stop();
    EXPECT_FALSE(audio.IsAudioPlaying());
    EXPECT_FLOAT_EQ(audio.PlayingTime(), 0.0f);
    EXPECT_FLOAT_EQ(runSong.pitch, 1.0f);
    EXPECT_FLOAT_EQ(runSong.volume, 1.0f);
}

TEST_F(AudioManagerTest, WithTheSoundSwitchOffNoEffectSoundsButTheSongsStillPlay) {
    lumatrek::UserDataManager::Instance().UpdateSound(0);
    audio.PlayAudio("Shoot2", 1.0f, 1.5f);
    EXPECT_FALSE(firstEffects.IsPlaying());
    EXPECT_FALSE(secondEffects.IsPlaying());

    LoadSong(songA);
    audio.Play(1.0f);
    EXPECT_TRUE(runSong.IsPlaying());
    bool previewing = false;
    // The preview's second callback reports the start, which comes once the song has been
    // delivered by the pumped requests.
    audio.PlayAuditionMusic(songB, {}, [&] { previewing = true; });
    PumpRequests([&] { return previewing; });
    EXPECT_TRUE(preview.IsPlaying());
    EXPECT_TRUE(preview.looping);
}

TEST_F(AudioManagerTest, AnEffectTakesTheSecondSourceOnlyWhileTheFirstIsPlaying) {
    audio.PlayAudio("Shoot2", 0.5f, 1.5f);
    EXPECT_TRUE(firstEffects.IsPlaying());
    EXPECT_FALSE(secondEffects.IsPlaying());
    EXPECT_FLOAT_EQ(firstEffects.pitch, 1.5f);
    // The first effect has had no frame to finish, so this one has to go to the second source.
    audio.PlayAudio("coin", 1.0f, 1.0f);
    EXPECT_TRUE(secondEffects.IsPlaying());
    // Once both sounds are over, the first source is free again.
    Step(static_cast<int>(SoundSeconds * 90) + 5);
    ASSERT_FALSE(firstEffects.IsPlaying());
    audio.PlayAudio("Click_002", 1.0f, 1.0f);
    EXPECT_TRUE(firstEffects.IsPlaying());
    EXPECT_FALSE(secondEffects.IsPlaying());
}

TEST_F(AudioManagerTest, AMissingEffectClipIsReportedOnce) {
    audio.PlayAudio("NoSuchSound", 1.0f, 1.0f);
    // The same name is asked for again on purpose: the single expected error shows that the
    // failure is remembered.
    audio.PlayAudio("NoSuchSound", 1.0f, 1.0f);
    EXPECT_EQ(capture.errors, std::vector<std::string>{"the audio clip is not existNoSuchSound"});
    EXPECT_FALSE(firstEffects.IsPlaying());
}

TEST_F(AudioManagerTest, PreviewingTheLastDeliveredSongStartsAtOnceFromTheBeginning) {
    LoadSong(songA);
    audio.PlayAuditionMusic(songA, {}, {});
    // Moves the preview away from sample 0, otherwise the restart from the beginning could not be
    // seen.
    Step(30);
    ASSERT_GT(preview.PlaySamples(), 0);
    std::vector<float> progress;
    int started = 0;
    audio.PlayAuditionMusic(
        songA, [&](float fraction) { progress.push_back(fraction); }, [&] { ++started; });
    // No request is pumped before this check, so the start callback must have run inside the call
    // itself. The empty request queue and the absent progress reports confirm that nothing was
    // loaded.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(preview.IsPlaying());
    EXPECT_TRUE(preview.looping);
    EXPECT_EQ(preview.PlaySamples(), 0);
    EXPECT_EQ(preview.Clip(), audio.LastAudioClip());
    EXPECT_EQ(lumatrek::AssetBundleManager::Instance().RunningCount(), 0u);
    EXPECT_TRUE(progress.empty());
}

TEST_F(AudioManagerTest, APreviewArrivingDuringARunIsDroppedAndLeavesTheLastSong) {
    LoadSong(songA);
    bool started = false;
    audio.PlayAuditionMusic(songB, {}, [&] { started = true; });
    // The run begins while the preview's request is still open; setting the state earlier would
    // test a refused request and not a late arrival.
    lumatrek::GameCtrl::Instance().GameState = lumatrek::GameState::GameRunning;
    // Waits for the queue to empty because the start callback is expected never to come.
    PumpRequests([] { return lumatrek::AssetBundleManager::Instance().RunningCount() == 0; });
    EXPECT_FALSE(started);
    EXPECT_FALSE(preview.IsPlaying());
    EXPECT_EQ(preview.Clip(), nullptr);
    EXPECT_EQ(audio.LastAudioID(), songA);
}

TEST_F(AudioManagerTest, AFailedRunSongCallsTheFailureThenShowsThePlayersTipOnceAndLogsTheReason) {
    std::vector<std::string> events;
    // Tips go into the same list as the load callbacks, so one comparison checks both their order
    // and their number.
    lumatrek::MessageManager::AddListener<std::string>(
        "OnHandleTipMessage", [&](const std::string& text) { events.push_back("tip: " + text); });
    const int32_t before = audio.LastAudioID();
    capture.Clear();
    audio.LoadAudio(
        lostSong, [&](int32_t) { events.emplace_back("loaded"); }, [&] { events.emplace_back("failed"); });
    PumpRequests([&] { return !events.empty(); });
    // A few more engine frames give a repeated tip the chance to appear before the list is
    // compared.
    Step(5);
    EXPECT_EQ(events,
              (std::vector<std::string>{"failed", "tip: " + lumatrek::ConfigData::Instance().GetLanguage(
                                                                lumatrek::SongDownload::NetworkFailureTip)}));
    const auto reason =
        std::find_if(capture.errors.begin(), capture.errors.end(),
                     [](const std::string& line) { return line.find("127.0.0.1") != std::string::npos; });
    EXPECT_NE(reason, capture.errors.end()) << "the network library's reason is logged";
    EXPECT_EQ(audio.LastAudioID(), before);
}

TEST_F(AudioManagerTest, ALateAnswerForASongAskedForEarlierIsDroppedQuietly) {
    constexpr int32_t otherLostSong = 1004;
    // The earlier song answers first: built in it is read on the first tick, off the server it fails.
    for (const int32_t earlier : {songA, otherLostSong}) {
        SCOPED_TRACE(earlier);
        std::vector<std::string> events;
        // Drops the previous round's listener, which refers to an event list that no longer
        // exists.
        lumatrek::MessageManager::ClearAllMessage();
        lumatrek::MessageManager::AddListener<std::string>(
            "OnHandleTipMessage", [&](const std::string& text) { events.push_back("tip: " + text); });
        const int32_t before = audio.LastAudioID();
        // Kept as a bare address for comparing identity; the first round must not replace the clip
        // either.
        const engine::AudioClip* clipBefore = runSong.Clip().get();
        audio.LoadAudio(
            earlier, [&](int32_t) { events.emplace_back("earlier loaded"); },
            [&] { events.emplace_back("earlier failed"); });
        audio.LoadAudio(
            lostSong, [&](int32_t) { events.emplace_back("later loaded"); },
            [&] { events.emplace_back("later failed"); });
        // Both requests have to end, since the point is what the earlier one does when its answer
        // arrives.
        PumpRequests([] { return lumatrek::AssetBundleManager::Instance().RunningCount() == 0; });
        Step(5);
        // Neither callback of the earlier song may appear, and the single tip belongs to the later
        // failure.
        EXPECT_EQ(events, (std::vector<std::string>{
                              "later failed", "tip: " + lumatrek::ConfigData::Instance().GetLanguage(
                                                            lumatrek::SongDownload::NetworkFailureTip)}));
        EXPECT_EQ(audio.LastAudioID(), before);
        EXPECT_EQ(runSong.Clip().get(), clipBefore) << "the earlier song's clip is not put on the source";
    }
}

}  // namespace
