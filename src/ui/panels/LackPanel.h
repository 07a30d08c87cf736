// The not-enough-gold dialog any screen may open: one fully watched rewarded advert flies a burst of
// diamonds into the dialog and adds 500 gold; the close button or a tap on the backdrop leave empty-handed.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "src/ui/framework/BasePanel.h"
#include "src/ui/panels/ResultMotion.h"

namespace lumatrek {

class LackPanel final : public BasePanel {
public:
    // Gold granted for one rewarded advert, and the diamonds that fly to show it.
    static constexpr int32_t RewardGold = 500;
    static constexpr int32_t RewardDiamonds = 10;

    void OnAwaken() override;
    void Init() override;
    void OnOpenPanel() override;
    // The back key closes the dialog as its close button does.
    bool OnBack() override {
        OnHandleCloseBtn();
        return true;
    }
    void RefreshPanel() override;
    void ClosePanel() override;

    void OnHandleCloseBtn();
    void OnHandleADBtn();

private:
    void OnHandleReward();
    // Adds the gold and closes the dialog; needs no dialog object, so it also runs after the dialog is gone.
    static void GrantReward();
    // Hides or shows the skin display while the dialog covers it, when the shop's display is on.
    static void SetDisplayCamera(bool on);

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> adBtn;
    engine::Handle<engine::SceneObject> maskObj;
    engine::Handle<engine::SceneObject> targetTrans;
    engine::Handle<engine::SceneObject> dialog;
    LifeToken life;
};

}  // namespace lumatrek
