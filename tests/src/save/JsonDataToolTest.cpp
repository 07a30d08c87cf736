// Reading the stored save: tolerant members, the key-value copy standing in for a bad file, and damaged
// saves kept aside rather than overwritten.
#include "src/save/JsonDataTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SaveFixture.h"

namespace {

using lumatrek::GameTools;
using lumatrek::JsonDataTool;
using lumatrek::UserData;
using lumatrek::UserDataManager;
using savetest::SaveFixture;
using savetest::storageName;

// Tests put texts into the save file and its key-value copy, then read them either directly
// through JsonDataTool or through UserDataManager, whose first access performs the load and any
// repair.
class JsonDataToolTest : public SaveFixture {
protected:
    // A stored text with a few progress marks that a default record does not have.
    [[nodiscard]] static std::string Progress(int gold) {
        // Builds the stored form in the same steps as a real save: record to indented JSON, then
        // enciphered. The gold amount tells one save from another.
        UserData record;
        record.totalGold = gold;
        record.playerList = {1, 5};
        record.songList = {{1085, 3, 720}};
        return GameTools::Encrypt(engine::ToJson(record).dump(4));
    }

    // Looks for the part anywhere within a captured line, so the surrounding wording may vary.
    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const std::string& line : capture.lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

// A stored list takes the place of the default one and is not appended to it. The unknown member
// is passed over without an error.
TEST_F(JsonDataToolTest, MissingMembersKeepDefaultsAndStoredListsReplaceThem) {
    PutFile(
        GameTools::Encrypt(R"({"playerList": [1, 3], "totalGold": 75, "languageIndex": 6, "extra": true})"));
    const UserData record = JsonDataTool::ReadJson<UserData>(storageName);
    EXPECT_EQ(record.playerList, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(record.totalGold, 75);
    EXPECT_EQ(record.languageIndex, 6) << "the stored language wins over the device's";
    EXPECT_FLOAT_EQ(record.sensitivity, 8.0f);
    EXPECT_EQ(record.gunList, (std::vector<int32_t>{1}));
    EXPECT_EQ(record.lastSongId, 1090);
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(JsonDataToolTest, WrittenRecordsReadBackTheSame) {
    UserData record;
    // As a float, 7.3 is not exact and would print as 7.30000019 if simply widened to double, so
    // the stored text is checked as well as the value.
    record.sensitivity = 7.3f;
    record.songList = {{1081, 1, 10}, {1090, 3, 999}};
    record.collectList = {1090, 1081};
    JsonDataTool::WriteJson(storageName, record);
    EXPECT_NE(GameTools::Decrypt(FileText())->find("\"sensitivity\": 7.3,"), std::string::npos)
        << "floats are written as typed";
    // Comparing the JSON forms covers all serialised members at once, without needing an equality
    // operator on the record.
    EXPECT_EQ(engine::ToJson(JsonDataTool::ReadJson<UserData>(storageName)), engine::ToJson(record));
}

TEST_F(JsonDataToolTest, AnUnusableFileFallsBackToTheCopyIsKeptAsideAndRepaired) {
    const std::string good = Progress(310);
    // The damages fail at successive stages of reading: no text, undecodable text, a truncated
    // save, broken JSON, the wrong JSON type and a member of the wrong type.
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"empty", ""},
        {"not Base64", "%%% torn %%%"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"not JSON", GameTools::Encrypt("{\"totalGold\": 5")},
        {"not an object", GameTools::Encrypt("[1, 2, 3]")},
        {"member of the wrong kind", GameTools::Encrypt(R"({"totalGold": "lots"})")},
    };
    for (const auto& [kind, text] : damages) {
        // The service is emptied before each kind, so the getter below loads anew and does not
        // answer from the record of the previous round.
        Reset();
        capture.Clear();
        PutCopy(good);
        PutFile(text);
        // This first access does the work: it rejects the file, reads the copy, sets the damaged
        // text aside and rewrites the file.
        EXPECT_EQ(UserDataManager::Instance().TotalGold(), 310) << kind;
        EXPECT_EQ(UserDataManager::Instance().Record().playerList, (std::vector<int32_t>{1, 5})) << kind;
        EXPECT_TRUE(Logged("parsing the key-value copy of " + std::to_string(good.size()) + " characters"))
            << kind;
        EXPECT_FALSE(Logged(good)) << kind << ": the enciphered save stays out of the log";
        EXPECT_TRUE(capture.errors.empty()) << kind;
        EXPECT_EQ(Deciphered(FileText())["totalGold"], 310) << kind << ": the file is sound again";
        const std::vector<std::filesystem::path> aside = KeptAside();
        ASSERT_EQ(aside.size(), 1u) << kind;
        // The damaged text must survive unchanged, even when it is empty.
        EXPECT_EQ(engine::ReadWholeFile(aside[0]).ValueOr("?"), text) << kind;
        EXPECT_TRUE(Logged("the damaged save file is kept as " + aside[0].string())) << kind;
        // Reset leaves files that were kept aside in place, so this one is removed for the next
        // kind to find exactly one again.
        std::filesystem::remove(aside[0]);
    }
}

TEST_F(JsonDataToolTest, AMissingFileIsRestoredFromTheCopy) {
    PutCopy(Progress(45));
    EXPECT_EQ(UserDataManager::Instance().TotalGold(), 45);
    EXPECT_TRUE(Logged("the save file is missing"));
    // The copy is written back as it stands, so both stores hold identical text afterwards.
    EXPECT_EQ(FileText(), CopyText());
}

TEST_F(JsonDataToolTest, WhenBothAreUnusableTheyAreKeptAsideAndADefaultRecordStarts) {
    // The first 40 characters of a real save are too little to recover, so none of its 900 gold
    // may appear in the new record.
    const std::string damagedFile = Progress(900).substr(0, 40);
    const std::string damagedCopy = "copy torn";
    PutFile(damagedFile);
    PutCopy(damagedCopy);
    EXPECT_EQ(UserDataManager::Instance().TotalGold(), 0);
    // Two stores are lost but a single error is raised, and it must name both files kept aside.
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_NE(capture.errors[0].find("a new record starts; the damaged save is kept as "), std::string::npos)
        << capture.errors[0];
    const std::vector<std::filesystem::path> aside = KeptAside();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> keptTexts;
    for (const auto& path : aside) {
        keptTexts.push_back(engine::ReadWholeFile(path).ValueOr(""));
        EXPECT_NE(capture.errors[0].find(path.string()), std::string::npos) << path;
    }
    // The file's text is expected first and the copy's second.
    EXPECT_EQ(keptTexts, (std::vector<std::string>{damagedFile, damagedCopy}));
    EXPECT_EQ(Deciphered(FileText())["totalGold"], 0) << "the new record is stored";
    EXPECT_EQ(CopyText(), FileText());
}

TEST_F(JsonDataToolTest, ASecondDamagedSaveNeverOverwritesTheFirstKeptAside) {
    // The file and the copy hold the same text in each round, and that text is kept once: two
    // rounds leave two files, not four.
    for (const char* text : {"first damage", "second damage"}) {
        Reset();
        PutFile(text);
        PutCopy(text);
        (void)UserDataManager::Instance().TotalGold();
    }
    std::vector<std::string> keptTexts;
    for (const auto& path : KeptAside()) keptTexts.push_back(engine::ReadWholeFile(path).ValueOr(""));
    // Sorted so that the check does not depend on the order in which the kept files are listed.
    std::sort(keptTexts.begin(), keptTexts.end());
    EXPECT_EQ(keptTexts, (std::vector<std::string>{"first damage", "second damage"}));
}

}  // namespace
