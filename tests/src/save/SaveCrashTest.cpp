// A game process killed at any moment of its save writes leaves a sound save behind: the old record or the
// new one, in the file and in the key-value copy.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "SaveFixture.h"

namespace {

using lumatrek::UserDataManager;

class SaveCrashTest : public savetest::SaveFixture {
protected:
    // Spends the rest of its life storing one gold change after another; the caller kills it.
    [[noreturn]] static void WriteUntilKilled() {
        lumatrek::MessageManager::AddListener<>("OnHandleGoldMessage", [] {});
        UserDataManager& manager = Manager();
        for (;;) manager.UpdateGold(1);
    }
};

TEST_F(SaveCrashTest, AProcessKilledWhileWritingLeavesTheOldOrTheNewSave) {
    std::mt19937 random(20260101);
    int32_t lastGold = 0;
    int32_t lastCopyGold = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteUntilKilled();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!std::filesystem::exists(SaveFile()) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const nlohmann::ordered_json file = Deciphered(FileText());
        ASSERT_TRUE(file.is_object()) << "round " << round;
        const int32_t gold = file["totalGold"];
        EXPECT_GE(gold, lastGold) << "round " << round << ": no stored change is lost";
        // The copy is written after the file, so a kill in between leaves it behind, never ahead; a kill
        // right after the very first file write leaves no copy at all yet.
        const std::string copyText = CopyText();
        if (copyText.empty() && lastCopyGold == 0) {
            lastGold = gold;
            continue;
        }
        const nlohmann::ordered_json copy = Deciphered(copyText);
        ASSERT_TRUE(copy.is_object()) << "round " << round;
        const int32_t copyGold = copy["totalGold"];
        EXPECT_LE(copyGold, gold) << "round " << round;
        EXPECT_GE(copyGold, lastCopyGold) << "round " << round;
        lastGold = gold;
        lastCopyGold = copyGold;
    }
    EXPECT_GT(lastGold, 0);

    // The next start reads the last whole save and clears what the killed writers left half-written.
    EXPECT_EQ(Manager().Record().totalGold, lastGold);
    for (const auto& entry : std::filesystem::directory_iterator(JsonFolder())) {
        EXPECT_EQ(entry.path().filename(), savetest::storageName) << "left behind: " << entry.path();
    }
}

}  // namespace
