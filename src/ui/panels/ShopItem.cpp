/*
 * Binds a row object to one skin and works out from the save and the lock type which button it
 * offers. The full RefreshItem fetches the elements, attaches the handlers, copies what the
 * handlers need from the config and ends in the short RefreshItem, which paints the state.
 * Handlers change the save first and then report the skin through the callback; they do not
 * repaint the row, so a new state shows at the next RefreshItem.
 */
#include "src/ui/panels/ShopItem.h"

#include <optional>

#include "engine/Engine.h"
#include "src/config/ConfigData.h"
#include "src/gameplay/AtlasManager.h"
#include "src/gameplay/AudioManager.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/PanelContainer.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

namespace {

void PlayClick() {
    AudioManager::Instance().PlayAudio("Click_002", 1.0f, 1.0f);
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActiveFlag(shown);
}

// Switches the whole object that owns the component, so a button disappears together with its
// children.
template <class T>
void SetShown(const engine::Handle<T>& component, bool shown) {
    if (T* live = component.Get()) SetShown(&live->Owner(), shown);
}

// The listener keeps a plain pointer to the item, which is why the destructor has to take the
// listeners off: the row object can outlive its ShopItem.
void Listen(const engine::Handle<engine::Button>& button, ShopItem* item, void (ShopItem::*handler)()) {
    if (engine::Button* live = button.Get())
        live->onClick.AddListener([item, handler] { (item->*handler)(); });
}

}  // namespace

ShopItem::ShopItem(engine::SceneObject* item, const PlayerConfigure& config, const TwoIntCallBack& callBack) {
    RefreshItem(item, config, callBack);
}

ShopItem::~ShopItem() {
    RemoveListeners();
}

void ShopItem::RemoveListeners() {
    for (const engine::Handle<engine::Button>* button : {&itemBtn, &equipBtn, &goldBtn, &adEquipBtn}) {
        if (engine::Button* live = button->Get()) live->onClick.RemoveAllListeners();
    }
}

void ShopItem::RefreshItem(engine::SceneObject* item, const PlayerConfigure& config,
                           const TwoIntCallBack& callBack) {
    // Runs while the handles still point at the previous row's buttons; once they are reassigned
    // below, those listeners could no longer be reached from here.
    RemoveListeners();
    itemTrans = item;
    PanelContainer* container = item != nullptr ? item->Get<PanelContainer>() : nullptr;
    if (container == nullptr) {
        engine::Engine::Current().GetLog().Error("the shop row has no container" +
                                                 (item != nullptr ? item->Name() : std::string("null")));
        return;
    }
    container->PackDic();
    itemBtn = container->Get<engine::Button>("ShopItem");
    equipBtn = container->Get<engine::Button>("EquipBtn");
    goldBtn = container->Get<engine::Button>("GoldBtn");
    adEquipBtn = container->Get<engine::Button>("ADEquipBtn");
    iconImage = container->Get<engine::Image>("Icon");
    selectImage = container->Get<engine::Image>("SelectImage");
    equipNameText = container->Get<engine::Text>("EquipName");
    goldNumText = container->Get<engine::Text>("GoldNumText");
    equippedState = container->Get<engine::SceneObject>("EquippedState");
    signImage = container->Get<engine::SceneObject>("SignImage");

    // The handles now name the new row's buttons, which may still carry listeners from an earlier
    // binding. Without this second removal one tap could run several handlers, and a purchase
    // could be made twice.
    RemoveListeners();
    Listen(itemBtn, this, &ShopItem::OnHandleItemClick);
    Listen(equipBtn, this, &ShopItem::OnHandleEquipBtn);
    Listen(goldBtn, this, &ShopItem::OnHandleGoldBtn);
    Listen(adEquipBtn, this, &ShopItem::OnHandleADBtn);

    if (engine::Text* name = equipNameText.Get())
        name->SetValue(ConfigData::Instance().ShownSkinName(config));
    if (engine::Text* price = goldNumText.Get()) price->SetValue(std::to_string(config.gold));
    clickCallBack = callBack;
    goldValue = config.gold;
    ItemID = config.id;
    lockType = config.lockType;

    // Until the atlas holds the sprite the icon keeps the name and draws its plain colour.
    if (engine::Image* icon = iconImage.Get()) {
        icon->sprite =
            AtlasManager::Instance()
                .LoadSprite("Player", config.icon)
                .value_or(engine::SpriteRef{"Player", config.icon, glm::vec2(0.0f), glm::vec2(1.0f)});
    }
    RefreshItem(-1);
}

void ShopItem::RefreshItem(int32_t selectId) {
    // The selection is shared by all rows, so passing an id here changes it for every row, but the
    // others show it only when they are refreshed themselves.
    if (selectId != -1) SelectID() = selectId;
    const bool selected = ItemID == SelectID();
    if (engine::Image* select = selectImage.Get()) select->SetEnabled(selected);
    if (engine::SceneObject* row = itemTrans.Get())
        row->GetTransform().SetLocalScale(glm::vec3(selected ? 1.05f : 1.0f));

    const UserDataManager& save = UserDataManager::Instance();
    // The equipped skin is settled first and returns early, so its marker never appears beside a
    // button.
    if (save.PlayerID() == ItemID) {
        SetShown(equippedState.Get(), true);
        SetShown(equipBtn, false);
        SetShown(adEquipBtn, false);
        SetShown(goldBtn, false);
        return;
    }
    SetShown(equippedState.Get(), false);
    // Lock type 0 counts as owned without an entry in the save. For a skin not in the save, type 1
    // offers gold and type 2 the advert; any other value except 0 leaves the row without a button.
    const bool owned = save.IsExistPlayer(ItemID) || lockType == 0;
    SetShown(equipBtn, owned);
    SetShown(adEquipBtn, !owned && lockType == 2);
    SetShown(goldBtn, !owned && lockType == 1);
}

void ShopItem::Select() const {
    clickCallBack(0, ItemID);
}

void ShopItem::OnHandleItemClick() {
    PlayClick();
    Select();
}

void ShopItem::OnHandleEquipBtn() {
    PlayClick();
    UserDataManager::Instance().UpdatePlayerID(ItemID);
    Select();
}

void ShopItem::OnHandleGoldBtn() {
    PlayClick();
    UserDataManager& save = UserDataManager::Instance();
    // Having exactly the price is enough: at a price of 500, a player with 500 buys and keeps 0,
    // while one with 499 gets the lack panel and the save stays untouched.
    if (save.TotalGold() < goldValue) {
        UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
        return;
    }
    save.UpdateGold(-goldValue);
    save.AddPlayer(ItemID);
    save.UpdatePlayerID(ItemID);
    Select();
}

void ShopItem::OnHandleADBtn() {
    PlayClick();
    ADManager* ads = ADManager::Instance();
    if (ads == nullptr) {
        engine::Engine::Current().GetLog().Error("the ad manager is not exist" + std::to_string(ItemID));
        return;
    }
    // The reward may come after the row was bound to another skin: it unlocks the skin that was clicked.
    const int32_t id = ItemID;
    // Held weakly so that a pending advert does not keep the row alive. If the row is gone, the
    // skin is still unlocked and equipped and just the callback is skipped. This needs the row to
    // be owned by a shared_ptr; otherwise the weak pointer is empty.
    const std::weak_ptr<ShopItem> self = weak_from_this();
    ads->ShowRewardVideo([id, self] {
        UserDataManager& save = UserDataManager::Instance();
        save.AddPlayer(id);
        save.UpdatePlayerID(id);
        // Calls the callback with the captured id instead of using Select(), which would report
        // whichever skin the row shows by now.
        if (const std::shared_ptr<ShopItem> row = self.lock()) row->clickCallBack(0, id);
    });
}

}  // namespace lumatrek
