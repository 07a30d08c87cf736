/*
 * Shows the progress of a download and lets the player cancel it. Progress arrives as a bus
 * message and goes to OnHandleDownLoad, which updates bar and text from the same held value.
 */
#include "src/ui/panels/DownLoadPanel.h"

#include <algorithm>
#include <cmath>

#include "src/gameplay/GameCtrl.h"
#include "src/ui/panels/ClickSound.h"

namespace lumatrek {

namespace {

// Clamping alone would let NaN through, and rounding NaN to an integer has no defined result, so
// it counts as 0. Otherwise -0.2 becomes 0 and 1.3 becomes 1.
[[nodiscard]] float Held(float p) {
    return std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
}

}  // namespace

// Rounds to the nearest whole percent: 0.456 gives "Loading...46%".
std::string DownLoadPanel::ProgressText(float p) {
    return "Loading..." + std::to_string(std::lround(Held(p) * 100.0f)) + "%";
}

void DownLoadPanel::OnAwaken() {
    if (PanelContainer* container = panelContainer.Get()) {
        progressImage = container->Get<engine::Image>("ProgressBar");
        progressText = container->Get<engine::Text>("ProgressText");
        cancelBtn = container->Get<engine::Button>("CancelBtn");
    }
    if (engine::Button* button = cancelBtn.Get())
        button->onClick.AddListener([this] { OnHandleCancelBtn(); });
    AddMessageListener(BusMessages::OnHandleDownLoad, [this](float p) { OnHandleDownLoad(p); });
}

void DownLoadPanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    // The text starts over with the bar, so a second download does not open at the last one's 100%.
    OnHandleDownLoad(0.0f);
}

void DownLoadPanel::OnHandleDownLoad(float p) {
    if (engine::Image* bar = progressImage.Get()) bar->SetFillAmount(Held(p));
    if (engine::Text* text = progressText.Get()) text->SetValue(ProgressText(p));
}

// Only asks GameCtrl to cancel; the panel does not close itself here.
void DownLoadPanel::OnHandleCancelBtn() {
    PlayClickSound();
    GameCtrl::Instance().CancelReady();
}

}  // namespace lumatrek
