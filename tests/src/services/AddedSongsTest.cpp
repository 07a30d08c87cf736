/*
 * Exercises the added-song library against real folders: MP3 bytes go in through AddNow, which
 * finishes within the call, or BeginAdd, which advances on frame ticks. The checks then compare
 * the returned song with the shared song table, the level table, the save data and the files on
 * disk. The library is one shared instance, so the fixture loads it before a case and disposes it
 * after. A restart is played by Dispose and then Load. Another game process is played by swapping
 * the library's folder for a copy taken earlier.
 */
#include "src/services/AddedSongs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/Mp3Decoder.h"
#include "engine/storage/AtomicFile.h"
#include "src/config/ConfigData.h"
#include "src/config/SongConfigScriptObject.h"
#include "src/config/TextIds.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/save/UserDataManager.h"
#include "src/tools/LevelBuilder.h"
#include "src/tools/SongAnalyser.h"
#include "src/tools/SongConverter.h"
#include "support/AddedSongMp3.h"
#include "support/Files.h"
#include "support/GameFixture.h"
#include "support/TestMp3.h"

namespace {

using lumatrek::AddedSong;
using lumatrek::AddedSongs;

// Two loops: about 18 s, enough to pass the 10 s floor.
const std::string& SongMp3() {
    // Rendered on the first call and then shared by the later cases of the process, so a case that
    // needs other bytes changes a copy.
    static const std::string mp3 = testsupport::RenderLoopSong(2);
    return mp3;
}

// The folder's files but its lock (an empty file kept for good).
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // With an error code the iterator does not throw for a folder that does not exist; the loop is
    // skipped and the list is empty. Cases that expect nothing stored rely on this.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename() != ".lock") names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting lets the cases compare the names with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

class AddedSongsTest : public testsupport::GameFixture {
protected:
    AddedSongsTest() {
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(library.Load());
        lumatrek::MonoUpdateManager::Instance()->Startup();
    }
    // The instance outlives the fixture, so its songs have to be dropped here or the next case
    // would start with them.
    ~AddedSongsTest() override { library.Dispose(); }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = data.Path() / "in" / name;
        testsupport::WriteFile(file, bytes);
        return file;
    }

    // Asked anew at each use and not kept, since a case may move the persistent data path while it
    // runs.
    [[nodiscard]] std::filesystem::path Folder() const { return AddedSongs::Folder(); }
    // The song in a file of its own bytes (a title tag of `title`), so the library takes it as another one.
    std::filesystem::path Tagged(const std::string& title) {
        return Write(title + ".mp3", testsupport::WithTitleTag(SongMp3(), title));
    }

    // Bound before the constructor body runs, which already calls Load through it.
    AddedSongs& library = AddedSongs::Instance();
};

TEST_F(AddedSongsTest, AnAddedSongIsStoredAndRegisteredWithTheLevelTheCatalogueCodeMakes) {
    ASSERT_FALSE(SongMp3().empty());
    // The add draws from the engine's random source. The same seed is given to a separate
    // generator below, so both sides see the same draws and the levels can be compared for
    // equality.
    engine.GetRandom().Seed(5);
    std::vector<float> reported;
    const engine::Result<AddedSong> added =
        library.AddNow(Write("Loop Song.mp3", SongMp3()), "", [&](float done) { reported.push_back(done); });
    ASSERT_TRUE(added) << added.Error();
    const AddedSong& song = added.Value();
    EXPECT_EQ(song.id, AddedSongs::FirstId);
    EXPECT_EQ(song.name, "Loop Song");
    // Two loops last about 18 s; the tolerance of one second leaves room for the exact length of
    // the loop.
    EXPECT_NEAR(song.seconds, 18.0f, 1.0f);
    EXPECT_GE(song.speed, 12);
    EXPECT_LE(song.speed, 20);
    ASSERT_FALSE(reported.empty());
    // Equal neighbours count as sorted, so progress may stand still but must not fall. The last
    // report has to be exactly 1.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 1.0f);

    // The level is what the catalogue's tool makes of the same audio with the same draws.
    const engine::Result<engine::DecodedMp3> decoded = engine::Mp3Decoder::Decode(SongMp3(), "song");
    lumatrek::SongAnalyser analyser(decoded.Value().clip,
                                    lumatrek::AnalyserOptions::FromSettings(engine.GetSettings()));
    // The result is taken only after the analyser has been driven to its end.
    analyser.AdvanceToEnd();
    const lumatrek::MusicAnalysis analysis = analyser.TakeResult().Value();
    // Must match the seed given to the engine's source above. A different number, or an extra draw
    // on either side before the conversion, makes the levels differ.
    engine::Random random(5);
    const std::vector<lumatrek::SongConfig> expected =
        lumatrek::ConvertOnsets(analysis.onsets, analysis.beats.back(), random);
    const lumatrek::SongConfigScriptObject* levels = lumatrek::SongConfigScriptObject::Instance();
    ASSERT_NE(levels, nullptr);
    // The lookup gives a null pointer for an id without a level, which the removal cases use to
    // prove that a level is gone.
    const std::vector<lumatrek::SongConfig>* level = levels->GetSongConfigArr(song.id);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(*level, expected);

    // On disk: the MP3 as it came, the level as the catalogue's CSV, and the index.
    EXPECT_EQ(FilesIn(Folder()), (std::vector<std::string>{"100000.csv", "100000.mp3", "index.json"}));
    EXPECT_EQ(engine::ReadWholeFile(Folder() / "100000.mp3").Value(), SongMp3());
    // Read back through the catalogue's own reader and compared for equality, so writing a level
    // as text must not lose any precision.
    const auto stored =
        lumatrek::ReadLevelCsv(engine::ReadWholeFile(Folder() / "100000.csv").Value(), "100000.csv");
    ASSERT_TRUE(stored) << stored.Error();
    EXPECT_EQ(stored.Value(), expected);

    // First in the song list, free, with its length, a random scene and the added cover.
    const lumatrek::ConfigData& config = lumatrek::ConfigData::Instance();
    ASSERT_FALSE(config.SongDataArr().empty());
    // The newest added song stands at the front of the song table, while the library's own list
    // keeps the order of adding.
    const lumatrek::SongConfigure& record = config.SongDataArr().front();
    EXPECT_EQ(record.id, song.id);
    EXPECT_EQ(record.songName, "Loop Song");
    // The length as minutes and seconds: about 18 s gives 0 minutes and 18 seconds.
    EXPECT_EQ(record.songInfo, "0:18");
    EXPECT_EQ(record.lockType, 0);
    EXPECT_EQ(record.sceneId, -1);
    EXPECT_EQ(record.icon, "Added");
    EXPECT_EQ(record.level, song.level);
    EXPECT_EQ(config.GetSongSpeed(song.id), song.speed);
}

TEST_F(AddedSongsTest, TheNameIsTheGivenOneElseTheTitleTagElseTheFileName) {
    // The first case has both a given name and a tag: the given name wins and loses its outer
    // spaces. The second has only a tag. The third has neither, so the file name without its
    // extension is used.
    const struct {
        std::string given;
        std::string title;
        std::string expected;
    } cases[] = {{"  My Run  ", "Tagged", "My Run"}, {"", "夜の歌", "夜の歌"}, {"", "", "From File"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.expected);
        // The three inputs share one file name but differ in their bytes (two different tags, then
        // no tag), so none is refused as a song already added.
        const std::string mp3 =
            each.title.empty() ? SongMp3() : testsupport::WithTitleTag(SongMp3(), each.title);
        const engine::Result<AddedSong> added = library.AddNow(Write("From File.mp3", mp3), each.given);
        ASSERT_TRUE(added) << added.Error();
        EXPECT_EQ(added.Value().name, each.expected);
    }
}

TEST_F(AddedSongsTest, ARestartKeepsTheSongsAndRemovalTakesFilesLevelAndEntryWithoutReusingTheId) {
    const engine::Result<AddedSong> first = library.AddNow(Tagged("first"), "first");
    const engine::Result<AddedSong> second = library.AddNow(Tagged("second"), "second");
    ASSERT_TRUE(first && second);

    // Dispose forgets the songs in memory, so what the checks below find has been read back from
    // the folder.
    library.Dispose();
    ASSERT_TRUE(library.Load());
    ASSERT_EQ(library.Songs().size(), 2u);
    EXPECT_EQ(library.Songs()[1].name, "second");
    // Songs holds first, then second; the song table shows them the other way round, with the
    // newest in front, and keeps that order after a restart.
    EXPECT_EQ(lumatrek::ConfigData::Instance().SongDataArr().front().id, second.Value().id);
    ASSERT_NE(lumatrek::SongConfigScriptObject::Instance()->GetSongConfigArr(first.Value().id), nullptr);

    lumatrek::UserDataManager& save = lumatrek::UserDataManager::Instance();
    // Makes the song both the last played and a favourite, so that its removal has two references
    // in the save to clear.
    save.UpdateLastSongID(second.Value().id);
    save.UpdateCollectList(second.Value().id);
    ASSERT_TRUE(library.Remove(second.Value().id));
    EXPECT_FALSE(library.Contains(second.Value().id));
    // The disc button and the favourites tab never reach a song that is gone.
    EXPECT_EQ(save.LastSongID(), lumatrek::UserData{}.lastSongId);
    EXPECT_FALSE(save.HasCollect(second.Value().id));
    EXPECT_EQ(FilesIn(Folder()), (std::vector<std::string>{"100000.csv", "100000.mp3", "index.json"}));
    EXPECT_EQ(lumatrek::SongConfigScriptObject::Instance()->GetSongConfigArr(second.Value().id), nullptr);
    for (const lumatrek::SongConfigure& record : lumatrek::ConfigData::Instance().SongDataArr())
        EXPECT_NE(record.id, second.Value().id);
    // A second removal of the same id finds nothing and reports failure.
    EXPECT_FALSE(library.Remove(second.Value().id));

    // The restart proves that the next id is kept on disk and not worked out from the songs left:
    // 100000 remains and 100001 was removed, yet the third song gets 100002.
    library.Dispose();
    ASSERT_TRUE(library.Load());
    const engine::Result<AddedSong> third = library.AddNow(Tagged("third"), "third");
    ASSERT_TRUE(third) << third.Error();
    EXPECT_EQ(third.Value().id, second.Value().id + 1);
}

TEST_F(AddedSongsTest, AnAddOrRemovalKeepsWhatAnotherGameProcessAddedMeanwhile) {
    ASSERT_TRUE(library.AddNow(Tagged("first"), "first"));
    // A copy of the folder with the first song alone; the one taken after the next add holds both
    // songs.
    const std::filesystem::path before = data.Path() / "before";
    std::filesystem::copy(Folder(), before);
    ASSERT_TRUE(library.AddNow(Tagged("second"), "second"));
    const std::filesystem::path after = data.Path() / "after";
    std::filesystem::copy(Folder(), after);
    // This process knows only the first song; the command line then adds the second beside it.
    std::filesystem::remove_all(Folder());
    std::filesystem::copy(before, Folder());
    // Load without a Dispose replaces what is in memory, so the library forgets the second song
    // although it added it itself a moment ago.
    ASSERT_TRUE(library.Load());
    // The first song's files and the index are already there, and a plain copy throws on an
    // existing file, hence the overwrite option. No Load follows, so the library's memory is now
    // behind the disk.
    std::filesystem::copy(
        after, Folder(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);

    const engine::Result<AddedSong> third = library.AddNow(Tagged("third"), "third");
    ASSERT_TRUE(third) << third.Error();
    // The add has to read the index again before it picks an id. From memory alone it would take
    // 100001, which the second song already holds.
    EXPECT_EQ(third.Value().id, AddedSongs::FirstId + 2);
    ASSERT_EQ(library.Songs().size(), 3u);
    EXPECT_EQ(library.Songs()[1].name, "second");
    EXPECT_NE(lumatrek::SongConfigScriptObject::Instance()->GetSongConfigArr(AddedSongs::FirstId + 1),
              nullptr);
    // The removal must write back an index that still names the other two songs; the restart after
    // it checks the disk and not the memory.
    ASSERT_TRUE(library.Remove(AddedSongs::FirstId));
    library.Dispose();
    ASSERT_TRUE(library.Load());
    ASSERT_EQ(library.Songs().size(), 2u);
    EXPECT_EQ(library.Songs()[0].name, "second");
    EXPECT_EQ(library.Songs()[1].name, "third");
}

TEST_F(AddedSongsTest, TheSameFileIsNotAddedTwiceHoweverItComes) {
    const std::filesystem::path mp3 = Tagged("once");
    ASSERT_TRUE(library.AddNow(mp3, "once"));
    // The message carries the id and name of the stored song, not the name given with the new
    // attempt.
    const std::string already = "the song is already added: 100000 once";
    const std::filesystem::path copy = data.Path() / "elsewhere" / "renamed.mp3";
    // Same bytes under another folder and file name, so only the content can reveal the duplicate.
    testsupport::WriteFile(copy, engine::ReadWholeFile(mp3).Value());

    const engine::Result<AddedSong> again = library.AddNow(copy, "again");
    EXPECT_EQ(again.Error(), already) << "from the command line, under another name";
    const engine::Result<void> window = library.BeginAdd(copy, "again");
    EXPECT_EQ(window.Error(), already) << "from the window, refused before the work";
    EXPECT_FALSE(library.IsAdding());

    // An index written before the library kept digests: the stored copy tells.
    nlohmann::json index = nlohmann::json::parse(engine::ReadWholeFile(Folder() / "index.json").Value());
    // Makes sure the key exists before it is erased; otherwise the rest would pass without having
    // tested an index that lacks digests.
    ASSERT_TRUE(index["songs"][0].contains("sha256"));
    index["songs"][0].erase("sha256");
    testsupport::WriteFile(Folder() / "index.json", index.dump());
    ASSERT_TRUE(library.Load());
    EXPECT_EQ(library.AddNow(copy, "again").Error(), already) << "a song stored without its digest";

    // The command line adds the same file while the window's add of it runs.
    const std::filesystem::path added = data.Path() / "added";
    std::filesystem::copy(Folder(), added);
    std::filesystem::remove_all(Folder());
    // Loading from a folder that does not exist succeeds with an empty library, so the BeginAdd
    // below is accepted.
    ASSERT_TRUE(library.Load());
    ASSERT_TRUE(library.BeginAdd(copy, "again"));
    // The stored song turns up after the check in BeginAdd has passed, so the duplicate can only
    // be noticed by a later check in the running add.
    std::filesystem::copy(added, Folder());
    // The bound turns an add that never ends into a failed check instead of a hang.
    for (int ticks = 0; library.IsAdding() && ticks < 2000; ++ticks) Tick();
    ASSERT_TRUE(library.LastOutcome().has_value());
    EXPECT_EQ(library.LastOutcome()->Error(), already) << "meanwhile, from another process";
    // The refused add leaves no second MP3 or level behind.
    EXPECT_EQ(FilesIn(Folder()), (std::vector<std::string>{"100000.csv", "100000.mp3", "index.json"}));
}

TEST_F(AddedSongsTest, ARunningGameTakesWhatAnotherProcessAddsOrRemovesWithinASecond) {
    ASSERT_TRUE(library.AddNow(Tagged("first"), "first"));
    const std::filesystem::path one = data.Path() / "one";
    std::filesystem::copy(Folder(), one);
    const engine::Result<AddedSong> second = library.AddNow(Tagged("second"), "second");
    ASSERT_TRUE(second);
    const int32_t id = second.Value().id;
    const std::filesystem::path two = data.Path() / "two";
    std::filesystem::copy(Folder(), two);
    // This game knows only the first song.
    std::filesystem::remove_all(Folder());
    std::filesystem::copy(one, Folder());
    // Takes the game back to one song, so the second can arrive from outside later.
    ASSERT_TRUE(library.Load());
    int changes = 0;
    lumatrek::MessageManager::AddListener<>(AddedSongs::ChangedMessage, [&] { ++changes; });
    const lumatrek::ConfigData& config = lumatrek::ConfigData::Instance();
    // Looks in the shared song table and not in the library, so a change that reaches only the
    // library's own list is caught.
    const auto listed = [&] {
        return std::any_of(config.SongDataArr().begin(), config.SongDataArr().end(),
                           [&](const lumatrek::SongConfigure& song) { return song.id == id; });
    };
    Tick(100);
    EXPECT_EQ(changes, 0) << "nothing changed";

    // The command line adds the second song.
    std::filesystem::copy(
        two, Folder(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Tick(100);
    // Several files were copied in, but the game hears of them as one change.
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(library.Contains(id));
    EXPECT_TRUE(listed());
    EXPECT_NE(lumatrek::SongConfigScriptObject::Instance()->GetSongConfigArr(id), nullptr);

    // The player picks it, then the command line removes it: the game's save must not bring it back.
    lumatrek::UserDataManager& save = lumatrek::UserDataManager::Instance();
    save.UpdateLastSongID(id);
    save.UpdateCollectList(id);
    // Putting back the copy with one song takes the second out of the index and deletes its files
    // in one go, as a removal elsewhere would.
    std::filesystem::remove_all(Folder());
    std::filesystem::copy(one, Folder());
    Tick(100);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(library.Contains(id));
    EXPECT_FALSE(listed());
    EXPECT_EQ(lumatrek::SongConfigScriptObject::Instance()->GetSongConfigArr(id), nullptr);
    // A removal noticed from outside clears the save just as a call to Remove does.
    EXPECT_EQ(save.LastSongID(), lumatrek::UserData{}.lastSongId);
    EXPECT_FALSE(save.HasCollect(id));

    // Its own changes are not news to it.
    ASSERT_TRUE(library.AddNow(Tagged("third"), "third"));
    // The count was 2 and the add itself raises it to 3. These ticks must not raise it again by
    // taking the library's own write for a foreign one.
    Tick(100);
    EXPECT_EQ(changes, 3) << "only the add's own message";
}

TEST_F(AddedSongsTest, BadInputIsRefusedWithItsReasonAndStoresNothing) {
    const std::string song = SongMp3();
    // Without the tag nothing states the full length, so a cut shows only in the last frame being
    // incomplete.
    const std::string plain = testsupport::WithoutLengthTag(song);
    // A length tag as encoders without the encoder-delay part write it.
    std::string frameCountOnly = song;
    // Four bytes replace four, so nothing after them moves. Should the text not be found, replace
    // throws and the case fails at once.
    frameCountOnly.replace(frameCountOnly.find("LAME"), 4, "none");
    std::string scrambled = song;
    // Overwrites the middle third and leaves the start and end whole. The pattern is fixed, so
    // each run gets the same bytes, and its values stay within 0 to 250, so it never holds 0xFF,
    // the byte that begins an MP3 frame header.
    for (size_t i = scrambled.size() / 3; i < scrambled.size() * 2 / 3; ++i)
        scrambled[i] = static_cast<char>(i * 7919 % 251);
    // Lengths are counted in samples at 44100 per second: 44100 * 15 * 2 zeros are 15 s of stereo
    // silence. An MP3 frame holds 1152 samples, so the half-hour claim is 79380000 / 1152, or
    // 68906 frames in whole numbers, while the audio itself stays about 18 s long.
    const struct {
        const char* what;
        std::string bytes;
        // A part of the message is enough. The scrambled case fixes only the beginning, since
        // where decoding gives up decides the rest.
        std::string reason;
    } cases[] = {
        {"text named .mp3", "<html>not found</html>", "the file is not an MP3"},
        {"a wave file", "RIFF\x24\x08\x00\x00WAVEfmt " + std::string(4000, '\x01'), "the file is not an MP3"},
        {"cut in half", song.substr(0, song.size() / 2), "the MP3 data ends early"},
        {"cut in half, a frame count only", frameCountOnly.substr(0, song.size() / 2),
         "the MP3 data ends early"},
        {"cut mid-frame, no tag", plain.substr(0, plain.size() - 200), "the MP3 data ends early"},
        {"scrambled middle", scrambled, "the MP3 data"},
        {"silence", testsupport::EncodeMp3(std::vector<float>(44100 * 15 * 2, 0.0f), 2, 44100), "silent"},
        {"five seconds", testsupport::EncodeMp3(testsupport::SineFrames(44100 * 5, 2, 44100), 2, 44100),
         "shorter than 10 seconds"},
        {"steady tone", testsupport::EncodeMp3(testsupport::SineFrames(44100 * 15, 2, 44100), 2, 44100),
         "no rhythm"},
        {"a tag claiming half an hour", testsupport::ClaimingFrames(song, 30 * 60 * 44100 / 1152),
         "longer than 20 minutes"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const engine::Result<AddedSong> added = library.AddNow(Write("bad.mp3", each.bytes), "");
        ASSERT_FALSE(added);
        EXPECT_NE(added.Error().find(each.reason), std::string::npos) << added.Error();
        EXPECT_TRUE(library.Songs().empty());
        EXPECT_TRUE(FilesIn(Folder()).empty());
        // AddNow records its outcome just as the window's add does, so a refusal can be read
        // afterwards too.
        ASSERT_TRUE(library.LastOutcome().has_value());
        EXPECT_FALSE(*library.LastOutcome());
    }
    // A path that does not exist and a path that is a folder are refused with the same reason.
    for (const std::filesystem::path& unreadable : {data.Path() / "missing.mp3", data.Path()}) {
        const engine::Result<AddedSong> added = library.AddNow(unreadable, "");
        ASSERT_FALSE(added);
        EXPECT_NE(added.Error().find("the file cannot be read"), std::string::npos) << added.Error();
    }
    // A file far larger than any song is refused before it is read (a sparse file takes no disk space).
    const std::filesystem::path huge = Write("film.mp3", SongMp3());
    // 4ull << 30 is 4294967296 bytes, or 4 GiB; the suffix matters because a plain int would
    // overflow in the shift.
    std::filesystem::resize_file(huge, 4ull << 30);
    const engine::Result<AddedSong> tooLarge = library.AddNow(huge, "");
    ASSERT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.Error().find("the file is too large"), std::string::npos) << tooLarge.Error();
    // None of the refused files has used up an id, so the first good one still gets 100000.
    EXPECT_EQ(library.NextId(), AddedSongs::FirstId);
    // Whole, the file whose tag only counts frames is a song.
    const engine::Result<AddedSong> whole = library.AddNow(Write("whole.mp3", frameCountOnly), "");
    EXPECT_TRUE(whole) << whole.Error();
}

TEST_F(AddedSongsTest, ADataFolderThatCannotBeWrittenOrIsFullKeepsNoPartialFiles) {
    const std::filesystem::path mp3 = Write("song.mp3", SongMp3());
    // A data folder below a plain file cannot be made, whoever runs the test.
    testsupport::WriteFile(data.Path() / "blocked", "a file");
    engine.App().SetPersistentDataPath(data.Path() / "blocked" / "data");
    const engine::Result<AddedSong> blocked = library.AddNow(mp3, "");
    ASSERT_FALSE(blocked);
    EXPECT_NE(blocked.Error().find("the data folder cannot take the song"), std::string::npos)
        << blocked.Error();

    // A full disk: no file may grow past a few bytes, so the MP3 copy fails part-way.
    engine.App().SetPersistentDataPath(data.Path() / "persistent");
    // The path has moved back, so the library is loaded again from the folder it now points to.
    ASSERT_TRUE(library.Load());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the library can handle.
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the soft limit
    // again without special rights. It applies to each file: the first 4096 bytes of the copy fit
    // and the rest do not.
    tight.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const engine::Result<AddedSong> full = library.AddNow(mp3, "");
    // Both settings hold for the whole process, so they are put back before the first ASSERT,
    // which would leave the function early and keep them in force for later cases.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    ASSERT_FALSE(full);
    EXPECT_NE(full.Error().find("the song cannot be stored in the data folder"), std::string::npos)
        << full.Error();
    EXPECT_TRUE(FilesIn(Folder()).empty());
    EXPECT_TRUE(library.Songs().empty());

    // The same file goes in once there is room, and still gets the first id because the failed add
    // took none.
    const engine::Result<AddedSong> later = library.AddNow(mp3, "");
    ASSERT_TRUE(later) << later.Error();
    EXPECT_EQ(later.Value().id, AddedSongs::FirstId);
}

TEST_F(AddedSongsTest, LoadClearsWhatAnUnfinishedAddLeftAndNeverGivesItsIdAgain) {
    ASSERT_TRUE(library.AddNow(Write("song.mp3", SongMp3()), "kept"));
    // An add cut off after its MP3 and level were written, before the index named them, and a temporary of
    // a writer long gone (no process has the highest process id).
    testsupport::WriteFile(Folder() / "100001.mp3", SongMp3());
    testsupport::WriteFile(Folder() / "100001.csv", "id,time,type,posx,strength,other\n");
    testsupport::WriteFile(Folder() / ".index.json.tmp.4194304.0", "{");
    // A name that is not of the library's own making; the clean-up must leave it alone.
    testsupport::WriteFile(Folder() / "notes.txt", "the player's own");
    ASSERT_TRUE(library.Load());
    EXPECT_EQ(FilesIn(Folder()),
              (std::vector<std::string>{"100000.csv", "100000.mp3", "index.json", "notes.txt"}));
    ASSERT_EQ(library.Songs().size(), 1u);
    // Id 100000 is in the index and 100001 is known only from the leftover files. Load deletes
    // those but still counts their id as used, so the next is 100002.
    EXPECT_EQ(library.NextId(), 100002);
}

TEST_F(AddedSongsTest, ADamagedIndexIsReportedAndNothingIsDeletedOrWrittenOverIt) {
    ASSERT_TRUE(library.AddNow(Write("song.mp3", SongMp3()), "kept"));
    const std::vector<std::string> before = FilesIn(Folder());
    // Three kinds of damage: text cut off in the middle, valid JSON that is not an object, and a
    // well-formed index whose nextId of 100000 equals the id of a song it lists, so the next add
    // would reuse that id.
    for (const std::string& damaged :
         {std::string("{\"nextId\": 100001, \"songs\": [{\"id\": 100000"), std::string("[]"),
          std::string("{\"nextId\": 100000, \"songs\": [{\"id\": 100000, \"name\": \"a\", \"seconds\": 20, "
                      "\"level\": \"Easy\", \"speed\": 14}]}")}) {
        SCOPED_TRACE(damaged);
        testsupport::WriteFile(Folder() / "index.json", damaged);
        const engine::Result<void> loaded = library.Load();
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.Error().find("index is damaged"), std::string::npos) << loaded.Error();
        EXPECT_EQ(FilesIn(Folder()), before);
        // With a damaged index both adding and removing are refused, because either would have to
        // write a new index over the damaged one. The last check compares its bytes.
        EXPECT_FALSE(library.AddNow(Write("song.mp3", SongMp3()), ""));
        EXPECT_FALSE(library.Remove(AddedSongs::FirstId));
        EXPECT_EQ(engine::ReadWholeFile(Folder() / "index.json").Value(), damaged);
    }
}

TEST_F(AddedSongsTest, AnAddFromTheWindowRunsInSlicesOnTheFrameTicks) {
    int changes = 0;
    lumatrek::MessageManager::AddListener<>(AddedSongs::ChangedMessage, [&] { ++changes; });
    const std::filesystem::path mp3 = Write("song.mp3", SongMp3());
    ASSERT_TRUE(library.BeginAdd(mp3, "sliced"));
    EXPECT_TRUE(library.IsAdding());
    // One add runs at a time: while the window's add is under way, neither way of starting another
    // is accepted.
    EXPECT_FALSE(library.BeginAdd(mp3, "again"));
    EXPECT_FALSE(library.AddNow(mp3, "again"));
    float last = 0.0f;
    int ticks = 0;
    std::set<int32_t> stages;
    while (library.IsAdding() && ticks < 2000) {
        // Read before the tick, while the add is known to be running; this also catches the stage
        // that BeginAdd sets before any tick.
        stages.insert(library.AddStage());
        Tick();
        ++ticks;
        // Checked after the tick, so progress must not drop back on the tick that ends the add
        // either.
        EXPECT_GE(library.AddProgress(), last);
        last = library.AddProgress();
    }
    EXPECT_FALSE(library.IsAdding());
    // More than one tick shows that the work was really split and not done in the first frame.
    EXPECT_GT(ticks, 1);
    // Each stage has to be visible between two ticks at least once, or the window could never show
    // its text.
    for (const int32_t stage :
         {lumatrek::TextId::Decoding, lumatrek::TextId::Analysing, lumatrek::TextId::Saving}) {
        EXPECT_TRUE(stages.contains(stage)) << stage;
    }
    // Two checks: the first that an outcome exists at all, the second that it is a success.
    ASSERT_TRUE(library.LastOutcome().has_value());
    ASSERT_TRUE(*library.LastOutcome()) << library.LastOutcome()->Error();
    EXPECT_EQ(library.LastOutcome()->Value().name, "sliced");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(library.Contains(AddedSongs::FirstId));
    // The listener holds a reference to the local counter, so it must not outlive this case.
    lumatrek::MessageManager::ClearAllMessage();
}

}  // namespace
