// Asks the player to rate the game: five stars show the chosen rating, and the rate button records that the
// player went to the game's store page and opens it. The banner shows while it is open.
#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class RatePanel : public BasePanel {
public:
    // Lit and unlit star (atlas "Setting").
    static constexpr const char* LitStarSprite = "Rate_Star_001a";
    static constexpr const char* UnlitStarSprite = "Rate_Star_001b";

    void OnAwaken() override;
    void Init() override;
    void OnOpenPanel() override;
    // The back key closes the dialog as its close button does.
    bool OnBack() override {
        OnHandleCloseBtn();
        return true;
    }
    void ClosePanel() override;

    // Lights the first `index` stars and unlights the others, with the click sound.
    void SetBtnImage(int index);

private:
    void OnHandleRateBtn();
    void OnHandleCloseBtn();
    void OnHandlePointClick();

    engine::Handle<engine::RectTransform> dialogTrans;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> rateBtn;
    engine::Handle<engine::SceneObject> maskObj;
    engine::Handle<engine::SceneObject> starObj;
    std::vector<engine::Handle<engine::Button>> btnArr;
};

}  // namespace lumatrek
