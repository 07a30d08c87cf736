/*
 * Binds one tile object to one skin record and keeps its marks in step with the save. The full
 * bind finds the tile's parts by name in its container, sets icon, click and lock type, then ends
 * with the refresh that takes no arguments, which can also run alone once the save has changed. A
 * touch goes back to the owner as the skin id held here.
 */
#include "src/ui/panels/EquipItem.h"

#include <string>

#include "engine/Engine.h"
#include "src/gameplay/AtlasManager.h"
#include "src/gameplay/AudioManager.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/PanelContainer.h"

namespace lumatrek {

namespace {

constexpr const char* IconAtlas = "Player";

}  // namespace

EquipItem::EquipItem(engine::RectTransform* trans, const PlayerConfigure& record,
                     const IntCallBack& callBack) {
    RefreshItem(trans, record, callBack);
}

// The click listener holds a bare `this`, so it has to come off the button before the item is
// gone.
EquipItem::~EquipItem() {
    ClearClick();
}

void EquipItem::ClearClick() {
    if (engine::Button* button = itemBtn.Get()) button->onClick.RemoveAllListeners();
}

void EquipItem::RefreshItem(engine::RectTransform* trans, const PlayerConfigure& record,
                            const IntCallBack& callBack) {
    itemTrans = trans;
    PanelContainer* container = trans != nullptr ? trans->Owner().Get<PanelContainer>() : nullptr;
    if (container == nullptr) {
        // Without a container the bind stops here with just `itemTrans` changed; a new item then
        // keeps the id -1 and has no click.
        engine::Engine::Current().GetLog().Error("the equip item has no container" +
                                                 (trans != nullptr ? trans->Owner().Name() : std::string()));
        return;
    }
    container->PackDic();
    itemBtn = container->Get<engine::Button>("EquipItem");
    icon = container->Get<engine::Image>("Icon");
    lockObj = container->Get<engine::SceneObject>("Lock");
    equipStateObj = container->Get<engine::SceneObject>("EquipState");
    if (engine::Image* image = icon.Get()) {
        // If the atlas has no such sprite yet, the reference still carries its atlas and name.
        image->sprite = AtlasManager::Instance()
                            .LoadSprite(IconAtlas, record.icon)
                            .value_or(engine::SpriteRef{IconAtlas, record.icon});
    }
    clickCallBack = callBack;
    itemID = record.id;
    lockType = record.lockType;
    // The tile may have been bound by another item before the list scrolled.
    ClearClick();
    if (engine::Button* button = itemBtn.Get()) button->onClick.AddListener([this] { OnHandleItemClick(); });
    RefreshItem();
}

// Reads the save afresh. Lock type 0 never shows the lock; another type shows it until the save
// lists the skin as owned.
void EquipItem::RefreshItem() {
    const UserDataManager& save = UserDataManager::Instance();
    if (engine::SceneObject* state = equipStateObj.Get()) state->SetActiveFlag(save.PlayerID() == itemID);
    if (engine::SceneObject* lock = lockObj.Get())
        lock->SetActiveFlag(lockType != 0 && !save.IsExistPlayer(itemID));
}

void EquipItem::OnHandleItemClick() {
    AudioManager::Instance().PlayAudio("Click_002", 1.0f, 1.0f);
    if (clickCallBack) clickCallBack(itemID);
}

void EquipItem::SetItemScale(int32_t id) {
    if (engine::RectTransform* trans = itemTrans.Get())
        trans->Owner().GetTransform().SetLocalScale(glm::vec3(id == itemID ? SelectedScale : 1.0f));
}

}  // namespace lumatrek
