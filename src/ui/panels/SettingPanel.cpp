/*
 * Wires the menu's buttons and sends each to its destination: three open a further panel while
 * this one stays open, the privacy button opens a page, and the shop button closes this panel
 * first. Opening and closing mirror each other, with the banner switched on and the preview camera
 * off in OnOpenPanel, and both reversed in ClosePanel.
 */
#include "src/ui/panels/SettingPanel.h"

#include <string>

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/core/ExternalPages.h"
#include "src/core/GameTools.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/ClickSound.h"
#include "src/ui/panels/CommonPanel.h"
#include "src/ui/panels/RectOf.h"

namespace lumatrek {

namespace {

void ShowBanner(bool state) {
    if (ADManager* ads = ADManager::Instance()) ads->ShowBanner(state);
}

// Does nothing when there is no display camera, so callers need no check of their own.
void EnableDisplayCamera(bool on) {
    if (engine::Camera* camera = Common::DisplayCamera()) camera->SetEnabled(on);
}

}  // namespace

void SettingPanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    dialogTrans = RectOf(*container, "Dialog");
    closeBtn = container->Get<engine::Button>("CloseBtn");
    shopItem = container->Get<engine::Button>("ShopItem");
    settingItem = container->Get<engine::Button>("SettingItem");
    rateItem = container->Get<engine::Button>("RateItem");
    privacyItem = container->Get<engine::Button>("PrivacyItem");
    calibrateItem = container->Get<engine::Button>("CalibrateItem");
    versionText = container->Get<engine::Text>("VersionText");
    if (engine::Button* button = privacyItem.Get())
        button->onClick.AddListener([this] { OnHandlePrivacyBtn(); });
    if (engine::Button* button = closeBtn.Get()) button->onClick.AddListener([this] { OnHandleCloseBtn(); });
    if (engine::Button* button = shopItem.Get())
        button->onClick.AddListener([this] { OnHandleShopItemBtn(); });
    if (engine::Button* button = rateItem.Get()) button->onClick.AddListener([this] { OnHandleRateBtn(); });
    if (engine::Button* button = settingItem.Get())
        button->onClick.AddListener([this] { OnHandleSettingBtn(); });
    if (engine::Button* button = calibrateItem.Get())
        button->onClick.AddListener([this] { OnHandleCalibrateBtn(); });
}

void SettingPanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    GameTools::PlayOpenTweener(dialogTrans.Get(), {}, engine::Ease::OutBack);
    // Read from the settings at each opening rather than once in OnAwaken.
    if (engine::Text* text = versionText.Get())
        text->SetValue(engine::Engine::Current().GetSettings().GetString("app.versionText", ""));
    ShowBanner(true);
    // The skin preview draws over the interface; it must not show through this dialog.
    if (CommonPanel::PlayerShowState()) EnableDisplayCamera(false);
}

void SettingPanel::ClosePanel() {
    // The show state is asked again here, not remembered from the opening. The camera therefore
    // comes back only if the preview is wanted at the moment of closing, even if that changed
    // while the dialog was up.
    if (CommonPanel::PlayerShowState()) EnableDisplayCamera(true);
    ShowBanner(false);
    BasePanel::ClosePanel();
}

void SettingPanel::OnHandlePrivacyBtn() {
    PlayClickSound();
    OpenPage(PrivacyPageUrl());
}

void SettingPanel::OnHandleSettingBtn() {
    PlayClickSound();
    UIPanelManager::Instance().OpenPanel(PanelType::GameSettingPanel);
}

void SettingPanel::OnHandleCalibrateBtn() {
    PlayClickSound();
    UIPanelManager::Instance().OpenPanel(PanelType::CalibratePanel);
}

void SettingPanel::OnHandleRateBtn() {
    PlayClickSound();
    UIPanelManager::Instance().OpenPanel(PanelType::RatePanel);
}

void SettingPanel::OnHandleShopItemBtn() {
    PlayClickSound();
    UIPanelManager& panels = UIPanelManager::Instance();
    // After this call the handler works with locals and the manager alone and touches no member of
    // this panel, so it does not depend on what closing does to the panel. Keep it so when adding
    // steps.
    panels.ClosePanel(panelType);
    // Through the top bar, so its shop tab is the selected one and the song list makes way, as a tap on the
    // tab would do.
    const BaseLogic* bar = panels.Find(PanelType::CommonPanel);
    // The bar may be absent, have no panel yet, or hold a panel of another type. All three cases
    // give a null pointer here and fall through to the direct opening below.
    if (auto* common = bar != nullptr ? dynamic_cast<CommonPanel*>(bar->uiPanel.get()) : nullptr) {
        common->SelectShop();
        return;
    }
    // Reached only without a usable top bar: the shop still opens, but no tab is selected.
    panels.OpenPanel(PanelType::ShopPanel);
}

void SettingPanel::OnHandleCloseBtn() {
    PlayClickSound();
    UIPanelManager::Instance().ClosePanel(panelType);
}

}  // namespace lumatrek
