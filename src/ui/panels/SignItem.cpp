/*
 * Binds a tile object to a day index: the constructor looks up the button and the mask child and
 * subscribes to clicks, a tap plays the click sound and then hands the index to the callback, and
 * the destructor unsubscribes.
 */
#include "src/ui/panels/SignItem.h"

#include <string>

#include "engine/Engine.h"
#include "src/gameplay/AudioManager.h"

namespace lumatrek {

SignItem::SignItem(engine::SceneObject* tile, int32_t index, const IntCallBack& callBack)
    : ItemID(index), itemTrans(tile), clickCallBack(callBack) {
    if (tile == nullptr) return;
    itemBtn = tile->Get<engine::Button>();
    if (engine::Transform* mask = tile->GetTransform().FindByPath("Mask")) maskTrans = &mask->Owner();
    engine::Button* button = itemBtn.Get();
    if (button == nullptr) {
        engine::Engine::Current().GetLog().Error("the sign tile has no button" + tile->Name());
        return;
    }
    // The lambda captures this, so the id is kept for the destructor to detach it.
    listenerId = button->onClick.AddListener([this] { OnHandleItemBtn(); });
}

SignItem::~SignItem() {
    if (engine::Button* button = itemBtn.Get()) button->onClick.RemoveListener(listenerId);
}

void SignItem::SetMaskState(bool state) {
    if (engine::SceneObject* mask = maskTrans.Get()) mask->SetActiveFlag(state);
}

void SignItem::OnHandleItemBtn() {
    AudioManager::Instance().PlayAudio("Click_002", 1.0f, 1.0f);
    clickCallBack(ItemID);
}

}  // namespace lumatrek
