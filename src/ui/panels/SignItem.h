// One day tile of the daily sign-in: reports a tap with its day index and covers itself with its mask once
// the day has been claimed.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "src/core/CallBack.h"

namespace lumatrek {

class SignItem {
public:
    // `tile` carries the button; its child "Mask" is the claimed-day cover. The callback is told `index`.
    SignItem(engine::SceneObject* tile, int32_t index, const IntCallBack& callBack);
    ~SignItem();
    SignItem(const SignItem&) = delete;
    SignItem& operator=(const SignItem&) = delete;

    // The mask shows exactly when `state` is true.
    void SetMaskState(bool state);

    [[nodiscard]] engine::SceneObject* Tile() const { return itemTrans.Get(); }

    const int32_t ItemID;

private:
    void OnHandleItemBtn();

    engine::Handle<engine::SceneObject> itemTrans;
    engine::Handle<engine::Button> itemBtn;
    engine::Handle<engine::SceneObject> maskTrans;
    IntCallBack clickCallBack;
    int listenerId = 0;
};

}  // namespace lumatrek
