/*
 * Loads asset packages from JSON files and checks what they hold and how loading fails. The first
 * test reads a valid package and then drops it while still holding one of its assets. The second
 * goes through damaged and absent files, each of which must give an error that names the file.
 */
#include "engine/resources/AssetPackage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScratchFolder.h"

namespace {

TEST(AssetPackageTest, LoadsNamedAssetsThatOutliveThePackage) {
    testsupport::ScratchFolder folder;
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(folder.Path() / "ui")
        << R"({"package": "ui", "assets": {"Row": {"name": "Row"}, "Config": [1, 2]}})";
    engine::Result<std::shared_ptr<engine::AssetPackage>> loaded =
        engine::AssetPackage::Load(folder.Path() / "ui");
    ASSERT_TRUE(loaded) << loaded.Error();
    std::shared_ptr<engine::AssetPackage> package = std::move(loaded).Value();
    EXPECT_EQ(package->Name(), "ui");
    // The names come back sorted, although the file lists Row first.
    EXPECT_EQ(package->AssetNames(), (std::vector<std::string>{"Config", "Row"}));
    EXPECT_EQ(package->Asset("Missing"), nullptr);
    // This shared pointer must keep the asset alive by itself once the package is released on the
    // next line.
    const std::shared_ptr<const nlohmann::json> row = package->Asset("Row");
    package.reset();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)["name"], "Row");
}

TEST(AssetPackageTest, MissingOrDamagedFilesGiveAnErrorNamingTheFile) {
    testsupport::ScratchFolder folder;
    // The first text stops in the middle of the JSON, the second lacks the package name, and the
    // third has a list where an object of assets belongs.
    const std::pair<const char*, const char*> cases[] = {
        {"broken", "{\"package\": "},
        {"nameless", R"({"assets": {}})"},
        {"assetless", R"({"package": "x", "assets": []})"},
    };
    for (const auto& [file, text] : cases) std::ofstream(folder.Path() / file) << text;
    // "absent" is not among the files written above, so it covers a path with no file.
    for (const char* file : {"broken", "nameless", "assetless", "absent"}) {
        SCOPED_TRACE(file);
        const auto loaded = engine::AssetPackage::Load(folder.Path() / file);
        EXPECT_FALSE(loaded);
        EXPECT_NE(loaded.Error().find(file), std::string::npos) << loaded.Error();
    }
}

}  // namespace
