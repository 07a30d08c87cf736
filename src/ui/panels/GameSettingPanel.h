// The sound and control dialog: three on/off switches (music, effects, vibration), the music's and the
// effects' volume sliders beside their switches, the slider for how far a drag steers and the choice of
// language.
// Every change is stored at once and takes effect at once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class GameSettingPanel : public BasePanel {
public:
    // Dots of a switch that is on and off (atlas "Setting").
    static constexpr const char* SwitchOnSprite = "GameSetting_Dot_001";
    static constexpr const char* SwitchOffSprite = "GameSetting_Dot_002";

    void OnAwaken() override;
    void OnOpenPanel() override;
    // The back key closes the dialog as its close button does.
    bool OnBack() override {
        OnHandleCloseBtn();
        return true;
    }

    // Stores `v` as the steering sensitivity and shows it.
    void OnSliderValue(float v);

    // The shortest text that reads back as `v`: 8 gives "8", 7.5 gives "7.5".
    [[nodiscard]] static std::string PlainNumber(float v);
    // The stored value a switch takes when pressed: 0 becomes 1, anything else 0.
    [[nodiscard]] static int32_t Toggled(int32_t state) { return state == 0 ? 1 : 0; }

private:
    void OnHandleMusicBtn();
    void OnHandleSoundBtn();
    void OnHandleVibrationBtn();
    void OnHandleCloseBtn();
    void OnHandleLanguageBtn(int32_t index);
    void ShowSwitches();
    // The chosen language's button is the lit one.
    void ShowLanguage();
    // A slider draws nothing itself: its fill and handle follow its value here.
    struct SliderLook {
        engine::Handle<engine::Slider> slider;
        engine::Handle<engine::Image> fill;
        engine::Handle<engine::RectTransform> handle;
    };
    static void ShowSliderLook(const SliderLook& look);

    engine::Handle<engine::SceneObject> maskObj;
    engine::Handle<engine::RectTransform> dialogTrans;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> musicBtn;
    engine::Handle<engine::Button> soundBtn;
    engine::Handle<engine::Button> vibrationBtn;
    SliderLook sensitivity;
    SliderLook musicVolume;
    SliderLook effectsVolume;
    engine::Handle<engine::Button> chineseBtn;
    engine::Handle<engine::Button> englishBtn;
    engine::Handle<engine::Slider> sensitivitySlider;
    engine::Handle<engine::Text> sensitivityValeText;
    engine::Handle<engine::Image> musicImage;
    engine::Handle<engine::Image> soundImage;
    engine::Handle<engine::Image> vibrateImage;
};

}  // namespace lumatrek
