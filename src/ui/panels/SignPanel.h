// The daily sign-in dialog: one claim per local day of the next reward in the row (doubled after a rewarded
// video). Tiles already claimed are covered; a claim's coins travel to the balance, count when they arrive,
// and then the dialog shuts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/framework/BasePanel.h"
#include "src/ui/panels/SignItem.h"

namespace lumatrek {

class SignPanel : public BasePanel {
public:
    // Gold of the claims with day index 0 to 5.
    static constexpr std::array<int32_t, 6> rewardArr{30, 50, 70, 100, 120, 150};
    // The seventh claim (day index 6) completes the week without gold; there is nothing to claim after it.
    static constexpr int32_t lastDay = 6;
    // Flying markers of a claim, times its scale.
    static constexpr int32_t flyNum = 5;

    // The gold of the claim with day index `day`, or nothing (the seventh day and beyond).
    [[nodiscard]] static std::optional<int32_t> RewardOf(int32_t day);
    // Whether a claim is allowed now: today's sign-in is still open and a day of the week is left.
    [[nodiscard]] static bool CanClaim();

    void OnAwaken() override;
    // Builds one tile wrapper per child of "SignTrans", in day order.
    void Init() override;
    void OnOpenPanel() override;
    // The back key closes the dialog as its close button does.
    bool OnBack() override {
        OnHandleCloseBtn();
        return true;
    }
    // The gold text and the masks.
    void RefreshPanel() override;
    void ClosePanel() override;

    void OnHandleCloseBtn();
    void OnHandleGoldBtn();
    void OnHandleADBtn();
    void OnHandleClaimBtn();
    void OnHandelItemClick(int32_t index);
    void OnHandleGoldMessage();
    // Claims today's day (scale 1, or 2 through an advert): counted and stored at once, the gold credited
    // when the markers have flown.
    void ClaimItem(int32_t scale);
    // Tile i is masked exactly when day i has been claimed.
    void RefreshSignItem();

    [[nodiscard]] const std::vector<std::unique_ptr<SignItem>>& Items() const { return itemArr; }

private:
    // The claim and advert buttons, by what can still be claimed.
    void RefreshButtons();
    [[nodiscard]] bool IsShown() const;

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> goldBtn;
    engine::Handle<engine::Button> adBtn;
    engine::Handle<engine::Button> claimBtn;
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::SceneObject> signTrans;
    engine::Handle<engine::RectTransform> dialogTrans;
    std::vector<std::unique_ptr<SignItem>> itemArr;
    // Callbacks that arrive later (an advert's reward, the end of a flight) reach this panel only while it
    // exists.
    std::shared_ptr<SignPanel*> self = std::make_shared<SignPanel*>(this);
};

}  // namespace lumatrek
