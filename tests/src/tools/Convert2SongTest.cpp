/*
 * Runs the song-to-level tool inside a scene and checks the level files it writes and the lines it
 * logs. Each test first puts songs and ready-made levels into the scratch folders, since the tool
 * starts working as soon as frames tick. RunTool then adds the components and ticks until the pass
 * is over, and the test compares the captured log with the files left on disk. The asset bundle
 * manager is a singleton shared by the tests, so the fixture disposes of it before and after each
 * one.
 */
#include "src/tools/Convert2Song.h"

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/tools/LevelBuilder.h"
#include "src/tools/MusicAnalyzerManager.h"
#include "support/Files.h"
#include "support/GameFixture.h"
#include "support/ShortSong.h"

namespace {

using lumatrek::AssetBundleManager;
using lumatrek::Convert2Song;
using testsupport::WriteFile;

class Convert2SongTest : public testsupport::GameFixture {
protected:
    Convert2SongTest() {
        // The level folder goes beside the data folder, here the scratch folder's Resources.
        engine.GetResources().SetRoot(data.Path() / "Resources");
        engine.GetRandom().Seed(5);
        // Clears what an earlier user of the singleton may have left before its update step is
        // hooked up again.
        manager.Dispose();
        const lumatrek::CallBack step = lumatrek::CallBack::Of<&AssetBundleManager::OnUpdaten>(&manager);
        // Removing the step before adding it keeps it registered once, however the previous test
        // ended.
        lumatrek::MonoUpdateManager::RemoveUpdate(step);
        lumatrek::MonoUpdateManager::RegisterUpdate(step);
        // Drops whatever the setup logged, because the tests compare the complete list of captured
        // lines.
        capture.Clear();
    }
    ~Convert2SongTest() override { manager.Dispose(); }

    // Adds the tool to a scene object and runs frame ticks until its pass is over.
    const Convert2Song& RunTool() {
        engine::SceneObject& object = engine.GetScene().Create("Tool");
        object.Add<lumatrek::MusicAnalyzerManager>();
        const Convert2Song& tool = object.Add<Convert2Song>();
        Tick();
        // The limit of 2000 ticks turns a pass that never finishes into a failed expectation
        // instead of a hang.
        for (int i = 0; i < 2000 && !tool.IsDone(); ++i) Tick();
        return tool;
    }

    AssetBundleManager& manager = AssetBundleManager::Instance();
    std::filesystem::path songs = data.Path() / "streaming" / "Song";
    std::filesystem::path levels = data.Path() / "SongConfigs";
};

TEST_F(Convert2SongTest, AFolderWithoutSongsGivesOnlyTheNullLine) {
    WriteFile(songs / "notes.txt", "no song here");
    const Convert2Song& tool = RunTool();
    EXPECT_EQ(tool.SongPath(), songs.string() + "/");
    EXPECT_EQ(tool.SongConfigPath(), levels.string() + "/");
    EXPECT_EQ(capture.lines, (std::vector<std::string>{"the song file is null"}));
    // Equal lists mean the line was logged as an error and nothing was logged at another level.
    EXPECT_EQ(capture.errors, capture.lines);
}

TEST_F(Convert2SongTest, SkipsASongWithALevelAndConvertsTheNext) {
    // Not MP3 at all: analysing it would log a failure, so a clean pass shows it was never loaded.
    WriteFile(songs / "1081.mp3", "not audio");
    WriteFile(levels / "1081.csv", "hand-made level\n");
    const testsupport::ShortSong song = testsupport::RenderShortSong();
    WriteFile(songs / "1082.mp3", song.mp3);

    const Convert2Song& tool = RunTool();
    ASSERT_TRUE(tool.IsDone());
    EXPECT_EQ(capture.lines,
              (std::vector<std::string>{"the file is already exist : 1081.csv", "1082  is ok", "Done"}));
    // The level that was already there must keep its exact bytes.
    EXPECT_EQ(engine::ReadWholeFile(levels / "1081.csv").ValueOr(""), "hand-made level\n");

    const engine::Result<std::string> read = engine::ReadWholeFile(levels / "1082.csv");
    ASSERT_TRUE(read) << read.Error();
    const std::string& text = read.Value();
    EXPECT_TRUE(text.starts_with("id,time,type,posx,strength,other\n1,"));
    EXPECT_EQ(text.back(), '\n');
    const auto level = lumatrek::ReadLevelCsv(text, "1082.csv");
    ASSERT_TRUE(level) << level.Error();
    // Detection need not find every onset, so more than half is enough: 100 rendered onsets ask
    // for at least 51 rows.
    EXPECT_GT(level.Value().size(), song.onsets.size() / 2);
}

TEST_F(Convert2SongTest, AnUnreadableSongIsReportedAndThePassGoesOn) {
    WriteFile(songs / "1081.mp3", "not audio");
    WriteFile(songs / "1082.mp3", testsupport::RenderShortSong().mp3);
    RunTool();
    EXPECT_FALSE(std::filesystem::exists(levels / "1081.csv"));
    EXPECT_TRUE(std::filesystem::exists(levels / "1082.csv"));
    ASSERT_FALSE(capture.errors.empty());
    EXPECT_EQ(capture.errors.back(), "Done");
    // Searched for rather than compared as a whole list, so the wording of the failure on 1081
    // stays free.
    EXPECT_NE(std::find(capture.lines.begin(), capture.lines.end(), "1082  is ok"), capture.lines.end());
}

}  // namespace
