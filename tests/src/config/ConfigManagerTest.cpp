#include "src/config/ConfigManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "src/config/SceneConfigure.h"
#include "src/config/SongConfigure.h"
#include "src/core/Common.h"
#include "support/LogCapture.h"

namespace {

using lumatrek::ConfigCallBack;
using lumatrek::ConfigManager;
using lumatrek::ConfigTable;
using lumatrek::SceneConfigure;

// A record with everything a table needs except the common base.
struct Stray {
    int32_t id = 0;
    static constexpr lumatrek::ExcelInfo excelInfo{"stray", "Config.xlsx"};
    static constexpr auto fields =
        std::make_tuple(engine::Field("id", &Stray::id, lumatrek::PrimeKeyAttribute{}));
};

class ConfigManagerTest : public configtest::TableFixture {
protected:
    const std::vector<SceneConfigure> scenes{{{}, 1, "Scenes/Scene1", 1}, {{}, 2, "Scenes/Scene2", 2}};
    int calls = 0;
    const ConfigTable<SceneConfigure>* seen = nullptr;
    ConfigCallBack<SceneConfigure> count = [this](const ConfigTable<SceneConfigure>& table) {
        ++calls;
        seen = &table;
    };
};

TEST_F(ConfigManagerTest, LoadsTheTableFileOnceAndAnswersLaterRequestsFromTheCache) {
    WriteTable(scenes);
    ConfigManager& manager = ConfigManager::Instance();
    manager.RegisterConfigCallBack(count);
    EXPECT_EQ(calls, 0);
    PumpUntil([&] { return calls > 0; });
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(seen->Find(2)->templatePath, "Scenes/Scene2");

    std::filesystem::remove(TableFile("scene"));
    manager.RegisterConfigCallBack(count);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, manager.Find<SceneConfigure>());
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(ConfigManagerTest, TableFileLocationIsUnderStreamingAssets) {
    EXPECT_EQ(ConfigManager::TablePath("song"), (data.Path() / "streaming").string() + "/Configs/song.bytes");
}

TEST_F(ConfigManagerTest, DamagedTableFilesStayUnloadedWithAClearLine) {
    using lumatrek::GameTools;
    using lumatrek::SealTableStream;
    // Scene 1 is the count (bytes 0-1), its key (2-5), its id (6-9), its path's length (10-11), the path
    // "Scenes/Scene1" (12-24) and its colour index (25-28).
    const std::vector<uint8_t> stream = lumatrek::EncodeTable(scenes).Value();
    const auto flipped = [&](size_t at, uint8_t bit) {
        std::vector<uint8_t> sealed = SealTableStream(stream);
        sealed[at] ^= bit;
        return GameTools::Encrypt(sealed);
    };
    std::vector<uint8_t> badCount = stream;
    badCount[1] = 9;
    std::vector<uint8_t> zeroCount = stream;
    zeroCount[1] = 0;
    std::vector<uint8_t> notUtf8 = stream;
    notUtf8[18] = 0xC3;
    engine.GetSettings().Set("cipher.key", "Wrong8ch");
    const std::vector<uint8_t> wrongKey = GameTools::Encrypt(SealTableStream(stream));
    engine.GetSettings().Set("cipher.key", std::string(lumatrek::Common::DefaultStrKey));
    const std::vector<uint8_t> whole = GameTools::Encrypt(SealTableStream(stream));
    const std::vector<uint8_t> truncated(whole.begin(), whole.end() - 5);
    const std::vector<uint8_t> cutAtBlock(whole.begin(), whole.end() - 8);
    const std::string undeciphered = "the table file does not decipher (wrong key or damaged file): ";
    const std::string unmatched = "the table file is damaged (the records do not match their check record): ";

    const struct {
        const char* what;
        std::vector<uint8_t> file;
        std::string line;
    } cases[] = {
        {"wrong key", wrongKey, undeciphered},
        {"truncated", truncated, undeciphered},
        {"cut at a block", cutAtBlock, undeciphered},
        {"empty file", {}, undeciphered},
        {"no check record", GameTools::Encrypt(stream),
         "the table file is damaged (no check record after the records): "},
        {"a bit of the count flipped", flipped(1, 0x01), unmatched},
        {"a bit of a number flipped", flipped(28, 0x02), unmatched},
        {"a bit of a text flipped", flipped(12, 0x20), unmatched},
        {"a bit of the check record flipped", flipped(stream.size() + 20, 0x80), unmatched},
        {"bad count", GameTools::Encrypt(SealTableStream(badCount)),
         "the table file is damaged (字节数组不足): "},
        {"count read as 0", GameTools::Encrypt(SealTableStream(zeroCount)),
         "the table file is damaged (54 bytes after the last record): "},
        {"text that is not UTF-8", GameTools::Encrypt(SealTableStream(notUtf8)),
         "the table file is damaged (text that is not UTF-8 in record 1 templatePath): "},
    };
    for (const auto& each : cases) {
        Reset();
        capture.Clear();
        calls = 0;
        WriteFile("scene", each.file);
        ConfigManager::Instance().RegisterConfigCallBack(count);
        PumpFor(20);
        EXPECT_EQ(calls, 0) << each.what;
        EXPECT_EQ(ConfigManager::Instance().Find<SceneConfigure>(), nullptr) << each.what;
        ASSERT_EQ(capture.errors.size(), 1u) << each.what;
        EXPECT_EQ(capture.errors[0], each.line + ConfigManager::TablePath("scene")) << each.what;
    }
}

TEST_F(ConfigManagerTest, MissingFileIsReportedAndTheRequesterNeverCalled) {
    std::vector<std::string> tips;
    lumatrek::MessageManager::AddListener<std::string>(
        "OnHandleTipMessage", [&](const std::string& text) { tips.push_back(text); });
    ConfigManager::Instance().RegisterConfigCallBack(count);
    PumpFor(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tips, std::vector<std::string>{"游戏数据加载失败!"}) << "the player reads no file path";
    ASSERT_FALSE(capture.errors.empty());
    const std::string line =
        "the table is not loaded, the file cannot be read: " + TableFile("scene").string();
    EXPECT_NE(std::find(capture.errors.begin(), capture.errors.end(), line), capture.errors.end());
}

TEST_F(ConfigManagerTest, AbsentBytesAndForeignClassesAreRefused) {
    EXPECT_FALSE(ConfigManager::Instance().SetConfigData<SceneConfigure>(std::nullopt));
    ConfigManager::Instance().RegisterConfigCallBack<Stray>([](const ConfigTable<Stray>&) { FAIL(); });
    PumpFor(5);
    EXPECT_EQ(capture.errors,
              (std::vector<std::string>{"the file is nulllumatrek::SceneConfigure",
                                        "the class is not base Configure(anonymous namespace)::Stray"}));
}

}  // namespace
