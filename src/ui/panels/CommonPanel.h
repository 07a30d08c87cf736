// The top bar of the menu screens: the home and shop tabs, the gold balance, and the sign-in and settings
// buttons. The selected tab is remembered while the bar is closed and opened again.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/GameRoot.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class CommonPanel : public BasePanel {
public:
    static constexpr int HomeTab = 1;
    static constexpr int ShopTab = 2;
    // Seconds the tab buttons take to grow or shrink.
    static constexpr float TabScaleTime = 0.2f;

    // Whether the shop tab is the chosen one (and so the skin preview camera is drawing).
    [[nodiscard]] static bool& PlayerShowState() {
        return GameRoot::Current().Slot<ShopShown>().PlayerShowState;
    }

    void OnAwaken() override;
    void OnOpenPanel() override;
    // From the shop the back key leads home to the song list; on the song list it is not the bar's to take.
    bool OnBack() override;

    // Shows `tab` (HomeTab or ShopTab) as the selected one: icons, button sizes and the highlight.
    void SetBtnState(int tab);
    // What the shop tab does, without its click sound: selects it, closes a result still shown and the song
    // list, opens the shop.
    void SelectShop();

    float posValue = 270.0f;

private:
    struct ShopShown {
        bool PlayerShowState = false;
    };

    void OnHandleHomeBtn();
    void OnHandleShopBtn();
    void OnHandleGoldBtn();
    void OnHandleSignBtn();
    void OnHandleSettingBtn();
    void OnHandleGoldMessage();
    void ShowGold();

    engine::Handle<engine::Button> homeBtn;
    engine::Handle<engine::Button> shopBtn;
    engine::Handle<engine::Button> vipBtn;
    engine::Handle<engine::Button> settingBtn;
    engine::Handle<engine::Button> signBtn;
    engine::Handle<engine::Button> goldBtn;
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::RectTransform> selectTrans;
    engine::Handle<engine::Image> shopIconImage;
    engine::Handle<engine::Image> homeIconImage;
};

}  // namespace lumatrek
