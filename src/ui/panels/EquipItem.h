// One skin tile of the run screen's skin chooser: shows a skin's icon, whether it is still locked and
// whether it is the one worn, and tells its owner which skin was touched. A plain object bound to one of
// the chooser's reused tile objects; binding it again moves it to another skin.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/config/PlayerConfigure.h"
#include "src/core/CallBack.h"

namespace lumatrek {

class EquipItem {
public:
    // The scale of the tile of the selected skin.
    static constexpr float SelectedScale = 1.2f;

    EquipItem(engine::RectTransform* trans, const PlayerConfigure& record, const IntCallBack& callBack);
    ~EquipItem();
    EquipItem(const EquipItem&) = delete;
    EquipItem& operator=(const EquipItem&) = delete;

    // Binds the tile to `record`: its icon, its click, then its state.
    void RefreshItem(engine::RectTransform* trans, const PlayerConfigure& record,
                     const IntCallBack& callBack);
    // The worn mark and the lock, from the save.
    void RefreshItem();
    // A touch on the tile: the click sound, then the owner hears the skin id.
    void OnHandleItemClick();
    // Grows the tile when `id` is its skin, else shows it at its own size.
    void SetItemScale(int32_t id);

    [[nodiscard]] int32_t ItemID() const { return itemID; }
    [[nodiscard]] engine::RectTransform* ItemTrans() const { return itemTrans.Get(); }

private:
    void ClearClick();

    engine::Handle<engine::RectTransform> itemTrans;
    int32_t itemID = -1;
    int32_t lockType = -1;
    IntCallBack clickCallBack;
    engine::Handle<engine::Button> itemBtn;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::SceneObject> lockObj;
    engine::Handle<engine::SceneObject> equipStateObj;
};

}  // namespace lumatrek
