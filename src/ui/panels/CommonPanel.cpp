/*
 * Runs the menu's top bar: its tabs switch between the song list and the shop, and its other
 * buttons open panels on top. Both tab handlers go through SetBtnState, which updates the icons,
 * sizes and highlight together with the shared PlayerShowState that OnBack reads. The gold label
 * is written by ShowGold, both on opening and on each gold message.
 */
#include "src/ui/panels/CommonPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/tween/ValueTween.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/ClickSound.h"
#include "src/ui/panels/RectOf.h"
#include "src/ui/panels/SpriteSwap.h"

namespace lumatrek {

namespace {

// The chosen tab stands at 1.2 times its size, the other at 1.
constexpr float selectedScale = 1.2f;

// Grows or shrinks a tab button to `scale`; a tap that comes before the last change ends takes over.
void TweenScale(engine::Button* button, float scale) {
    // A layout without this tab button reaches here as null, and there is nothing to scale.
    if (button == nullptr) return;
    engine::Transform& transform = button->OwnerTransform();
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // Two tweens on one transform would both write its scale, so the earlier one is stopped first.
    // It has to happen before the new tween is added, as the target is the same.
    tweens.StopAllOf(&transform, false);
    const engine::Handle<engine::SceneObject> target(&button->Owner());
    engine::TweenSettings settings;
    settings.target = &transform;
    settings.clock = engine::TweenClock::Real;
    // The start is read from the button through a getter, so a change cut off at 1.1 goes on from
    // 1.1 without a jump. If the button is gone, the getter gives 1 and the setter does nothing.
    tweens.Add(engine::MakeTween<glm::vec3>(
        [target] {
            const engine::SceneObject* alive = target.Get();
            return alive != nullptr ? alive->GetTransform().LocalScale() : glm::vec3(1.0f);
        },
        [target](const glm::vec3& value) {
            if (engine::SceneObject* alive = target.Get()) alive->GetTransform().SetLocalScale(value);
        },
        glm::vec3(scale), CommonPanel::TabScaleTime, engine::Ease::OutQuad, std::move(settings)));
}

}  // namespace

void CommonPanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    homeBtn = container->Get<engine::Button>("HomeBtn");
    shopBtn = container->Get<engine::Button>("ShopBtn");
    vipBtn = container->Get<engine::Button>("VIPBtn");
    settingBtn = container->Get<engine::Button>("SettingBtn");
    signBtn = container->Get<engine::Button>("SignBtn");
    goldBtn = container->Get<engine::Button>("GoldBtn");
    goldText = container->Get<engine::Text>("GoldText");
    selectTrans = RectOf(*container, "SelectTrans");
    shopIconImage = container->Get<engine::Image>("ShopIcon");
    homeIconImage = container->Get<engine::Image>("HomeIcon");

    // The listeners capture this panel, and a missing button is skipped without touching the
    // others.
    if (engine::Button* button = homeBtn.Get()) button->onClick.AddListener([this] { OnHandleHomeBtn(); });
    if (engine::Button* button = shopBtn.Get()) button->onClick.AddListener([this] { OnHandleShopBtn(); });
    if (engine::Button* button = settingBtn.Get())
        button->onClick.AddListener([this] { OnHandleSettingBtn(); });
    if (engine::Button* button = signBtn.Get()) button->onClick.AddListener([this] { OnHandleSignBtn(); });
    if (engine::Button* button = goldBtn.Get()) button->onClick.AddListener([this] { OnHandleGoldBtn(); });
    // The VIP button has nothing to offer yet: a tap on it does nothing, not even the click.
    AddMessageListener(BusMessages::OnHandleGoldMessage, [this] { OnHandleGoldMessage(); });
}

// Writes the balance afresh on each opening, so the label does not depend on a message having come
// first. The selected tab is left as it was.
void CommonPanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    ShowGold();
}

// False passes the key on. Home clears PlayerShowState, so a second press in a row is no longer
// taken here.
bool CommonPanel::OnBack() {
    if (!PlayerShowState()) return false;
    OnHandleHomeBtn();
    return true;
}

// The flag is set first and kept outside the panel. The highlight moves to x = -270 for home and
// to 270 for the shop; unlike the button sizes it jumps there at once.
void CommonPanel::SetBtnState(int tab) {
    PlayerShowState() = tab == ShopTab;
    ShowSprite(homeIconImage.Get(), "Song", tab == HomeTab ? "Home_001a" : "Home_001b");
    ShowSprite(shopIconImage.Get(), "Song", tab == ShopTab ? "Shop_001a" : "Shop_001b");
    TweenScale(homeBtn.Get(), tab == HomeTab ? selectedScale : 1.0f);
    TweenScale(shopBtn.Get(), tab == ShopTab ? selectedScale : 1.0f);
    if (engine::RectTransform* highlight = selectTrans.Get())
        highlight->OwnerTransform().SetLocalPosition(
            glm::vec3(tab == HomeTab ? -posValue : posValue, 0.0f, 0.0f));
}

void CommonPanel::SelectShop() {
    SetBtnState(ShopTab);
    UIPanelManager& panels = UIPanelManager::Instance();
    // The shop is a page of the menu: a result left up would cover the preview model, and going home
    // would land on it again.
    panels.ClosePanel(PanelType::CelebratePanel);
    panels.ClosePanel(PanelType::SongPanel);
    panels.OpenPanel(PanelType::ShopPanel);
}

// Mirrors SelectShop: the tab state changes first, then the page being left is closed before the
// other opens.
void CommonPanel::OnHandleHomeBtn() {
    PlayClickSound();
    SetBtnState(HomeTab);
    UIPanelManager::Instance().ClosePanel(PanelType::ShopPanel);
    UIPanelManager::Instance().OpenPanel(PanelType::SongPanel);
}

// The click lives here and not in SelectShop, so that other callers can switch to the shop
// silently.
void CommonPanel::OnHandleShopBtn() {
    PlayClickSound();
    SelectShop();
}

void CommonPanel::OnHandleGoldBtn() {
    PlayClickSound();
    UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
}

void CommonPanel::OnHandleSignBtn() {
    PlayClickSound();
    UIPanelManager::Instance().OpenPanel(PanelType::SignPanel);
}

void CommonPanel::OnHandleSettingBtn() {
    PlayClickSound();
    UIPanelManager::Instance().OpenPanel(PanelType::SettingPanel);
}

void CommonPanel::OnHandleGoldMessage() {
    ShowGold();
}

// Sets the number directly, without counting up to it.
void CommonPanel::ShowGold() {
    if (engine::Text* text = goldText.Get())
        text->SetValue(std::to_string(UserDataManager::Instance().TotalGold()));
}

}  // namespace lumatrek
