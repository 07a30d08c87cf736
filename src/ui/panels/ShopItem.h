// One row of the skin shop, bound to whichever skin the recycled row shows: the skin's icon, name and
// price, whether it is selected for the preview, and the one button that fits its state (equip an owned
// skin, buy it with gold, or unlock it with a rewarded advert).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/config/PlayerConfigure.h"
#include "src/core/CallBack.h"
#include "src/core/GameRoot.h"

namespace lumatrek {

class ShopItem : public std::enable_shared_from_this<ShopItem> {
public:
    // The callback is told (0, skin id) whenever the row wants its skin selected.
    ShopItem(engine::SceneObject* item, const PlayerConfigure& config, const TwoIntCallBack& callBack);
    ~ShopItem();
    ShopItem(const ShopItem&) = delete;
    ShopItem& operator=(const ShopItem&) = delete;

    // Binds the row object to the skin: elements, listeners, texts, icon, then the state.
    void RefreshItem(engine::SceneObject* item, const PlayerConfigure& config,
                     const TwoIntCallBack& callBack);
    // The state: selection (a `selectId` of -1 keeps the current one), equipped marker, the offered button.
    void RefreshItem(int32_t selectId);

    void OnHandleItemClick();
    void OnHandleEquipBtn();
    void OnHandleGoldBtn();
    void OnHandleADBtn();

    [[nodiscard]] engine::SceneObject* Item() const { return itemTrans.Get(); }

    // The skin selected for the preview; -1 until something is selected. Outlives the shop.
    [[nodiscard]] static int32_t& SelectID() { return GameRoot::Current().Slot<Selection>().SelectID; }

    int32_t ItemID = -1;
    int32_t lockType = -1;
    int32_t goldValue = -1;

private:
    struct Selection {
        int32_t SelectID = -1;
    };

    void RemoveListeners();
    // Tells the callback to select this row's skin.
    void Select() const;

    engine::Handle<engine::SceneObject> itemTrans;
    TwoIntCallBack clickCallBack;
    engine::Handle<engine::Button> itemBtn;
    engine::Handle<engine::Button> equipBtn;
    engine::Handle<engine::Button> goldBtn;
    engine::Handle<engine::Button> adEquipBtn;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Image> selectImage;
    engine::Handle<engine::Text> equipNameText;
    engine::Handle<engine::Text> goldNumText;
    engine::Handle<engine::SceneObject> equippedState;
    engine::Handle<engine::SceneObject> signImage;
};

}  // namespace lumatrek
