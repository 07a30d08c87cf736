/*
 * Drives the song list through its tab handlers and row buttons, then checks the result in the
 * scene objects, the save and the game controller. Rows are looked up by song among those the
 * selected tab shows, so a case has to pick the right tab before asking for a row. The lists reuse
 * a fixed set of row objects, which is why many checks ask whether a row carries the state of its
 * present song. The previewed song is read from the class rather than from a panel, so it outlives
 * a closed list.
 */
#include "src/ui/panels/SongPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "src/core/MonoUpdateManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/ui/panels/SongListFixture.h"

namespace {

using lumatrek::PanelType;
using lumatrek::SongItem;
using lumatrek::SongPanel;
using lumatrek::UserDataManager;

// Ends in a slash, so the name of a list's content object can be appended as it is.
constexpr const char* ListPath = "Game/UIRoot/FirstLayer/SongPanel/SongList/";

class SongPanelTest : public songstest::SongListFixture {
protected:
    engine::SceneObject* Content(const std::string& name) { return Find(ListPath + name); }
    engine::SceneObject* Find(const std::string& path) { return engine.GetScene().Find(path); }
    // The disc's turn about the screen axis, in degrees (negative: clockwise on screen).
    float DiscDegrees() {
        const glm::quat rotation =
            Find("Game/UIRoot/FirstLayer/SongPanel/CDBtn")->GetTransform().LocalRotation();
        // eulerAngles gives radians, with the turn about z between -180 and 180 degrees. The cases
        // stay near -40, well short of the wrap.
        return glm::degrees(glm::eulerAngles(rotation).z);
    }
};

// The all-songs tab comes last, so its list has to come back after the others have hidden it. The
// three difficulty lists hold 4, 5 and 3 songs, which together make up the twelve.
TEST_F(SongPanelTest, EachTabShowsItsSongsInTableOrder) {
    SongPanel& panel = Open();
    struct Case {
        void (SongPanel::*select)();
        SongPanel::Tab tab;
        const char* content;
        std::vector<int32_t> ids;
    };
    // The catalogue holds twelve songs; the all-songs tab shows the first ten rows before scrolling.
    const std::vector<Case> cases{
        {&SongPanel::OnHandleEasyBtn, SongPanel::EasyTab, "EasyContent", {1081, 1082, 1085, 1091}},
        {&SongPanel::OnHandleNormalBtn,
         SongPanel::NormalTab,
         "NormalContent",
         {1084, 1086, 1087, 1088, 1089}},
        {&SongPanel::OnHandleHardBtn, SongPanel::HardTab, "HardContent", {1083, 1090, 1092}},
        {&SongPanel::OnHandleCollectBtn, SongPanel::CollectTab, "CollectContent", {}},
        {&SongPanel::OnHandleAllBtn,
         SongPanel::AllTab,
         "Content",
         {1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090}},
    };
    // Names the content object of each tab, so the loop below proves that exactly one is active
    // and the other four are hidden.
    const std::vector<std::string> contents{"Content", "CollectContent", "EasyContent", "NormalContent",
                                            "HardContent"};
    // The order matters: the position in this list plus one is compared with the tab's number.
    // EasyBtn sits at index 2, so it must be lit when the selected tab is number 3.
    const std::vector<std::string> tabs{"AllBtn", "CollectBtn", "EasyBtn", "NormalBtn", "HardBtn"};
    for (const Case& each : cases) {
        (panel.*each.select)();
        EXPECT_EQ(panel.SelectedTab(), each.tab);
        EXPECT_EQ(ShownIds(panel), each.ids) << each.content;
        for (const std::string& content : contents)
            EXPECT_EQ(Content(content)->ActiveFlag(), content == each.content)
                << each.content << " " << content;
        for (size_t i = 0; i < tabs.size(); ++i) {
            const glm::vec4 colour =
                Find("Game/UIRoot/FirstLayer/SongPanel/TabBar/" + tabs[i])->Get<engine::Image>()->color;
            EXPECT_EQ(colour, static_cast<int32_t>(i) + 1 == each.tab ? glm::vec4(1.0f) : glm::vec4(0.0f))
                << each.content << " " << tabs[i];
        }
        // The scroll area has to follow the selected tab, or a drag would move a list that is
        // hidden.
        EXPECT_EQ(Find("Game/UIRoot/FirstLayer/SongPanel/SongList")->Get<engine::ScrollArea>()->Content(),
                  Content(each.content)->Get<engine::RectTransform>());
    }
}

TEST_F(SongPanelTest, EveryRecycledListHasTenRowsAndHidesThoseBeyondItsSongs) {
    Open();
    struct Case {
        const char* content;
        size_t songs;
    };
    // The favourites list is left out because its rows are built from the marked songs instead of
    // a fixed set of ten.
    for (const Case& each :
         {Case{"Content", 12}, Case{"EasyContent", 4}, Case{"NormalContent", 5}, Case{"HardContent", 3}}) {
        const engine::Transform& rows = Content(each.content)->GetTransform();
        ASSERT_EQ(rows.ChildCount(), static_cast<size_t>(SongPanel::initNum)) << each.content;
        for (size_t i = 0; i < rows.ChildCount(); ++i) {
            const engine::SceneObject& row = rows.ChildAt(i).Owner();
            EXPECT_EQ(row.Name(), std::to_string(i));
            // Rows are 200 high and placed by their middle: row 0 lies at -100, row 1 at -300, row
            // 9 at -1900.
            EXPECT_EQ(row.Get<engine::RectTransform>()->AnchoredPosition(),
                      glm::vec2(0.0f, -(200.0f * static_cast<float>(i) + 100.0f)));
            EXPECT_EQ(row.ActiveFlag(), i < each.songs) << each.content << " row " << i;
        }
        // A short list does not scroll past its songs; a long one spans ten rows and one more.
        const float length = Content(each.content)->Get<engine::RectTransform>()->SizeOffset().y;
        // Four songs give a length of 800. Twelve songs still give 2200, eleven row heights,
        // because rows are recycled instead of the content growing with the catalogue.
        EXPECT_EQ(length, each.songs < 10 ? 200.0f * static_cast<float>(each.songs) : 2200.0f)
            << each.content;
    }
}

TEST_F(SongPanelTest, ScrollingRebindsTheRowsAndEachButtonKeepsOneListener) {
    SongPanel& panel = Open();
    engine::RectTransform* content = Content("Content")->Get<engine::RectTransform>();
    // The first row leaves the top of the list: it goes to the end and every row shows the next song.
    content->SetAnchoredPosition({0.0f, 230.0f});
    Tick();
    EXPECT_EQ(ShownIds(panel),
              (std::vector<int32_t>{1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091}));
    // The recycled row keeps its name but moves to the end of its siblings, so a name tells which
    // object it is and not where it stands.
    EXPECT_EQ(content->OwnerTransform().ChildAt(9).Owner().Name(), "0");
    for (const SongItem* item : panel.ShownItems()) {
        // A row that is bound to another song must drop its old listeners first. Otherwise each
        // rebinding would add one, and a single click would act several times, also for songs the
        // row no longer shows.
        for (const char* button :
             {"PlayBtn", "ADBtn", "GoldBtn", "Icon/AudioBtn", "Icon/PauseBtn", "CollectBtn"})
            EXPECT_EQ(Element<engine::Button>(*item, button)->onClick.ListenerCount(), 1u)
                << item->ItemID << button;
    }
    // This row showed 1081 before the scroll, so starting 1091 proves that its listener follows
    // the new song.
    Click(*Item(panel, 1091), "PlayBtn");
    EXPECT_EQ(lumatrek::GameCtrl::Instance().PlayingID(), 1091);
}

TEST_F(SongPanelTest, RowsShowWhetherTheSongIsOpenAndWhatItEarned) {
    struct Case {
        int32_t id;
        bool owned;
        bool open;
        bool gold;
        bool advert;
        const char* score;
        std::vector<std::string> stars;
    };
    const std::vector<std::string> unearned(3, "Star_001b");
    // The cases share one save, so the order counts: 1083 has to be seen locked before the last
    // case adds it as owned.
    const std::vector<Case> cases{
        // Free and never played.
        {1081, false, true, false, false, "最高分:0", unearned},
        // Bought with gold, then advert: locked rows show only their unlock button.
        {1083, false, false, true, false, "", unearned},
        {1084, false, false, false, true, "", unearned},
        // Owned: open whatever the lock type, with its best run.
        {1083, true, true, false, false, "最高分:500", {"Star_001a", "Star_001a", "Star_001b"}},
    };
    for (const Case& each : cases) {
        // The song is added before the list opens, so that the rows are filled from the changed
        // save. Two stars and 500 points lead to two filled stars, one empty star and the score
        // text 500.
        if (each.owned) UserDataManager::Instance().AddSong(each.id, 2, 500);
        SongPanel& panel = Open();
        const SongItem* item = Item(panel, each.id);
        ASSERT_NE(item, nullptr) << each.id;
        EXPECT_EQ(item->IsUnlocked(), each.open) << each.id;
        EXPECT_EQ(Shown(*item, "PlayBtn"), each.open) << each.id;
        EXPECT_EQ(Shown(*item, "CollectBtn"), each.open) << each.id;
        EXPECT_EQ(Shown(*item, "Star"), each.open) << each.id;
        EXPECT_EQ(Shown(*item, "GoldBtn"), each.gold) << each.id;
        EXPECT_EQ(Shown(*item, "ADBtn"), each.advert) << each.id;
        EXPECT_EQ(Element<engine::Text>(*item, "Score")->Value(), each.score) << each.id;
        // The price is written even where its button is hidden: 200 for song 1083, owned or not,
        // and 0 for songs that are not sold for gold.
        EXPECT_EQ(Element<engine::Text>(*item, "GoldBtn/GoldNumText")->Value(),
                  each.id == 1083 ? "200" : "0");
        if (each.open) {
            std::vector<std::string> stars;
            for (const char* star : {"Star/0", "Star/1", "Star/2"})
                stars.push_back(Element<engine::Image>(*item, star)->sprite.name);
            EXPECT_EQ(stars, each.stars) << each.id;
        }
        lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::SongPanel);
    }
}

TEST_F(SongPanelTest, AnUnlockWithGoldNeedsTheWholePriceAndOpensTheLackDialogOtherwise) {
    struct Case {
        int32_t balance;
        bool unlocked;
    };
    // Song 1083 costs 200.
    for (const Case& each : {Case{199, false}, Case{200, true}}) {
        UserDataManager& save = UserDataManager::Instance();
        // UpdateGold takes a change, not a total. Subtracting the present amount lands on the
        // wanted balance whatever came before: from 199 to 200 it adds 1.
        save.UpdateGold(each.balance - save.TotalGold());
        // Puts a known song in play, so a refused purchase can be seen to leave 1081 running while
        // a successful one switches to 1083.
        lumatrek::GameCtrl::Instance().GameReady(1081, lumatrek::CallBack());
        SongPanel& panel = Open();
        Click(*Item(panel, 1083), "GoldBtn");
        EXPECT_EQ(save.IsExistSong(1083), each.unlocked) << each.balance;
        EXPECT_EQ(save.TotalGold(), each.unlocked ? 0 : each.balance);
        EXPECT_EQ(IsOpen(PanelType::LackPanel), !each.unlocked) << each.balance;
        EXPECT_EQ(lumatrek::GameCtrl::Instance().PlayingID(), each.unlocked ? 1083 : 1081);
        // The new entry starts without stars or score, and the open list must already show the row
        // as playable without being opened again.
        if (each.unlocked) {
            const lumatrek::SongData* entry = save.GetSongData(1083);
            EXPECT_EQ(entry->starCount, 0);
            EXPECT_EQ(entry->score, 0);
            EXPECT_TRUE(Shown(*Item(panel, 1083), "PlayBtn"));
            EXPECT_FALSE(Shown(*Item(panel, 1083), "GoldBtn"));
        }
        lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::LackPanel);
    }
}

TEST_F(SongPanelTest, OnlyTheRowsOfTheLastStartedPreviewAreHighlightedInEveryTab) {
    SongPanel& panel = Open();
    // Looks the row up on each call, because the same song has a different row object under each
    // tab. The song has to be among the shown rows; 1082 and 1085 are in both tabs used here.
    const auto highlighted = [&](int32_t id) {
        const SongItem* item = Item(panel, id);
        return item->itemTrans.Get()->GetTransform().LocalScale() == glm::vec3(1.05f) &&
               Shown(*item, "Icon/PauseBtn") && !Shown(*item, "Icon/AudioBtn") &&
               Element<engine::Image>(*item, "SelectImage")->IsEnabled();
    };
    // Sends the notice a row gives when its preview has started, so the highlight is tested
    // without playing any audio.
    panel.OnHandleItemClick(SongItem::AudioStartedType, 1085);
    EXPECT_TRUE(highlighted(1085));
    panel.OnHandleEasyBtn();
    EXPECT_TRUE(highlighted(1085));
    panel.OnHandleItemClick(SongItem::AudioStartedType, 1082);
    EXPECT_FALSE(highlighted(1085));
    EXPECT_TRUE(highlighted(1082));
    panel.OnHandleAllBtn();
    EXPECT_FALSE(highlighted(1085));
    EXPECT_TRUE(highlighted(1082));
    // Other notices of a row change nothing.
    panel.OnHandleItemClick(1, 1081);
    EXPECT_EQ(SongPanel::AudioMusicID(), 1082);
    // Stopping swaps the buttons back at once; the highlight stays until the row is refreshed.
    Click(*Item(panel, 1082), "Icon/PauseBtn");
    EXPECT_EQ(SongPanel::AudioMusicID(), -1);
    EXPECT_TRUE(Shown(*Item(panel, 1082), "Icon/AudioBtn"));
    EXPECT_FALSE(Shown(*Item(panel, 1082), "Icon/PauseBtn"));
    EXPECT_EQ(Item(panel, 1082)->itemTrans.Get()->GetTransform().LocalScale(), glm::vec3(1.05f));
    panel.RefreshItemArr();
    EXPECT_EQ(Item(panel, 1082)->itemTrans.Get()->GetTransform().LocalScale(), glm::vec3(1.0f));
}

// The first reference is used again after the second opening, so closing must keep the panel
// object. Reopening has to compare the remembered song with what really plays, or the row would
// offer a pause button for silence.
TEST_F(SongPanelTest, APreviewThatARunStoppedIsNotShownAsPlayingWhenTheListReturns) {
    SongPanel& panel = Open();
    panel.OnHandleItemClick(SongItem::AudioStartedType, 1081);
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::SongPanel);
    // Nothing plays on the preview source, as after a run began.
    Open();
    EXPECT_EQ(SongPanel::AudioMusicID(), -1);
    EXPECT_TRUE(Shown(*Item(panel, 1081), "Icon/AudioBtn"));
    EXPECT_FALSE(Shown(*Item(panel, 1081), "Icon/PauseBtn"));
}

TEST_F(SongPanelTest, FavouritesAreListedInTheOrderMarkedAndRebuiltOnlyWhenTheirTabIsPressed) {
    SongPanel& panel = Open();
    // Marked against the table order, so that a list sorted by the table would fail the checks
    // below.
    Click(*Item(panel, 1082), "CollectBtn");
    Click(*Item(panel, 1081), "CollectBtn");
    UserDataManager& save = UserDataManager::Instance();
    EXPECT_EQ(save.CollectList(), (std::vector<int32_t>{1082, 1081}));
    EXPECT_EQ(Element<engine::Image>(*Item(panel, 1081), "CollectBtn")->sprite.name, "Heart_001a");
    EXPECT_EQ(Element<engine::Image>(*Item(panel, 1084), "CollectBtn")->sprite.name, "Heart_001b");
    // The same song under another tab shows the new state once that tab is chosen.
    panel.OnHandleEasyBtn();
    EXPECT_EQ(Element<engine::Image>(*Item(panel, 1082), "CollectBtn")->sprite.name, "Heart_001a");
    // A favourite that the table no longer lists has no row.
    save.UpdateCollectList(4242);
    panel.OnHandleCollectBtn();
    EXPECT_EQ(ShownIds(panel), (std::vector<int32_t>{1082, 1081}));
    // The second favourite takes the second place, -(200 * 1 + 100) = -300, although its song
    // comes first in the table.
    EXPECT_EQ(Item(panel, 1081)->itemTrans.Get()->Get<engine::RectTransform>()->AnchoredPosition(),
              glm::vec2(0.0f, -300.0f));
    Click(*Item(panel, 1082), "CollectBtn");
    EXPECT_EQ(save.CollectList(), (std::vector<int32_t>{1081, 4242}));
    // The save changes at once, but the row stays until the tab is pressed again, so a song
    // unmarked by mistake can still be marked in place.
    EXPECT_EQ(ShownIds(panel), (std::vector<int32_t>{1082, 1081}));
    panel.OnHandleCollectBtn();
    EXPECT_EQ(ShownIds(panel), (std::vector<int32_t>{1081}));
    // The rows of the earlier build are gone a moment later.
    Tick(40);
    // Counts the children themselves, since ShownIds reports only the current rows and would miss
    // old objects left behind.
    EXPECT_EQ(Content("CollectContent")->GetTransform().ChildCount(), 1u);
}

TEST_F(SongPanelTest, TheDiscTurnsClockwiseOnlyWhileTheListIsOpen) {
    Open();
    Tick(90);
    EXPECT_NEAR(DiscDegrees(), -20.0f, 0.5f);
    // Opening the open list again shows it again without doubling the turn.
    Open();
    // Ninety ticks turn the disc by 20 degrees. If the second opening had added another step to
    // the frame loop, this stretch would turn 40 and end at -60.
    Tick(90);
    EXPECT_NEAR(DiscDegrees(), -40.0f, 0.5f);
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::SongPanel);
    // Opens and closes once more with no tick between, so a step left registered by either closing
    // would move the disc past -40 below.
    Open();
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::SongPanel);
    Tick(90);
    EXPECT_NEAR(DiscDegrees(), -40.0f, 0.5f);
}

TEST_F(SongPanelTest, TheDiscStartsTheLastSongEvenWhenItIsLocked) {
    // Song 1092 is neither owned nor among the first ten rows, so the disc must take it from the
    // save and not from a shown row.
    UserDataManager::Instance().UpdateLastSongID(1092);
    Open().OnHandleCDBtn();
    EXPECT_EQ(lumatrek::GameCtrl::Instance().PlayingID(), 1092);
}

TEST_F(SongPanelTest, ADestroyedOpenListLeavesTheFrameDispatcher) {
    Open();
    // Counted while the list is open, so exactly one step must go when it is destroyed without
    // being closed first. The ticks at the end would call into the destroyed panel if its step had
    // stayed.
    const size_t steps = lumatrek::MonoUpdateManager::UpdateChain().Count();
    lumatrek::UIPanelManager::Instance().DestroyPanel(PanelType::SongPanel);
    EXPECT_EQ(lumatrek::MonoUpdateManager::UpdateChain().Count(), steps - 1);
    Tick(30);
}

}  // namespace
