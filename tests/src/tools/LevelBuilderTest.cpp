/*
 * Checks the reading of one level's CSV text and the building of a level asset from a folder of
 * such files. The reader tests pass text straight in and look at either the parsed rows or the
 * error, which starts with file name and line. The folder test writes good and bad files, builds
 * once, and checks that a bad file costs only its own song.
 */
#include "src/core/GameRoot.h"
#include "src/tools/LevelBuilder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "support/ScratchFolder.h"

namespace {

using lumatrek::SongConfig;

constexpr const char* kHeader = "id,time,type,posx,strength,other\n";

TEST(LevelBuilderTest, ReadsASoundLevel) {
    // Rows 2 and 3 share the time 0.5, so equal times are accepted; only a step backwards is an
    // error. A posx of exactly 2 is still on the track.
    const auto level = lumatrek::ReadLevelCsv(
        std::string(kHeader) + "1,0.25,11,0,0.4,0\n2,0.5,13,-1.8,1,-3\n3,0.5,21,2,0.2,1\n", "a.csv");
    ASSERT_TRUE(level) << level.Error();
    EXPECT_EQ(level.Value(), (std::vector<SongConfig>{{1, 0.25f, 11, 0.0f, 0.4f, 0},
                                                      {2, 0.5f, 13, -1.8f, 1.0f, -3},
                                                      {3, 0.5f, 21, 2.0f, 0.2f, 1}}));
}

TEST(LevelBuilderTest, ReportsTheFileAndLineOfABadRow) {
    const struct {
        const char* rows;
        const char* where;
        const char* what;
    } cases[] = {
        {"1,0.5,11,0,0.4,0\n2,0.4,11,0,0.4,0\n", "x.csv:3: ", "comes before"},
        {"1,0.5,11,0,0.4,0\n2,0.6,14,0,0.4,0\n", "x.csv:3: ", "block kind 14"},
        {"1,0.5,11,2.4,0.4,0\n", "x.csv:2: ", "off the track"},
        {"1,0.5,11,-2.01,0.4,0\n", "x.csv:2: ", "off the track"},
        {"1,-0.1,11,0,0.4,0\n", "x.csv:2: ", "before the song starts"},
        {"1,0.5,11,0,0.4\n", "x.csv:2: ", "other is missing"},
        {"1,0.5,11,0,0.4,0,7\n", "x.csv:2: ", "more than 6 columns"},
        {"1,0.5,eleven,0,0.4,0\n", "x.csv:2: ", "type \"eleven\""},
        {"1,nan,11,0,0.4,0\n", "x.csv:2: ", "time \"nan\""},
        {"1,0.5,11,0,0.4,0\n\n", "x.csv:3: ", "not a number"},
        {"", "x.csv:1: ", "no block events"},
    };
    for (const auto& each : cases) {
        const auto level = lumatrek::ReadLevelCsv(std::string(kHeader) + each.rows, "x.csv");
        EXPECT_TRUE(level.Error().starts_with(each.where)) << each.rows << " -> " << level.Error();
        EXPECT_NE(level.Error().find(each.what), std::string::npos) << each.rows << " -> " << level.Error();
    }
    // One differing column name, kind for type, is enough to refuse the file, though its row has
    // six numbers.
    EXPECT_EQ(lumatrek::ReadLevelCsv("id,time,kind,posx,strength,other\n1,0,11,0,0,0\n", "y.csv").Error(),
              "y.csv:1: the header is not id,time,type,posx,strength,other");
}

TEST(LevelBuilderTest, LeavesOutEverySongWithABadRowAndKeepsTheOthers) {
    // The built asset is asked for a song it lacks, which also looks among the added songs of the root.
    const lumatrek::GameRoot root;
    const engine::Engine engine;
    const testsupport::ScratchFolder folder;
    const auto write = [&](const std::string& name, const std::string& rows) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // BuildLevels reads it.
        std::ofstream(folder.Path() / name) << kHeader << rows;
    };
    write("1082.csv", "1,0.3,11,0,0.4,0\n2,0.6,12,0.6,0.5,0\n");
    write("1081.csv", "1,0.2,11,0,0.4,0\n");
    write("1083.csv", "1,0.3,11,0,0.4,0\n2,0.6,11,0.6,0.5,0\n3,0.5,11,0.6,0.5,0\n");
    write("extra.csv", "1,0.3,11,0,0.4,0\n");

    const lumatrek::LevelBuildResult built = lumatrek::BuildLevels(folder.Path());
    // 1083 is left out for its row and extra.csv for its name, although the rows of extra.csv are
    // sound.
    EXPECT_EQ(built.songsLeftOut, 2);
    ASSERT_EQ(built.problems.size(), 2u);
    EXPECT_EQ(built.problems[0].rfind((folder.Path() / "1083.csv").string() + ":4: ", 0), 0u)
        << built.problems[0];
    EXPECT_NE(built.problems[1].find("extra.csv: the file name is not a song id"), std::string::npos);
    ASSERT_EQ(built.asset.songConfigArr.size(), 2u);
    // 1082 was written first, yet 1081 leads: the asset is ordered by song id, not by when files
    // were made.
    EXPECT_EQ(built.asset.songConfigArr[0].SongID, 1081);
    EXPECT_EQ(built.asset.songConfigArr[1].SongID, 1082);
    EXPECT_EQ(built.asset.songConfigArr[1].ConfigArr.size(), 2u);
    EXPECT_EQ(built.asset.GetSongConfigArr(1083), nullptr);
}

}  // namespace
