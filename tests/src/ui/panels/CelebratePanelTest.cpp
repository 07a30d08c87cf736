/*
 * Checks the result panel on the running scene: the star pops and bursts that SetStarCount starts,
 * the payment of the run's gold and the list of suggested songs. The star tests drive the panel
 * directly and sample it at chosen moments of the animation, while the others act through
 * UIPanelManager, since opening the panel is what pays and fills the list. Run, balance and owned
 * songs live in the GameCtrl and UserDataManager singletons, so they have to be prepared before
 * the opening that reads them. Expected balances are therefore counted from the value found at the
 * start.
 */
#include "src/ui/panels/CelebratePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/config/ConfigData.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/ui/panels/ResultsFixture.h"

namespace {

using lumatrek::PanelType;

constexpr const char* CelebratePath = "Game/UIRoot/SecondLayer/CelebratePanel";

// The first object named `name` at or below `object`, depth first.
engine::SceneObject* Named(engine::SceneObject* object, const std::string& name) {
    // A null object comes back as null, so SlotSong can hand over the result of its lookup
    // unchecked.
    if (object == nullptr || object->Name() == name) return object;
    const engine::Transform& transform = object->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        // A child's whole subtree is searched before its next sibling, and the first hit ends the
        // search.
        if (engine::SceneObject* found = Named(&transform.ChildAt(i).Owner(), name)) return found;
    }
    return nullptr;
}

class CelebratePanelTest : public resultstest::ResultsFixture {
protected:
    lumatrek::CelebratePanel* OpenResult() {
        return Open<lumatrek::CelebratePanel>(PanelType::CelebratePanel);
    }

    // Stars count from 1, as their object names do. The panel must be open already, because the
    // helpers below use the result directly.
    [[nodiscard]] engine::SceneObject* Star(int number) {
        return Find(std::string(CelebratePath) + "/Card/Star/" + std::to_string(number));
    }
    [[nodiscard]] std::vector<std::string> StarSprites() {
        std::vector<std::string> names;
        for (int number = 1; number <= 3; ++number)
            names.push_back(Star(number)->Get<engine::Image>()->sprite.name);
        return names;
    }
    [[nodiscard]] float Scale(int number) { return Star(number)->GetTransform().LocalScale().x; }

    // The song name the list's slot shows.
    [[nodiscard]] std::string SlotSong(int slot) {
        engine::SceneObject* row =
            Find(std::string(CelebratePath) + "/SongList/Content/" + std::to_string(slot));
        engine::SceneObject* name = Named(row, "SongName");
        // A row without a usable SongName gives an empty string, so the test fails on a readable
        // comparison and not on a null pointer.
        return name != nullptr && name->Get<engine::Text>() != nullptr ? name->Get<engine::Text>()->Value()
                                                                       : "";
    }
};

TEST_F(CelebratePanelTest, NoStarShowsThreeUnearnedStarsAtFullSizeWithoutAPop) {
    lumatrek::CelebratePanel* panel = OpenResult();
    ASSERT_NE(panel, nullptr);
    // Ten seconds outlast the 2.5 seconds run below, so a burst that had started would still be
    // emitting when it is checked.
    for (int number = 1; number <= 3; ++number) Star(number)->Add<engine::ParticleSystem>().duration = 10.0f;
    panel->SetStarCount(0);
    const std::vector<std::string> unearned(3, "End_Star_001b");
    EXPECT_EQ(StarSprites(), unearned);
    // Read before any time has passed: with no star earned, the stars do not begin at zero as they
    // do in the next test.
    for (int number = 1; number <= 3; ++number) EXPECT_FLOAT_EQ(Scale(number), 1.0f);
    Run(2.5f);
    for (int number = 1; number <= 3; ++number) {
        EXPECT_FLOAT_EQ(Scale(number), 1.0f);
        EXPECT_FALSE(Star(number)->Get<engine::ParticleSystem>()->IsEmitting());
    }
}

TEST_F(CelebratePanelTest, TwoStarsPopAllThreeInTurnAndBurstOnlyTheEarnedOnes) {
    lumatrek::CelebratePanel* panel = OpenResult();
    ASSERT_NE(panel, nullptr);
    for (int number = 1; number <= 3; ++number) Star(number)->Add<engine::ParticleSystem>().duration = 10.0f;
    panel->SetStarCount(2);
    EXPECT_EQ(StarSprites(), (std::vector<std::string>{"End_Star_001a", "End_Star_001a", "End_Star_001b"}));
    // The unearned third star is hidden at scale zero as well, because it takes its turn in the
    // sequence.
    for (int number = 1; number <= 3; ++number) EXPECT_FLOAT_EQ(Scale(number), 0.0f);

    // The steps add up to 0.62, 1.25, 1.85 and 2.35 seconds after SetStarCount. Each of the first
    // three falls inside one star's pop, and the last comes after all of them.
    Run(0.62f);
    EXPECT_GT(Scale(1), 1.5f) << "the first star has grown and begins to settle";
    EXPECT_TRUE(Star(1)->Get<engine::ParticleSystem>()->IsEmitting());
    EXPECT_FLOAT_EQ(Scale(2), 0.0f) << "the second waits a second";
    Run(0.63f);
    EXPECT_FLOAT_EQ(Scale(1), 1.0f);
    EXPECT_TRUE(Star(2)->Get<engine::ParticleSystem>()->IsEmitting());
    Run(0.6f);
    EXPECT_GT(Scale(3), 1.5f) << "the unearned star pops too";
    EXPECT_FALSE(Star(3)->Get<engine::ParticleSystem>()->IsEmitting()) << "but bursts nothing";
    Run(0.5f);
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        EXPECT_FLOAT_EQ(Scale(number), 1.0f);
        // The angle is in radians, so a star has to end upright to within a ten-thousandth of a
        // radian.
        EXPECT_NEAR(glm::eulerAngles(Star(number)->GetTransform().LocalRotation()).z, 0.0f, 1e-4f);
    }
}

TEST_F(CelebratePanelTest, ShowingTheSameResultAgainPaysAndRecordsOnce) {
    lumatrek::GameCtrl::Instance().OnHandleGold(7);
    // Read back instead of assuming 7, so the expected payment holds even if the run already had
    // gold.
    const int32_t gold = lumatrek::GameCtrl::Instance().Gold();
    lumatrek::UserDataManager& save = lumatrek::UserDataManager::Instance();
    const int32_t before = save.TotalGold();
    ASSERT_NE(OpenResult(), nullptr);
    EXPECT_EQ(save.TotalGold(), before + gold);
    // Opening a panel that is already open must not pay again; only a closing in between makes the
    // next opening a new result.
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::CelebratePanel);
    EXPECT_EQ(save.TotalGold(), before + gold) << "shown again, not a second run";
    Run(1.0f);
    // The top bar shows the balance after the payment, the reward label only this run's share: 7
    // gold on a balance of 100 would read 107 and +7.
    EXPECT_EQ(Find(std::string(CelebratePath) + "/TopBar/GoldBtn/GoldText")->Get<engine::Text>()->Value(),
              std::to_string(before + gold));
    EXPECT_EQ(Find(std::string(CelebratePath) + "/Card/Reward/RewardGoldText")->Get<engine::Text>()->Value(),
              "+" + std::to_string(gold));

    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::CelebratePanel);
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::CelebratePanel);
    // The run's gold is not reset here, so the same amount is paid again: from 100 with 7 gold,
    // 107 and then 114.
    EXPECT_EQ(save.TotalGold(), before + 2 * gold) << "a result opened after closing is a new one";
}

TEST_F(CelebratePanelTest, TheListSuggestsUnownedLockedSongsFirstAndFollowsTheSaveOnEveryOpening) {
    // Held by value and taken before the save changes, so it keeps the old order to compare
    // against after the reopening.
    const std::vector<lumatrek::SongConfigure> suggested = lumatrek::ConfigData::Instance().GetSongADArr();
    // The loop below reads entries 0 to 2, so at least three suggestions are needed.
    ASSERT_GT(suggested.size(), 2u);
    ASSERT_NE(suggested.front().lockType, 0);
    ASSERT_NE(OpenResult(), nullptr);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(SlotSong(slot), suggested[static_cast<size_t>(slot)].songName);

    // Owning the first suggestion moves it behind the songs still locked.
    lumatrek::UserDataManager::Instance().AddSong(suggested.front().id, 0, 0);
    // The song was added while the panel was open; the new order is expected from the next
    // opening, hence the close and reopen.
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::CelebratePanel);
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::CelebratePanel);
    EXPECT_EQ(SlotSong(0), suggested[1].songName);
}

}  // namespace
