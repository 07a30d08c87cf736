/*
 * Ties the dialog's widgets to the saved settings and the audio. OnAwaken looks the widgets up
 * once and attaches the listeners, and each opening repaints the widgets from the stored values. A
 * press or a drag goes the other way: its handler hands the new value to UserDataManager,
 * AudioManager or UIPanelManager first and then has a Show method redraw. The switches and the
 * language buttons are redrawn from the save and not from a copy kept here, so storing has to come
 * before showing.
 */
#include "src/ui/panels/GameSettingPanel.h"

#include <charconv>
#include <cmath>

#include "engine/Engine.h"
#include "src/config/ConfigData.h"
#include "src/core/GameTools.h"
#include "src/gameplay/AudioManager.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/EventTriggerListener.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/ClickSound.h"
#include "src/ui/panels/RectOf.h"
#include "src/ui/panels/SpriteSwap.h"

namespace lumatrek {

namespace {

// The dot of a switch is the image on the button's first child.
engine::Image* DotOf(engine::Button* button) {
    // A missing button or one without children gives null, because ChildAt(0) needs a first child
    // to return.
    if (button == nullptr || button->OwnerTransform().ChildCount() == 0) return nullptr;
    return button->OwnerTransform().ChildAt(0).Owner().Get<engine::Image>();
}

// Only a stored 1 draws the "on" dot; 0 and every other value draw the "off" one.
void ShowSwitch(engine::Image* dot, int32_t state) {
    ShowSprite(dot, "Setting",
               state == 1 ? GameSettingPanel::SwitchOnSprite : GameSettingPanel::SwitchOffSprite);
}

}  // namespace

std::string GameSettingPanel::PlainNumber(float v) {
    char digits[32] = {};
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), v);
    return std::string(digits, written.ptr);
}

// Without a container nothing is looked up or wired and the handles stay empty. The names given to
// Get must match the entries of the panel's container.
void GameSettingPanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    maskObj = container->Get<engine::SceneObject>("MaskObj");
    dialogTrans = RectOf(*container, "Dialog");
    closeBtn = container->Get<engine::Button>("CloseBtn");
    musicBtn = container->Get<engine::Button>("MusicBtn");
    soundBtn = container->Get<engine::Button>("SoundBtn");
    vibrationBtn = container->Get<engine::Button>("VibrationBtn");
    chineseBtn = container->Get<engine::Button>("ChineseBtn");
    englishBtn = container->Get<engine::Button>("EnglishBtn");
    sensitivity = {container->Get<engine::Slider>("Slider"), container->Get<engine::Image>("SliderFill"),
                   RectOf(*container, "SliderHandle")};
    musicVolume = {container->Get<engine::Slider>("MusicVolume"),
                   container->Get<engine::Image>("MusicVolumeFill"), RectOf(*container, "MusicVolumeHandle")};
    effectsVolume = {container->Get<engine::Slider>("EffectsVolume"),
                     container->Get<engine::Image>("EffectsVolumeFill"),
                     RectOf(*container, "EffectsVolumeHandle")};
    sensitivityValeText = container->Get<engine::Text>("SensitivityValueText");
    // The dots are reached through the button handles, so these three lines must stay below the
    // lookups of the buttons.
    musicImage = DotOf(musicBtn.Get());
    soundImage = DotOf(soundBtn.Get());
    vibrateImage = DotOf(vibrationBtn.Get());

    // This listener and the ones below hold a plain `this`, so they rely on the panel object
    // living as long as the widgets that call them.
    if (engine::Slider* slider = sensitivity.slider.Get())
        slider->onValueChanged.AddListener([this](float v) { OnSliderValue(v); });
    if (engine::Slider* slider = musicVolume.slider.Get()) {
        // Runs for a change that raises the slider's event, not on opening, since OnOpenPanel sets
        // both volume sliders without notifying. The look is redrawn here because the slider does
        // not move its own fill and handle.
        slider->onValueChanged.AddListener([this](float v) {
            AudioManager::Instance().SetMusicVolume(v);
            ShowSliderLook(musicVolume);
        });
    }
    if (engine::Slider* slider = effectsVolume.slider.Get()) {
        slider->onValueChanged.AddListener([this](float v) {
            AudioManager::SetEffectsVolume(v);
            ShowSliderLook(effectsVolume);
        });
    }
    if (engine::Button* button = musicBtn.Get()) button->onClick.AddListener([this] { OnHandleMusicBtn(); });
    if (engine::Button* button = soundBtn.Get()) button->onClick.AddListener([this] { OnHandleSoundBtn(); });
    if (engine::Button* button = vibrationBtn.Get())
        button->onClick.AddListener([this] { OnHandleVibrationBtn(); });
    if (engine::Button* button = closeBtn.Get()) button->onClick.AddListener([this] { OnHandleCloseBtn(); });
    if (engine::Button* button = chineseBtn.Get())
        button->onClick.AddListener([this] { OnHandleLanguageBtn(ConfigData::ChineseIndex); });
    if (engine::Button* button = englishBtn.Get())
        button->onClick.AddListener([this] { OnHandleLanguageBtn(ConfigData::EnglishIndex); });
    // A tap on the backdrop ends in the same handler as the close button, click sound included.
    if (engine::SceneObject* mask = maskObj.Get())
        EventTriggerListener::Get(mask)->OnEventPointClick = EventTriggerListener::PointerEvent(
            [this](const engine::PointerEventData&) { OnHandleCloseBtn(); });
}

void GameSettingPanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    GameTools::PlayOpenTweener(dialogTrans.Get(), {}, engine::Ease::OutBack);
    ShowSwitches();
    ShowLanguage();
    // Read before SetValue, whose change event runs OnSliderValue and may overwrite the stored
    // number.
    const float saved = UserDataManager::Instance().Sensitivity();
    // A different value raises the slider's change event, which stores what the slider now holds.
    if (engine::Slider* slider = sensitivity.slider.Get()) slider->SetValue(saved);
    // Reads the save again instead of using `saved`, so the text agrees with the slider. If the
    // save held 12 and the slider settled on 10, OnSliderValue has stored 10 by now and the text
    // shows "10".
    if (engine::Text* text = sensitivityValeText.Get())
        text->SetValue(PlainNumber(UserDataManager::Instance().Sensitivity()));
    // Shown as they are, not stored again: only the player's own change is kept.
    if (engine::Slider* slider = musicVolume.slider.Get())
        slider->SetValueWithoutNotify(AudioManager::MusicVolume());
    if (engine::Slider* slider = effectsVolume.slider.Get())
        slider->SetValueWithoutNotify(AudioManager::EffectsVolume());
    // Needed even after the sliders are set: the two volume sliders raised no event, and the
    // sensitivity slider raises none when its value did not change, so their fills and handles
    // could still show an older position.
    for (const SliderLook* look : {&sensitivity, &musicVolume, &effectsVolume}) ShowSliderLook(*look);
}

void GameSettingPanel::OnSliderValue(float v) {
    // NaN and the infinities are turned away before anything is stored or shown, so the save keeps
    // its last finite sensitivity.
    if (!std::isfinite(v)) {
        engine::Engine::Current().GetLog().Error("the sensitivity is not a number" + std::to_string(v));
        return;
    }
    UserDataManager::Instance().UpdateSensitivity(v);
    if (engine::Text* text = sensitivityValeText.Get()) text->SetValue(PlainNumber(v));
    ShowSliderLook(sensitivity);
}

// The new state is stored before ApplyMusicSwitch, which is not handed it as an argument. A stored
// 1 becomes 0 through Toggled, the music switch is applied, and ShowSwitches then draws the "off"
// dot.
void GameSettingPanel::OnHandleMusicBtn() {
    PlayClickSound();
    UserDataManager& save = UserDataManager::Instance();
    save.UpdateMusic(Toggled(save.Music()));
    AudioManager::Instance().ApplyMusicSwitch();
    ShowSwitches();
}

// The click is requested while the old setting is still stored, so the press that turns the sound
// off makes its request before the switch flips. Unlike the music, nothing further is applied
// here.
void GameSettingPanel::OnHandleSoundBtn() {
    PlayClickSound();
    UserDataManager& save = UserDataManager::Instance();
    save.UpdateSound(Toggled(save.Sound()));
    ShowSwitches();
}

void GameSettingPanel::OnHandleVibrationBtn() {
    PlayClickSound();
    UserDataManager& save = UserDataManager::Instance();
    save.UpdateVibrate(Toggled(save.Vibrate()));
    ShowSwitches();
}

// Closing goes through the manager by panel type, not by calling this panel's own ClosePanel.
void GameSettingPanel::OnHandleCloseBtn() {
    PlayClickSound();
    UIPanelManager::Instance().ClosePanel(panelType);
}

// ShowLanguage reads the index from the save, so it has to follow SetLanguage to light the newly
// chosen button.
void GameSettingPanel::OnHandleLanguageBtn(int32_t index) {
    PlayClickSound();
    UIPanelManager::Instance().SetLanguage(index);
    ShowLanguage();
}

// Exactly one of the two buttons is green: any index other than ChineseIndex lights the English
// one. A further language would need its own comparison here.
void GameSettingPanel::ShowLanguage() {
    const bool chinese = UserDataManager::Instance().LanguageIndex() == ConfigData::ChineseIndex;
    const auto show = [](engine::Button* button, bool chosen) {
        if (button != nullptr)
            ShowSprite(button->Owner().Get<engine::Image>(), "Common", chosen ? "Btn_Green" : "Btn_Blue");
    };
    show(chineseBtn.Get(), chinese);
    show(englishBtn.Get(), !chinese);
}

// Redraws all three dots from the save, so a handler need not know which one its press changed.
void GameSettingPanel::ShowSwitches() {
    const UserDataManager& save = UserDataManager::Instance();
    ShowSwitch(musicImage.Get(), save.Music());
    ShowSwitch(soundImage.Get(), save.Sound());
    ShowSwitch(vibrateImage.Get(), save.Vibrate());
}

// The fill and the handle both follow the slider's share of its range. At a quarter of the range
// the fill amount is 0.25 and both anchors sit at (0.25, 0.5); with the anchored position at zero
// the handle's pivot then lies a quarter of the way along its parent. Working by anchors keeps
// this right for any width of the parent.
void GameSettingPanel::ShowSliderLook(const SliderLook& look) {
    const engine::Slider* slider = look.slider.Get();
    if (slider == nullptr) return;
    const float fraction = slider->NormalizedValue();
    if (engine::Image* fill = look.fill.Get()) fill->SetFillAmount(fraction);
    if (engine::RectTransform* handle = look.handle.Get()) {
        handle->SetAnchors(glm::vec2(fraction, 0.5f), glm::vec2(fraction, 0.5f));
        handle->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

}  // namespace lumatrek
