// The run screen's skin chooser on the real skin table: trying on, equipping, buying and the recycled list.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GamePanelFixture.h"

namespace {

using lumatrek::ConfigData;
using lumatrek::PanelType;
using lumatrek::PlayerManager;
using lumatrek::UserDataManager;
using runtest::Event;

class GamePanelChooserTest : public hudtest::GamePanelFixture {
protected:
    // The run screen has to be open before the button can be clicked, so every test prepares its
    // save first if the list should reflect it on opening.
    void OpenList() {
        ReadyScreen({Event(8.0f)});
        Click("GameAnchor/EquipBtn");
    }

    // The skin a tile shows, told by its icon.
    [[nodiscard]] int32_t SkinOf(const engine::Transform& tile) const {
        const std::string icon = tile.FindByPath("Icon")->Owner().Get<engine::Image>()->sprite.name;
        // This relies on each skin having an icon of its own, as the first match wins. An icon
        // that is not in the table gives -1.
        for (const lumatrek::PlayerConfigure& skin : ConfigData::Instance().PlayerDataArr())
            if (skin.icon == icon) return skin.id;
        return -1;
    }
    // The list's tiles in sibling order, by the skin each shows (-1 for a hidden tile).
    [[nodiscard]] std::vector<int32_t> Tiles() {
        std::vector<int32_t> skins;
        const engine::Transform& content = Obj("EquipList/Content")->GetTransform();
        for (size_t k = 0; k < content.ChildCount(); ++k) {
            const engine::Transform& tile = content.ChildAt(k);
            skins.push_back(tile.Owner().ActiveFlag() ? SkinOf(tile) : -1);
        }
        return skins;
    }
    // The path of the tile showing `skin`, or "" when none does.
    [[nodiscard]] std::string TileOf(int32_t skin) {
        // Tiles are reused while scrolling, so a path is good only until the list moves and has to
        // be asked for again. Hidden tiles are passed over because they may still carry the icon
        // of an earlier skin.
        const engine::Transform& content = Obj("EquipList/Content")->GetTransform();
        for (size_t k = 0; k < content.ChildCount(); ++k) {
            const engine::Transform& tile = content.ChildAt(k);
            if (tile.Owner().ActiveFlag() && SkinOf(tile) == skin)
                return "EquipList/Content/" + tile.Owner().Name();
        }
        return "";
    }
    [[nodiscard]] float ScaleOf(const std::string& path) { return Obj(path)->GetTransform().LocalScale().x; }
    // The skin on the character in the run, which can differ from the stored one in
    // save.PlayerID() while a skin is only tried on. Without a character it is -1.
    [[nodiscard]] int32_t Worn() const {
        const lumatrek::Player* player = PlayerManager::Instance().CurPlayer();
        return player != nullptr ? player->PlayerID() : -1;
    }
    // Which of the wear buttons and the worn marker show, in the order Wearing, WearBtn, WearGoldBtn,
    // WearADBtn.
    [[nodiscard]] std::vector<bool> Buttons() {
        return {Shown("EquipList/Wearing"), Shown("EquipList/WearBtn"), Shown("EquipList/WearGoldBtn"),
                Shown("EquipList/WearADBtn")};
    }

    UserDataManager& save = UserDataManager::Instance();
};

TEST_F(GamePanelChooserTest, TheListOpensOnTheWornSkinWithItsMarkAndNoWearButton) {
    OpenList();
    EXPECT_TRUE(Shown("EquipList"));
    EXPECT_FALSE(Shown("GameAnchor/ReadyObj"));
    EXPECT_FALSE(Shown("GameAnchor/EquipBtn"));
    EXPECT_EQ(Tiles(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Panel().SelectItemID(), 1);
    // In the order of Buttons, only the worn marker shows, since skin 1 is both selected and
    // equipped.
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FLOAT_EQ(ScaleOf(TileOf(1)), 1.2f);
    EXPECT_FLOAT_EQ(ScaleOf(TileOf(2)), 1.0f);
    EXPECT_TRUE(Shown(TileOf(1) + "/EquipState"));
    EXPECT_FALSE(Shown(TileOf(1) + "/Lock"));
    EXPECT_FALSE(Shown(TileOf(2) + "/EquipState"));
    EXPECT_TRUE(Shown(TileOf(2) + "/Lock"));
}

TEST_F(GamePanelChooserTest, ALockedSkinIsTriedOnAtOnceAndShowsOnlyItsOwnWayToUnlock) {
    struct Case {
        int32_t skin;
        std::vector<bool> buttons;
        // An empty price skips the check, as for skin 1. Skin 3 is checked although its gold
        // button is hidden, because TextOf also reads inactive objects.
        std::string price;
    };
    OpenList();
    // Skin 1 comes last, so the marker must return once the selection is back on the equipped
    // skin.
    for (const Case& each :
         {Case{2, {false, false, true, false}, "300"}, Case{3, {false, false, false, true}, "0"},
          Case{4, {false, false, true, false}, "500"}, Case{1, {true, false, false, false}, ""}}) {
        Click(TileOf(each.skin));
        EXPECT_EQ(Worn(), each.skin) << "the character on the track wears it at once";
        EXPECT_EQ(Panel().SelectItemID(), each.skin);
        EXPECT_EQ(Buttons(), each.buttons) << each.skin;
        if (!each.price.empty()) {
            EXPECT_EQ(TextOf("EquipList/WearGoldBtn/GoldCostText"), each.price) << each.skin;
        }
        EXPECT_FLOAT_EQ(ScaleOf(TileOf(each.skin)), 1.2f);
    }
    EXPECT_EQ(save.PlayerID(), 1) << "trying on equips nothing";
}

TEST_F(GamePanelChooserTest, BuyingTakesExactlyThePriceAndOneGoldLessOpensTheLackOfGoldPanelInstead) {
    OpenList();
    // One below the price of 300. The exact total checked below also needs a save that starts
    // without gold.
    save.UpdateGold(299);
    Click(TileOf(2));
    Click("EquipList/WearGoldBtn");
    EXPECT_TRUE(hudtest::IsOpen(PanelType::LackPanel));
    EXPECT_EQ(save.TotalGold(), 299);
    EXPECT_FALSE(save.IsExistPlayer(2));
    EXPECT_EQ(save.PlayerID(), 1);
    // The dialog has to go first, because Click fails when something else covers its target.
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::LackPanel);

    // Skin 2 is still selected, so one more gold is enough to buy it without clicking its tile
    // again.
    save.UpdateGold(1);
    EXPECT_EQ(TextOf("GameAnchor/GoldBtn/GoldText"), "300");
    Click("EquipList/WearGoldBtn");
    EXPECT_EQ(save.TotalGold(), 0);
    EXPECT_TRUE(save.IsExistPlayer(2));
    // Buying also equips: the one click takes 300 gold, adds the skin to the save and stores it as
    // the worn one.
    EXPECT_EQ(save.PlayerID(), 2);
    EXPECT_EQ(TextOf("GameAnchor/GoldBtn/GoldText"), "0");
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(Shown(TileOf(2) + "/EquipState"));
    EXPECT_FALSE(Shown(TileOf(2) + "/Lock"));
    EXPECT_FALSE(Shown(TileOf(1) + "/EquipState"));
    EXPECT_EQ(Worn(), 2);
}

TEST_F(GamePanelChooserTest, AnOwnedSkinThatIsNotWornShowsOnlyWearAndWearingItStoresIt) {
    // Owned before the list opens, so its tile must come up without a lock from the start.
    save.AddPlayer(4);
    OpenList();
    EXPECT_FALSE(Shown(TileOf(4) + "/Lock"));
    Click(TileOf(4));
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, false, false}));
    Click("EquipList/WearBtn");
    EXPECT_EQ(save.PlayerID(), 4);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(Shown(TileOf(4) + "/EquipState"));
}

TEST_F(GamePanelChooserTest, BackAfterTryingOnALockedSkinKeepsItForTheRunButNotInTheSave) {
    OpenList();
    Click(TileOf(4));
    // Leaving the list brings back the ready screen, from which the tap below can start the run.
    Click("EquipList/BackBtn");
    EXPECT_FALSE(Shown("EquipList"));
    EXPECT_TRUE(Shown("GameAnchor/ReadyObj"));
    EXPECT_TRUE(Shown("GameAnchor/EquipBtn"));
    EXPECT_EQ(save.PlayerID(), 1);
    TapToStart();
    EXPECT_EQ(run.GameState, lumatrek::GameState::GameRunning);
    // The run starts with the skin that was tried on, although the save still names skin 1.
    EXPECT_EQ(Worn(), 4);
}

TEST_F(GamePanelChooserTest, TheRecycledListKeepsEachTilesClickAndMarkWithTheSkinItShows) {
    OpenList();
    const engine::RectTransform* row = Obj("EquipList/Content")->Get<engine::RectTransform>();
    const std::optional<engine::Rect> area = engine::ScreenRect(*row, engine.App().Screen());
    ASSERT_TRUE(area.has_value());
    const float y = area->Center().y;
    // Moves the pointer in 30 equal steps with a frame before each, so the list sees a drag and
    // not a jump: from 1000 to 100 that is 30 units a frame. The two seconds after the release let
    // the list come to rest before its tiles are read.
    const auto drag = [this, y](float from, float to) {
        engine.Pointer().Press({from, y});
        for (int frame = 1; frame <= 30; ++frame) {
            Tick();
            engine.Pointer().Move({from + (to - from) * static_cast<float>(frame) / 30.0f, y});
        }
        engine.Pointer().Release();
        Seconds(2.0f);
    };
    drag(1000.0f, 100.0f);
    const std::vector<int32_t> scrolled = Tiles();
    ASSERT_NE(scrolled.front(), 1) << "the list moved on";
    EXPECT_EQ(scrolled.back(), 10) << "as far as the table goes";
    EXPECT_EQ(TileOf(1), "");
    // Skin 1 is still selected but has scrolled out, so no visible tile may be enlarged. A reused
    // tile that kept its old scale would fail here.
    for (const int32_t skin : scrolled) EXPECT_FLOAT_EQ(ScaleOf(TileOf(skin)), 1.0f) << skin;

    Click(TileOf(9));
    EXPECT_EQ(Panel().SelectItemID(), 9);
    EXPECT_EQ(Worn(), 9);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, true}));
    // Two drags reach at least as far back as the one before went forward, and the list must stop
    // at its first skin.
    drag(100.0f, 1000.0f);
    drag(100.0f, 1000.0f);
    EXPECT_EQ(Tiles(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FLOAT_EQ(ScaleOf(TileOf(1)), 1.0f) << "the mark stayed with skin 9";
    // After all this reuse the tile must select the skin it shows now, not one it showed earlier.
    Click(TileOf(3));
    EXPECT_EQ(Panel().SelectItemID(), 3);
}

}  // namespace
