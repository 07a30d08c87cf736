/*
 * Checks how settings are loaded from a JSON file with comments and read by dotted keys, with a
 * default given at every read. Values set in code are read through the same getters as loaded
 * ones. A failed load is reported through the return value, and the start-up variant tells a file
 * named by the user from the default one.
 */
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScratchFolder.h"

namespace {

TEST(SettingsTest, ReadsCommentedJsonByDottedKeysWithDefaultsForMissingOrWrongKinds) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "game.jsonc";
    // The stream is a temporary that closes at the end of this statement, so the text is fully on
    // disk before it is loaded.
    std::ofstream(file)
        << "// top comment\n{\"paths\": {\"resources\": \"../data/Resources\", \"abs\": \"/srv/x\"},\n"
           " \"engine\": {\"fps\": 60, /* inline */ \"scale\": 1.5, \"debug\": true}}";
    engine::Settings settings;
    ASSERT_TRUE(settings.Load(file));
    EXPECT_EQ(settings.GetInt("engine.fps", 90), 60);
    EXPECT_FLOAT_EQ(settings.GetFloat("engine.scale", 1.0f), 1.5f);
    EXPECT_TRUE(settings.GetBool("engine.debug", false));
    EXPECT_EQ(settings.GetInt("engine.missing", 7), 7);
    // The key exists but holds the number 60, which is not turned into text; the default is
    // returned instead.
    EXPECT_EQ(settings.GetString("engine.fps", "text wanted"), "text wanted");
    // A relative path counts from the folder of the settings file, not from the working directory:
    // "../data/Resources" lands in data/Resources beside the scratch folder.
    EXPECT_EQ(settings.GetPath("paths.resources", "x"),
              (folder.Path().parent_path() / "data/Resources").lexically_normal());
    EXPECT_EQ(settings.GetPath("paths.abs", "x"), "/srv/x");

    // 1e300 fits a double but not a float, whose largest value is about 3.4e38.
    settings.Set("engine.huge", 1e300);
    EXPECT_EQ(settings.GetFloat("engine.huge", 2.0f), 2.0f) << "beyond float's range is no float";

    settings.Set("song.serverBaseAddress", "https://127.0.0.1:8443");
    EXPECT_EQ(settings.GetString("song.serverBaseAddress", ""), "https://127.0.0.1:8443");
}

TEST(SettingsTest, AnUnreadableOrDamagedFileIsReportedAndKeepsTheDefaults) {
    const testsupport::ScratchFolder folder;
    engine::Settings settings;
    settings.Set("engine.fps", 75);
    EXPECT_FALSE(settings.Load(folder.Path() / "missing.jsonc"));
    std::ofstream(folder.Path() / "bad.jsonc") << "{\"engine\": ";
    EXPECT_FALSE(settings.Load(folder.Path() / "bad.jsonc"));
    // The value set before the two failed loads survives both, and it also wins over the default
    // of 90.
    EXPECT_EQ(settings.GetInt("engine.fps", 90), 75);
}

// A file named on the command line must load; the default one beside the program may be missing.
TEST(SettingsTest, StartUpFailsOnlyForANamedFile) {
    const testsupport::ScratchFolder folder;
    engine::Settings settings;
    const engine::Result<std::string> missing =
        settings.LoadForStartUp((folder.Path() / "missing.jsonc").string(), "lumatrek");
    EXPECT_NE(missing.Error().find("missing.jsonc"), std::string::npos) << missing.Error();
    // The test program has no settings file beside it.
    const engine::Result<std::string> beside = settings.LoadForStartUp("", "lumatrek");
    // A missing default file still counts as success, and the returned text names the file that
    // was looked for.
    ASSERT_TRUE(beside);
    EXPECT_NE(beside.Value().find("settings.jsonc"), std::string::npos) << beside.Value();
    std::ofstream(folder.Path() / "named.jsonc") << "{\"engine\": {\"fps\": 60}}";
    const engine::Result<std::string> named =
        settings.LoadForStartUp((folder.Path() / "named.jsonc").string(), "lumatrek");
    ASSERT_TRUE(named) << named.Error();
    EXPECT_EQ(named.Value(), "");
    EXPECT_EQ(settings.GetInt("engine.fps", 90), 60);
}

}  // namespace
