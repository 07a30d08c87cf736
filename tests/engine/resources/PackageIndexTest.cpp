/*
 * Checks how a package index is read from JSON and how it answers questions about the dependencies
 * between packages. The index comes either straight from parsed JSON or from the manifest asset of
 * an asset package that was itself read from JSON. Both ways hand back a result, so the tests look
 * at success first and only then use the value, or the error text of a refusal.
 */
#include "engine/resources/PackageIndex.h"

#include "engine/resources/AssetPackage.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST(PackageIndexTest, AllDependenciesListEachPackageOnceAfterWhatItNeeds) {
    const auto read = engine::PackageIndex::FromJson(nlohmann::json::parse(
        R"({"packages": {"ui": ["common", "fonts"], "common": ["fonts", "shaders"], "fonts": [], "shaders": []}})"));
    ASSERT_TRUE(read) << read.Error();
    const engine::PackageIndex& index = *read.Value();
    // The names come back in alphabetical order, not in the order of the JSON, where ui stands
    // first.
    EXPECT_EQ(index.PackageNames(), (Strings{"common", "fonts", "shaders", "ui"}));
    EXPECT_EQ(index.DirectDependencies("ui"), (Strings{"common", "fonts"}));
    // Walking ui reaches common first, and common needs fonts and shaders, so those two come
    // before it. The second mention of fonts, by ui itself, adds nothing.
    EXPECT_EQ(index.AllDependencies("ui"), (Strings{"fonts", "shaders", "common"}));
    EXPECT_TRUE(index.AllDependencies("fonts").empty());
    // An unknown name gives the same empty list as a package without dependencies, so this list
    // alone does not tell the two apart.
    EXPECT_TRUE(index.AllDependencies("unknown").empty());
}

TEST(PackageIndexTest, ABrokenIndexIsRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pkgs": {}})", "no packages object"},
        {R"({"packages": {"a": "b"}})", "no dependency array for a"},
        {R"({"packages": {"a": [1]}})", "no name in a"},
        {R"({"packages": {"a": ["b"]}})", "unknown dependency b of a"},
        {R"({"packages": {"a": ["b"], "b": ["c"], "c": ["a"]}})", "dependency cycle"},
        {R"({"packages": {"a": ["a"]}})", "dependency cycle through a"},
    };
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(json);
        const auto read = engine::PackageIndex::FromJson(nlohmann::json::parse(json));
        EXPECT_FALSE(read);
        EXPECT_NE(read.Error().find(reason), std::string::npos) << read.Error();
    }
}

TEST(PackageIndexTest, TheIndexPackageCarriesItAsItsManifestAsset) {
    const auto withIndex = engine::AssetPackage::FromJson(
        nlohmann::json::parse(
            R"({"package": "index", "assets": {"AssetBundleManifest": {"packages": {"ui": []}}}})"),
        "index");
    ASSERT_TRUE(withIndex) << withIndex.Error();
    const auto read = engine::PackageIndex::FromPackage(*withIndex.Value());
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value()->PackageNames(), (Strings{"ui"}));

    const auto without = engine::AssetPackage::FromJson(
        nlohmann::json::parse(R"({"package": "plain", "assets": {}})"), "plain");
    ASSERT_TRUE(without) << without.Error();
    const auto none = engine::PackageIndex::FromPackage(*without.Value());
    EXPECT_FALSE(none);
    EXPECT_NE(none.Error().find("plain holds no AssetBundleManifest"), std::string::npos) << none.Error();
}

}  // namespace
