/*
 * Runs the daily claim from three entries, the claim button, the advert button and a tap on the
 * current tile, which meet in ClaimItem. The save holds the state: CanClaim and the refresh
 * methods read the sign day from it, so they must run again after a claim is recorded. ClaimItem
 * records the claim first and pays later, through a callback that runs when the marker flight
 * ends. Opening and closing the dialog also switch the banner and the shop's preview camera in
 * opposite directions.
 */
#include "src/ui/panels/SignPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/EffectManager.h"
#include "src/gameplay/PoolType.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/CommonPanel.h"

namespace lumatrek {

namespace {

void PlayClick() {
    AudioManager::Instance().PlayAudio("Click_002", 1.0f, 1.0f);
}

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->Owner().SetActiveFlag(shown);
}

void ShowBanner(bool state) {
    if (ADManager* ads = ADManager::Instance()) ads->ShowBanner(state);
}

// While the shop is the selected tab its skin preview is on; the dialog covers it.
void SetShopPreview(bool enabled) {
    if (!CommonPanel::PlayerShowState()) return;
    if (engine::Camera* camera = Common::DisplayCamera()) camera->SetEnabled(enabled);
}

}  // namespace

// The range check comes before the cast, because a negative day turned into size_t would become a
// huge index. Day 5 yields 150, day 6 yields nothing.
std::optional<int32_t> SignPanel::RewardOf(int32_t day) {
    if (day < 0 || day >= static_cast<int32_t>(rewardArr.size())) return std::nullopt;
    return rewardArr[static_cast<size_t>(day)];
}

// Day index 6 still passes although RewardOf has no gold for it, so the closing claim of the week
// can be recorded.
bool SignPanel::CanClaim() {
    const UserDataManager& save = UserDataManager::Instance();
    return save.SignDayState() && save.SignDay() <= lastDay;
}

void SignPanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    closeBtn = container->Get<engine::Button>("CloseBtn");
    goldBtn = container->Get<engine::Button>("GoldBtn");
    adBtn = container->Get<engine::Button>("ADBtn");
    claimBtn = container->Get<engine::Button>("ClaimBtn");
    goldText = container->Get<engine::Text>("GoldText");
    signTrans = container->Get<engine::SceneObject>("SignTrans");
    if (const engine::SceneObject* dialog = container->Get<engine::SceneObject>("Dialog"))
        dialogTrans = dialog->Get<engine::RectTransform>();
    // A handle without a live button is skipped, so the other buttons still get their handlers.
    const auto wire = [this](const engine::Handle<engine::Button>& button, void (SignPanel::*handler)()) {
        if (engine::Button* live = button.Get())
            live->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    wire(closeBtn, &SignPanel::OnHandleCloseBtn);
    wire(goldBtn, &SignPanel::OnHandleGoldBtn);
    wire(adBtn, &SignPanel::OnHandleADBtn);
    wire(claimBtn, &SignPanel::OnHandleClaimBtn);
    AddMessageListener(BusMessages::OnHandleGoldMessage, CallBack::Of<&SignPanel::OnHandleGoldMessage>(this));
}

void SignPanel::Init() {
    engine::SceneObject* tiles = signTrans.Get();
    if (tiles == nullptr) return;
    const IntCallBack callBack = IntCallBack::Of<&SignPanel::OnHandelItemClick>(this);
    const engine::Transform& parent = tiles->GetTransform();
    // The child position becomes the day index, and ClaimItem later uses the day as an index into
    // itemArr, so the children must stand in day order.
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        itemArr.push_back(
            std::make_unique<SignItem>(&parent.ChildAt(i).Owner(), static_cast<int32_t>(i), callBack));
}

void SignPanel::OnOpenPanel() {
    SetShopPreview(false);
    ShowBanner(true);
    BasePanel::OnOpenPanel();
    RefreshButtons();
    GameTools::PlayOpenTweener(dialogTrans.Get(), {}, engine::Ease::OutBack);
}

void SignPanel::RefreshPanel() {
    OnHandleGoldMessage();
    RefreshSignItem();
}

void SignPanel::RefreshButtons() {
    const bool open = CanClaim();
    SetShown(adBtn.Get(), open);
    // On the last day the plain claim button is hidden while the advert button stays; a tap on
    // that day's tile also still reaches ClaimItem.
    SetShown(claimBtn.Get(), open && UserDataManager::Instance().SignDay() != lastDay);
}

void SignPanel::RefreshSignItem() {
    const int32_t signDay = UserDataManager::Instance().SignDay();
    // With a sign day of 2, tiles 0 and 1 are covered and tile 2 onwards stay open.
    for (const std::unique_ptr<SignItem>& item : itemArr) item->SetMaskState(item->ItemID < signDay);
}

void SignPanel::ClosePanel() {
    SetShopPreview(true);
    ShowBanner(false);
    BasePanel::ClosePanel();
}

bool SignPanel::IsShown() const {
    const engine::SceneObject* root = panelObj.Get();
    return root != nullptr && root->ActiveFlag();
}

void SignPanel::OnHandleCloseBtn() {
    PlayClick();
    UIPanelManager::Instance().ClosePanel(PanelType::SignPanel);
}

void SignPanel::OnHandleGoldBtn() {
    PlayClick();
    UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
}

void SignPanel::OnHandleADBtn() {
    PlayClick();
    ADManager* ads = ADManager::Instance();
    if (ads == nullptr) {
        engine::Engine::Current().GetLog().Error("the ad manager is not exist" + std::string("SignPanel"));
        return;
    }
    ads->ShowRewardVideo([alive = std::weak_ptr<SignPanel*>(self)] {
        if (const std::shared_ptr<SignPanel*> panel = alive.lock()) (*panel)->ClaimItem(2);
    });
}

void SignPanel::OnHandleClaimBtn() {
    PlayClick();
    ClaimItem(1);
}

void SignPanel::OnHandelItemClick(int32_t index) {
    // Taps on past or future tiles do nothing; the current one must still pass CanClaim inside
    // ClaimItem.
    if (index == UserDataManager::Instance().SignDay()) ClaimItem(1);
}

void SignPanel::OnHandleGoldMessage() {
    if (engine::Text* text = goldText.Get())
        text->SetValue(std::to_string(UserDataManager::Instance().TotalGold()));
}

void SignPanel::ClaimItem(int32_t scale) {
    // Checked again here because a rewarded video ends later: the day may have been claimed by
    // another entry in the meantime.
    if (!CanClaim()) return;
    UserDataManager& save = UserDataManager::Instance();
    // Read before UpdateSignTimestamp records the claim, so that the reward and the tile belong to
    // the day being claimed.
    const int32_t day = save.SignDay();
    save.UpdateSignTimestamp();
    RefreshSignItem();
    RefreshButtons();
    const std::optional<int32_t> gold = RewardOf(day);
    // The seventh claim ends here: it is recorded and the tiles are refreshed, but no markers fly
    // and the dialog stays open.
    if (!gold) return;
    // Day 2 through an advert gives 2 * 70 = 140 gold, carried by 2 * 5 = 10 markers.
    const int32_t amount = scale * *gold;
    // Counted already; the gold is credited when the markers land, also if the dialog was closed meanwhile.
    const CallBack done = [amount, alive = std::weak_ptr<SignPanel*>(self)] {
        UserDataManager::Instance().UpdateGold(amount);
        const std::shared_ptr<SignPanel*> panel = alive.lock();
        if (panel && (*panel)->IsShown()) UIPanelManager::Instance().ClosePanel(PanelType::SignPanel);
    };
    const size_t tileIndex = static_cast<size_t>(day);
    engine::SceneObject* tile = tileIndex < itemArr.size() ? itemArr[tileIndex]->Tile() : nullptr;
    const engine::Text* target = goldText.Get();
    // Without a start tile or a target text there is nothing to fly between, so the gold is
    // credited at once and the dialog closes.
    if (tile == nullptr || target == nullptr) {
        done();
        return;
    }
    EffectManager::Instance().PlayDiamondEffect(&tile->GetTransform(),
                                                target->OwnerTransform().WorldPosition(), scale * flyNum,
                                                done, PoolType::UIDiamond);
}

}  // namespace lumatrek
