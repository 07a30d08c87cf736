#include "engine/resources/PackageIndex.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST(PackageIndexTest, AllDependenciesListEachPackageOnceAfterWhatItNeeds) {
    const auto read = engine::PackageIndex::FromJson(nlohmann::json::parse(
        R"({"packages": {"ui": ["common", "fonts"], "common": ["fonts", "shaders"], "fonts": [], "shaders": []}})"));
    ASSERT_NE(read.index, nullptr) << read.error;
    EXPECT_EQ(read.index->PackageNames(), (Strings{"common", "fonts", "shaders", "ui"}));
    EXPECT_EQ(read.index->DirectDependencies("ui"), (Strings{"common", "fonts"}));
    EXPECT_EQ(read.index->AllDependencies("ui"), (Strings{"fonts", "shaders", "common"}));
    EXPECT_TRUE(read.index->AllDependencies("fonts").empty());
    EXPECT_TRUE(read.index->AllDependencies("unknown").empty());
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
        EXPECT_EQ(read.index, nullptr);
        EXPECT_NE(read.error.find(reason), std::string::npos) << read.error;
    }
}

}  // namespace
