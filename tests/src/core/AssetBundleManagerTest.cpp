// The request hub without songs: one shared operation per address, bad addresses failing once, and asset
// packages loaded once with their dependencies from the package index.
#include "src/core/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFixture.h"

namespace {

using lumatrek::AssetBundleManager;
using testsupport::WriteFile;

// Drives the request manager by hand: a case starts requests, steps frames with Tick and then
// looks at the callbacks and the running count.
class AssetBundleManagerTest : public testsupport::GameFixture {
protected:
    // The hub's frame step, without the game's dispatcher.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The base class name is needed, since a plain Tick() here would call this method
            // again without end.
            GameFixture::Tick();
            manager.OnUpdaten();
        }
    }

    AssetBundleManager& manager = AssetBundleManager::Instance();
    std::filesystem::path streaming = data.Path() / "streaming";
    std::vector<std::string> failures;
};

TEST_F(AssetBundleManagerTest, RequestsForOneAddressShareOneOperationAndItsResult) {
    const std::string table = "\x01\x02\x00\x03 table bytes";
    WriteFile(streaming / "Configs" / "SongConfigure.bytes", table);
    const std::string url = (streaming / "Configs" / "SongConfigure.bytes").string();
    std::vector<std::vector<uint8_t>> answers;
    // Spelling out the callback type lets DownLoadAsset work out the asset type from it. Lambdas
    // passed directly, as further down, need the type written at the call.
    const lumatrek::AssetCallBack<std::vector<uint8_t>> keep = [&](const std::vector<uint8_t>& bytes) {
        answers.push_back(bytes);
    };
    // Both requests are made before any frame step, so the second joins the operation that the
    // first one started, and that one result answers both callbacks.
    manager.DownLoadAsset(url, keep, {}, {});
    manager.DownLoadAsset(url, keep, {}, {});
    EXPECT_EQ(manager.RunningCount(), 1u);
    Tick();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::vector<uint8_t>(table.begin(), table.end()));
    EXPECT_EQ(manager.RunningCount(), 0u);
    // No Tick follows this request: the finished result is kept, so the callback runs inside the
    // call and nothing is added to the running list.
    manager.DownLoadAsset(url, keep, {}, {});
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(manager.RunningCount(), 0u);

    // Asked for as text, the address gets a request of its own and the shared bytes stay.
    std::vector<std::string> texts;
    manager.DownLoadAsset<std::string>(url, [&](const std::string& text) { texts.push_back(text); }, {}, {});
    EXPECT_EQ(manager.RunningCount(), 1u);
    Tick();
    EXPECT_EQ(texts, std::vector<std::string>{table});
    // The bytes are still answered without a frame step, so the request for text did not push them
    // out.
    manager.DownLoadAsset(url, keep, {}, {});
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(AssetBundleManagerTest, BadAddressesFailOnceAndLeaveTheRunningList) {
    int doneCount = 0;
    for (const std::string& url : {std::string(), (streaming / "Configs" / "Missing.bytes").string()}) {
        SCOPED_TRACE(url);
        failures.clear();
        manager.DownLoadAsset<std::vector<uint8_t>>(
            url, [&](const std::vector<uint8_t>&) { ++doneCount; }, {},
            [this](const std::string& text) { failures.push_back(text); });
        // Three steps, not one, so that a failure reported again on a later step would show up as
        // a second entry.
        Tick(3);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(manager.RunningCount(), 0u);
        // A failed entry is dropped, so that a later request tries afresh.
        EXPECT_FALSE(manager.IsCached(url));
    }
    // The captured errors are not cleared between the two addresses, so the front one belongs to
    // the empty address, which came first.
    EXPECT_EQ(capture.errors.front(), "the url is null");
    EXPECT_EQ(doneCount, 0);
}

TEST_F(AssetBundleManagerTest, PackagesLoadOnceWithTheirDependenciesFromTheIndex) {
    // The packages go into the Android folder, while the index below goes into the folder that
    // PlatformFolderName() gives.
    const std::filesystem::path packages = streaming / "AssetBundles" / "Android";
    for (const char* name : {"ui", "common", "fonts"}) {
        WriteFile(packages / name,
                  std::string(R"({"package": ")") + name + R"(", "assets": {"Row": {"name": "Row"}}})");
    }
    const std::string platform = AssetBundleManager::PlatformFolderName();
    // There is no index file yet, so this call logs an error and leaves no manifest. The failure
    // is not final: the same call succeeds once the index is written.
    manager.Initialize();
    EXPECT_EQ(capture.errors.front(), "initlize failed the mainfest is none");
    EXPECT_FALSE(manager.HasManifest());

    // The index file has the same name as its folder. Its manifest lists only the direct
    // dependencies of each package.
    WriteFile(streaming / "AssetBundles" / platform / platform,
              R"({"package": "index", "assets": {"AssetBundleManifest":
              {"packages": {"ui": ["common"], "common": ["fonts"], "fonts": []}}}})");
    manager.Initialize();
    ASSERT_TRUE(manager.HasManifest());
    // The chain is followed to its end, ui to common to fonts, and returned deepest first without
    // ui itself, so that each package comes after the ones it needs.
    EXPECT_EQ(manager.Dependencies("ui"), (std::vector<std::string>{"fonts", "common"}));

    std::vector<std::shared_ptr<engine::AssetPackage>> told;
    const lumatrek::AssetCallBack<std::shared_ptr<engine::AssetPackage>> keep =
        [&](const std::shared_ptr<engine::AssetPackage>& package) { told.push_back(package); };
    // The callback runs before the call returns, with no frame step between.
    manager.LoadAssetBundle("ui", keep);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]->Name(), "ui");
    // Loaded once: the files are no longer needed, for the package or its dependencies.
    for (const char* name : {"ui", "common", "fonts"}) std::filesystem::remove(packages / name);
    manager.LoadAssetBundle("ui", keep);
    // "fonts" was never requested by name, only loaded as a dependency of a dependency. With its
    // file gone, an answer here shows that it was kept.
    manager.LoadAssetBundle("fonts", keep);
    ASSERT_EQ(told.size(), 3u);
    // Compares the pointers, so both callers must hold the same package object and not two equal
    // ones.
    EXPECT_EQ(told[1], told[0]);
    EXPECT_EQ(told[2]->Name(), "fonts");
}

}  // namespace
