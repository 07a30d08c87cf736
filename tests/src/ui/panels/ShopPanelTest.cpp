/*
 * Exercises the skin shop from its list rows to the stored save: what each row offers, buying,
 * equipping, selecting, adverts and the 3D preview. The list has fewer rows than skins and rebinds
 * them while scrolling, so cases look rows up by skin id and do so again after any scroll.
 * Selecting a skin only changes the preview, while equipping changes the save; the cases check the
 * two separately. Save checks go through a fresh read from storage, which shows that a change was
 * written and not just held in memory.
 */
#include "src/ui/panels/ShopPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"
#include "src/ui/framework/PanelContainer.h"
#include "src/ui/panels/ShopFixture.h"

namespace {

using lumatrek::PanelType;
using lumatrek::ShopItem;
using lumatrek::ShopPanel;
using lumatrek::UserDataManager;

class ShopPanelTest : public shoptest::ShopFixture {
protected:
    ShopPanel* OpenShop() { return Open<ShopPanel>(PanelType::ShopPanel); }

    // The row bound to the skin, or nullptr.
    static engine::SceneObject* Row(const ShopPanel& shop, int32_t skin) {
        // The search goes by the skin currently bound, because a row's place in the list says
        // nothing lasting about its skin. Empty entries are skipped. The returned object stays the
        // same when the row is rebound, so a pointer kept across a scroll may show another skin.
        for (const std::shared_ptr<ShopItem>& item : shop.Items()) {
            if (item != nullptr && item->ItemID == skin) return item->Item();
        }
        return nullptr;
    }

    // What the row shows: the equipped marker or the one button it offers.
    static std::string Offer(engine::SceneObject* row) {
        std::vector<std::string> shown;
        for (const char* each : {"EquippedState", "EquipBtn", "GoldBtn", "ADEquipBtn"}) {
            if (Shown(row, each)) shown.emplace_back(each);
        }
        // Two visible offers give a word that matches no expected name, so a row that forgets to
        // hide its old button fails the comparison instead of passing on the first match.
        if (shown.size() > 1) return "several";
        return shown.empty() ? "none" : shown.front();
    }

    // The names of the preview models shown under the character root.
    static std::vector<std::string> ShownModels() {
        std::vector<std::string> names;
        const engine::Transform* players = lumatrek::Common::PlayerTrans();
        for (size_t i = 0; i < players->ChildCount(); ++i) {
            const engine::SceneObject& model = players->ChildAt(i).Owner();
            // Hidden or destroyed models can still be children of the root, so being listed there
            // is not enough to count as shown.
            if (model.ActiveFlag() && !model.IsDestroyed()) names.push_back(model.Name());
        }
        return names;
    }
};

TEST_F(ShopPanelTest, AFreshSaveShowsSkinOneEquippedAndEveryOtherSkinTheButtonOfItsLockType) {
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(capture.errors.empty()) << capture.errors.front();
    const std::vector<lumatrek::PlayerConfigure>& skins = lumatrek::ConfigData::Instance().PlayerDataArr();
    // Strictly more skins than rows are needed: every row is then filled, the indexing below stays
    // in range, and there is something left to scroll to.
    ASSERT_GT(skins.size(), static_cast<size_t>(ShopPanel::initNum)) << "the table fills every row";
    for (size_t k = 0; k < ShopPanel::initNum; ++k) {
        const lumatrek::PlayerConfigure& skin = skins[k];
        engine::SceneObject* row = Row(*shop, skin.id);
        ASSERT_NE(row, nullptr) << skin.id;
        // Skin 1 is tested first because being equipped outranks its lock type. For the others,
        // lock type 0 expects the equip button, 1 the gold button and the rest the advert button.
        const char* expected = skin.id == 1         ? "EquippedState"
                               : skin.lockType == 0 ? "EquipBtn"
                               : skin.lockType == 1 ? "GoldBtn"
                                                    : "ADEquipBtn";
        EXPECT_EQ(Offer(row), expected) << skin.id;
        EXPECT_EQ(row->GetTransform().FindByPath("EquipName")->Owner().Get<engine::Text>()->Value(),
                  skin.name);
        // The price text is compared on every row, including those whose gold button is hidden, so
        // binding must fill it regardless of the lock type.
        EXPECT_EQ(row->GetTransform().FindByPath("GoldBtn/GoldNumText")->Owner().Get<engine::Text>()->Value(),
                  std::to_string(skin.gold));
        const engine::Image* icon =
            row->GetTransform().FindByPath("IconBg/Icon")->Owner().Get<engine::Image>();
        EXPECT_EQ(icon->sprite.atlas, "Player");
        EXPECT_EQ(icon->sprite.name, skin.icon);
    }
}

TEST_F(ShopPanelTest, ScrollingToTheEndBindsTheRowsToTheLastSkins) {
    ShopPanel* shop = OpenShop();
    const std::vector<lumatrek::PlayerConfigure>& skins = lumatrek::ConfigData::Instance().PlayerDataArr();
    engine::RectTransform* content =
        Find("Game/UIRoot/SecondLayer/ShopPanel/ListBg/ShopList/Content")->Get<engine::RectTransform>();
    // The index is that of the first skin to show. With 20 skins and 8 rows, for example, it would
    // be 12, and the rows would hold indexes 12 to 19.
    shop->OnHandleItemMove(content, static_cast<int32_t>(skins.size()) - ShopPanel::initNum);
    EXPECT_NE(Row(*shop, skins.back().id), nullptr) << "the last skin is bound";
    EXPECT_EQ(Row(*shop, skins.front().id), nullptr) << "the first skin scrolled out";
}

TEST_F(ShopPanelTest, ALockTypeThatIsNeitherGoldNorAdvertOffersNoButton) {
    // The entry is built by hand and bound to a lone row without opening the shop, so the case
    // does not depend on the table holding such a lock type.
    lumatrek::PlayerConfigure odd;
    odd.id = 42;
    odd.name = "odd";
    odd.icon = "Player_1";
    odd.lockType = 3;
    odd.gold = 10;
    engine::SceneObject* row =
        lumatrek::GameTools::ResourceLoadRect(ShopPanel::itemPath, lumatrek::Common::SecondLayerObj());
    ASSERT_NE(row, nullptr);
    // Nothing is clicked here, so an empty callback is enough.
    const auto item = std::make_shared<ShopItem>(row, odd, lumatrek::TwoIntCallBack());
    EXPECT_EQ(Offer(row), "none");
}

// Buying with a balance equal to the price succeeds and equips; one gold less opens the lack-of-gold dialog
// and leaves everything as it was. Each outcome is stored at once. The parameter is the shortfall.
class ShopBuyTest : public ShopPanelTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ShopBuyTest, BuyingNeedsABalanceOfAtLeastThePrice) {
    const int32_t shortBy = GetParam();
    const bool bought = shortBy == 0;
    ShopPanel* shop = OpenShop();
    const lumatrek::PlayerConfigure* skin = lumatrek::ConfigData::Instance().GetPlayerConfigureByID(2);
    ASSERT_EQ(skin->lockType, 1);
    // The argument is added to the balance, which is zero in a fresh save, so this sets the
    // balance itself. At a price of 500 the two runs would start with 500 and 499 gold.
    UserDataManager::Instance().UpdateGold(skin->gold - shortBy);
    Click(Row(*shop, 2), "GoldBtn");

    EXPECT_EQ(lumatrek::UIPanelManager::Instance().Find(PanelType::LackPanel) != nullptr, !bought);
    EXPECT_EQ(Offer(Row(*shop, 2)), bought ? "EquippedState" : "GoldBtn");
    EXPECT_EQ(ShopItem::SelectID(), bought ? 2 : 1);
    // The rows and the selection are checked before this call, because it drops the live record
    // and reads the save again.
    const lumatrek::UserData& stored = Stored();
    EXPECT_EQ(stored.totalGold, bought ? 0 : skin->gold - shortBy);
    EXPECT_EQ(stored.playerList, bought ? std::vector<int32_t>({1, 2}) : std::vector<int32_t>({1}));
    EXPECT_EQ(stored.playerId, bought ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(ExactlyEnoughAndOneShort, ShopBuyTest, ::testing::Values(0, 1));

TEST_F(ShopPanelTest, EquippingAnOwnedSkinMovesTheEquippedMarkerToIt) {
    // The skin is owned and equipped before the shop opens, so that the first binding of the rows
    // already has to show it.
    UserDataManager::Instance().AddPlayer(2);
    UserDataManager::Instance().UpdatePlayerID(2);
    ShopPanel* shop = OpenShop();
    EXPECT_EQ(Offer(Row(*shop, 2)), "EquippedState");
    EXPECT_EQ(Offer(Row(*shop, 1)), "EquipBtn") << "a free skin can always be equipped";

    // One click must update two rows: the clicked one gains the marker and the previously equipped
    // one gets its equip button back.
    Click(Row(*shop, 1), "EquipBtn");
    EXPECT_EQ(Stored().playerId, 1);
    EXPECT_EQ(Offer(Row(*shop, 1)), "EquippedState");
    EXPECT_EQ(Offer(Row(*shop, 2)), "EquipBtn");
}

TEST_F(ShopPanelTest, OpeningShowsTheEquippedSkinAndARowClickShowsItsSkinInstead) {
    UserDataManager::Instance().AddPlayer(3);
    UserDataManager::Instance().UpdatePlayerID(3);
    const engine::Camera* camera = lumatrek::Common::DisplayCamera();
    EXPECT_FALSE(camera->IsActiveAndEnabled()) << "a run's character is not drawn a second time";
    ShopPanel* shop = OpenShop();
    EXPECT_TRUE(camera->IsActiveAndEnabled());
    EXPECT_EQ(ShopItem::SelectID(), 3);
    EXPECT_EQ(ShownModels(), std::vector<std::string>({"Player3"}));
    EXPECT_TRUE(
        Row(*shop, 3)->GetTransform().FindByPath("SelectImage")->Owner().Get<engine::Image>()->IsEnabled());

    Click(Row(*shop, 4), "");
    EXPECT_EQ(ShopItem::SelectID(), 4);
    EXPECT_EQ(ShownModels(), std::vector<std::string>({"Player4"}));
    // The selected row is enlarged by five percent, and the row selected before must return to its
    // normal size.
    EXPECT_EQ(Row(*shop, 4)->GetTransform().LocalScale(), glm::vec3(1.05f));
    EXPECT_EQ(Row(*shop, 3)->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(
        Row(*shop, 3)->GetTransform().FindByPath("SelectImage")->Owner().Get<engine::Image>()->IsEnabled());
    EXPECT_EQ(UserDataManager::Instance().PlayerID(), 3) << "selecting is not equipping";

    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::ShopPanel);
    // One frame runs before the checks, which leaves room for the preview to be taken down on the
    // frame after the close.
    Tick();
    EXPECT_FALSE(camera->IsActiveAndEnabled());
    EXPECT_TRUE(ShownModels().empty());
    EXPECT_EQ(ShopItem::SelectID(), 4) << "the selection outlives the shop";
}

TEST_F(ShopPanelTest, ClosingAShopThatIsNotShownKeepsTheRunsCharacter) {
    OpenShop();
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::ShopPanel);
    lumatrek::Player* runner = lumatrek::PlayerManager::Instance().LoadPlayerByID(1);
    ASSERT_NE(runner, nullptr);
    // The second close finds the shop already closed. If it cleared the preview again, it would
    // remove the character loaded for the run in between, so the same pointer must still be
    // current.
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::ShopPanel);
    EXPECT_EQ(lumatrek::PlayerManager::Instance().CurPlayer(), runner);
}

// A reward comes seconds after the tap; by then the recycled row may show another skin. The skin that was
// tapped is the one unlocked and equipped.
TEST_F(ShopPanelTest, AnAdvertsRewardUnlocksTheSkinThatWasTappedEvenIfTheRowWasReboundMeanwhile) {
    engine.GetSettings().Set("ads.fill", true);
    engine.GetSettings().Set("ads.outcome", std::string("reward"));
    ShopPanel* shop = OpenShop();
    // The object is kept, not just the skin id, so the case can later prove that this very row was
    // rebound.
    engine::SceneObject* row = Row(*shop, 3);
    ASSERT_NE(row, nullptr);
    // Nothing was loaded while adverts did not fill: the first tap only starts a load.
    Click(row, "ADEquipBtn");
    Run(2.0f);
    Click(row, "ADEquipBtn");
    engine::RectTransform* content =
        Find("Game/UIRoot/SecondLayer/ShopPanel/ListBg/ShopList/Content")->Get<engine::RectTransform>();
    shop->OnHandleItemMove(content, 1);
    // This guards the premise: if the scroll had left the row on skin 3, the checks below would
    // pass without testing anything.
    ASSERT_NE(Row(*shop, 3), row) << "the tapped row now shows another skin";
    Run(10.0f);
    const lumatrek::UserData& stored = Stored();
    EXPECT_EQ(stored.playerList, std::vector<int32_t>({1, 3}));
    EXPECT_EQ(stored.playerId, 3);
}

// The interface is drawn over the 3D views: the model must land between the top bar and the list card.
TEST_F(ShopPanelTest, ThePreviewModelLandsAboveTheListCard) {
    OpenShop();
    const engine::Camera* camera = lumatrek::Common::DisplayCamera();
    const engine::Transform& place = camera->OwnerTransform();
    const engine::RectTransform* card =
        Find("Game/UIRoot/SecondLayer/ShopPanel/ListBg")->Get<engine::RectTransform>();
    // Anchors count from the bottom of the screen, while the comparison counts from the top. An
    // upper anchor of 0.6 gives 0.4.
    const float cardTop = 1.0f - card->AnchorsMax().y;
    const engine::SceneObject* model = lumatrek::Common::PlayerTrans()->ChildAt(0).Owner().IsDestroyed()
                                           ? nullptr
                                           : &lumatrek::Common::PlayerTrans()->ChildAt(0).Owner();
    ASSERT_NE(model, nullptr);
    const glm::vec3 centre = model->GetTransform().WorldPosition();
    // The tangent of half the vertical field of view is half the visible height at a depth of one.
    const float halfHeight = std::tan(glm::radians(camera->fieldOfViewDegrees) * 0.5f);
    // Fraction of the screen height from the top at which a world point shows.
    const auto fromTop = [&](const glm::vec3& point) {
        // For a unit quaternion the conjugate is the inverse, so this turns the world offset into
        // camera space, where z is the depth in front of the camera.
        const glm::vec3 view = glm::conjugate(place.WorldRotation()) * (point - place.WorldPosition());
        // The quotient runs from 1 at the top edge to -1 at the bottom, which maps to 0 and 1; a
        // point on the camera's axis gives 0.5.
        return (1.0f - view.y / (view.z * halfHeight)) * 0.5f;
    };
    // Points above and below the centre are tested too, since a centre in the gap would not keep
    // the head or feet out of the interface.
    for (const float rise : {-0.45f, 0.0f, 0.45f}) {
        const float y = fromTop(centre + glm::vec3(0.0f, rise, 0.0f));
        // The top bar ends 200 units below the top of a 1920-unit screen.
        EXPECT_GT(y, 200.0f / 1920.0f) << "below the top bar, rise " << rise;
        EXPECT_LT(y, cardTop) << "above the list card, rise " << rise;
    }
}

}  // namespace
