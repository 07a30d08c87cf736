// The revive offer shown when the last heart is lost: a rewarded advert brings the run back, a countdown
// runs meanwhile, and the refuse button appears once two seconds have gone, ending the run when pressed.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/Timer.h"
#include "src/ui/framework/BasePanel.h"
#include "src/ui/panels/ResultMotion.h"

namespace lumatrek {

class DiePanel final : public BasePanel {
public:
    ~DiePanel() override;

    void OnAwaken() override;
    void Init() override;
    void OnOpenPanel() override;
    // The back key declines the revive: the run ends.
    bool OnBack() override {
        OnHandleNoBtn();
        return true;
    }
    void RefreshPanel() override;
    void ClosePanel() override;

    // One step of the countdown, `t` seconds after it began.
    void OnHandleTimer(float t);
    void OnHandleContinueBtn();
    void OnHandleNoBtn();

    // Seconds of the countdown.
    const int32_t totalTime = 4;

private:
    void OnHandleReward();
    void CancelTimer();

    engine::Handle<engine::Button> continueBtn;
    engine::Handle<engine::SceneObject> noBtn;
    engine::Handle<engine::Image> progressImage;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::SceneObject> dialog;
    std::shared_ptr<Timer> timer;
    LifeToken life;
};

}  // namespace lumatrek
