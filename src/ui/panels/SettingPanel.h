// The settings menu of the top bar: shows the game's version and leads to the shop, the sound and control
// dialog, the timing calibration, the rating dialog and the privacy policy page. The banner shows while it is
// open.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class SettingPanel : public BasePanel {
public:
    void OnAwaken() override;
    void OnOpenPanel() override;
    // The back key closes the dialog as its close button does.
    bool OnBack() override {
        OnHandleCloseBtn();
        return true;
    }
    void ClosePanel() override;

private:
    void OnHandlePrivacyBtn();
    void OnHandleSettingBtn();
    void OnHandleRateBtn();
    void OnHandleCalibrateBtn();
    void OnHandleShopItemBtn();
    void OnHandleCloseBtn();

    engine::Handle<engine::RectTransform> dialogTrans;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> shopItem;
    engine::Handle<engine::Button> settingItem;
    engine::Handle<engine::Button> rateItem;
    engine::Handle<engine::Button> privacyItem;
    engine::Handle<engine::Button> calibrateItem;
    engine::Handle<engine::Text> versionText;
};

}  // namespace lumatrek
