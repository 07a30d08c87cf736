/*
 * Exercises the settings dialog against the save, the audio manager and the engine's settings.
 * Tests open the dialog, tap its controls by scene path or set a slider's value, and then compare
 * three things that must agree: what the dialog shows, what the save returns and what the audio
 * sources do. The save is sometimes changed before opening or disposed afterwards, to tell a shown
 * value from a held one and a held one from a stored one.
 */
#include "src/ui/panels/GameSettingPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/gameplay/AudioManager.h"
#include "src/ui/panels/ClickSound.h"
#include "src/ui/panels/DialogsFixture.h"

namespace {

using lumatrek::GameSettingPanel;
using lumatrek::PanelType;
using lumatrek::UserDataManager;

// Ends with a slash, so a row's name can be appended directly.
const std::string gameSettingDialog = "Game/UIRoot/SecondLayer/GameSettingPanel/Dialog/";

class GameSettingPanelTest : public dialogstest::DialogsFixture {
protected:
    GameSettingPanel* OpenDialog() { return Open<GameSettingPanel>(PanelType::GameSettingPanel); }

    // The state of a switch is read from its dot's sprite: GameSetting_Dot_001 is on and
    // GameSetting_Dot_002 is off.
    [[nodiscard]] std::string Dot(const std::string& row, const std::string& button) {
        return FindComponent<engine::Image>(gameSettingDialog + row + "/" + button + "/Dot")->sprite.name;
    }
    [[nodiscard]] engine::Slider* SliderOf() {
        return FindComponent<engine::Slider>(gameSettingDialog + "SensitivityRow/Slider");
    }
    [[nodiscard]] std::string ValueText() {
        return FindComponent<engine::Text>(gameSettingDialog + "SensitivityRow/SensitivityValueText")
            ->Value();
    }
};

// Ties a switch in the dialog to its value in the save, so that one loop can check the three of
// them. The store function writes past the dialog, which lets a test plant a value that no tap
// would produce.
struct Switch {
    const char* row;
    const char* button;
    std::function<int32_t()> saved;
    std::function<void(int32_t)> store;
};

// The save is looked up inside the lambdas, when a test calls them, and not while this table is
// built before the tests start.
const Switch switches[] = {
    {"MusicRow", "MusicBtn", [] { return UserDataManager::Instance().Music(); },
     [](int32_t v) { UserDataManager::Instance().UpdateMusic(v); }},
    {"SoundRow", "SoundBtn", [] { return UserDataManager::Instance().Sound(); },
     [](int32_t v) { UserDataManager::Instance().UpdateSound(v); }},
    {"VibrationRow", "VibrationBtn", [] { return UserDataManager::Instance().Vibrate(); },
     [](int32_t v) { UserDataManager::Instance().UpdateVibrate(v); }},
};

TEST_F(GameSettingPanelTest, ASwitchStoresTheOppositeOfItsSavedValueAndShowsIt) {
    ASSERT_NE(OpenDialog(), nullptr);
    for (const Switch& each : switches) {
        const std::string button = gameSettingDialog + each.row + "/" + each.button;
        // The loop relies on a switch starting as on; otherwise the first tap would turn it the
        // other way.
        ASSERT_EQ(each.saved(), 1) << each.button;
        EXPECT_EQ(Dot(each.row, each.button), "GameSetting_Dot_001") << each.button;

        Tap(button);
        EXPECT_EQ(each.saved(), 0) << each.button;
        EXPECT_EQ(Dot(each.row, each.button), "GameSetting_Dot_002") << each.button;
        // Drops the save held in memory, so the next read has to come from storage.
        Save().Dispose();
        EXPECT_EQ(each.saved(), 0) << each.button << " is stored, not only held";

        Tap(button);
        EXPECT_EQ(each.saved(), 1) << each.button;
        EXPECT_EQ(Dot(each.row, each.button), "GameSetting_Dot_001") << each.button;

        // With 7 stored, the tap must give 0. A toggle that only compared with 1 would take 7 for
        // off and store 1.
        each.store(7);
        Tap(button);
        EXPECT_EQ(each.saved(), 0) << each.button << ": any value but 0 counts as on";
        each.store(1);
    }
}

TEST_F(GameSettingPanelTest, OpeningShowsTheSavedSwitchesAndSensitivity) {
    // Both values are set before the dialog opens and differ from what the other tests start with,
    // so the dialog has to read them on opening.
    Save().UpdateSound(0);
    Save().UpdateSensitivity(11.0f);
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(Dot("MusicRow", "MusicBtn"), "GameSetting_Dot_001");
    EXPECT_EQ(Dot("SoundRow", "SoundBtn"), "GameSetting_Dot_002");
    EXPECT_EQ(SliderOf()->Value(), 11.0f);
    EXPECT_EQ(ValueText(), "11");

    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::GameSettingPanel);
    Save().UpdateSensitivity(8.0f);
    OpenDialog();
    EXPECT_EQ(SliderOf()->Value(), 8.0f) << "the hidden dialog shows the saved value again when reopened";
    EXPECT_EQ(ValueText(), "8");
}

TEST_F(GameSettingPanelTest, TheSliderStoresTheSensitivityAndDraggingItChangesIt) {
    OpenDialog();
    // Setting the value in code has to reach the save and the label in the same way as a drag.
    SliderOf()->SetValue(12.0f);
    EXPECT_EQ(Save().Sensitivity(), 12.0f);
    EXPECT_EQ(ValueText(), "12");
    EXPECT_FLOAT_EQ(
        FindComponent<engine::Image>(gameSettingDialog + "SensitivityRow/Slider/Fill")->FillAmount(),
        SliderOf()->NormalizedValue());

    // A press at the track's left end is its minimum, through the real pointer.
    engine::RectTransform* track =
        Find(gameSettingDialog + "SensitivityRow/Slider")->Get<engine::RectTransform>();
    const engine::Rect area = *engine::ScreenRect(*track, engine.App().Screen());
    // One pixel inside the left edge, so that the press lands on the track. The result must still
    // be exactly the minimum.
    engine.Pointer().Press({area.min.x + 1.0f, area.Center().y});
    engine.Pointer().Release();
    EXPECT_EQ(Save().Sensitivity(), SliderOf()->MinValue());
    EXPECT_EQ(ValueText(), GameSettingPanel::PlainNumber(SliderOf()->MinValue()));
    Save().Dispose();
    EXPECT_EQ(Save().Sensitivity(), SliderOf()->MinValue()) << "stored at once";
}

TEST_F(GameSettingPanelTest, ASavedSensitivityOutsideTheSliderIsStoredAsTheSliderHoldsIt) {
    // 500 lies beyond the slider's range. Opening the dialog clamps it to the maximum and also
    // writes that back, so save, slider and label agree without a touch.
    Save().UpdateSensitivity(500.0f);
    OpenDialog();
    EXPECT_EQ(SliderOf()->Value(), SliderOf()->MaxValue());
    EXPECT_EQ(Save().Sensitivity(), SliderOf()->MaxValue());
    EXPECT_EQ(ValueText(), GameSettingPanel::PlainNumber(SliderOf()->MaxValue()));
}

TEST_F(GameSettingPanelTest, ANumberIsShownInItsShortestPlainForm) {
    // 0.1 has no exact float form; printed with more digits it would read 0.100000001. The
    // shortest text that still names the value is wanted, without trailing zeros.
    const std::pair<float, const char*> cases[] = {{8.0f, "8"}, {7.5f, "7.5"}, {0.1f, "0.1"}, {15.0f, "15"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GameSettingPanel::PlainNumber(value), text) << text;
}

TEST_F(GameSettingPanelTest, TheMusicSwitchSilencesTheSongAndThePreviewWhileTheyPlayOn) {
    OpenDialog();
    engine::AudioSource* song = lumatrek::Common::BGAudioSource();
    engine::AudioSource* preview = lumatrek::Common::AuditionClipSource();
    Tap(gameSettingDialog + "MusicRow/MusicBtn");
    EXPECT_TRUE(song->mute);
    EXPECT_TRUE(preview->mute);

    // A song started later stays silent too, and sounds again once the switch is back on.
    song->mute = false;
    // The mute flag was just cleared by hand, so it can only be true again if Play applies the
    // saved switch.
    lumatrek::AudioManager::Instance().Play(1.0f);
    EXPECT_TRUE(song->mute);
    Tap(gameSettingDialog + "MusicRow/MusicBtn");
    EXPECT_FALSE(song->mute);
    EXPECT_FALSE(preview->mute);
}

TEST_F(GameSettingPanelTest, TheVolumeSlidersSetTheMusicAndEffectsVolumesAndShowThemAgain) {
    OpenDialog();
    lumatrek::AudioManager& audio = lumatrek::AudioManager::Instance();
    engine::Slider* music = FindComponent<engine::Slider>(gameSettingDialog + "MusicRow/VolumeSlider");
    engine::Slider* effects = FindComponent<engine::Slider>(gameSettingDialog + "SoundRow/VolumeSlider");
    EXPECT_EQ(music->Value(), 1.0f);
    EXPECT_EQ(effects->Value(), 1.0f);
    // One music slider drives both the song and the preview source, while effects have a volume of
    // their own.
    music->SetValue(0.25f);
    effects->SetValue(0.5f);
    EXPECT_EQ(lumatrek::Common::BGAudioSource()->volume, 0.25f);
    EXPECT_EQ(lumatrek::Common::AuditionClipSource()->volume, 0.25f);
    EXPECT_EQ(lumatrek::AudioManager::EffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(
        FindComponent<engine::Image>(gameSettingDialog + "MusicRow/VolumeSlider/Fill")->FillAmount(), 0.25f);
    // A song started later and one stopped keep the chosen volume.
    audio.Play(1.0f);
    audio.Stop();
    EXPECT_EQ(lumatrek::Common::BGAudioSource()->volume, 0.25f);

    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::GameSettingPanel);
    // Changes the volume while the dialog is closed, so reopening has to read it again. The slider
    // pointers taken earlier are still used below, which relies on closing to hide the dialog and
    // not destroy it.
    engine.GetSettings().Set("audio.musicVolume", 0.75f);
    OpenDialog();
    EXPECT_EQ(music->Value(), 0.75f) << "the dialog shows the volume as it is now";
    EXPECT_EQ(effects->Value(), 0.5f);
}

TEST_F(GameSettingPanelTest, MutingSilencesMusicAndEffectsUntilToggledBack) {
    lumatrek::AudioManager& audio = lumatrek::AudioManager::Instance();
    audio.ToggleMute();
    EXPECT_TRUE(lumatrek::Common::BGAudioSource()->mute);
    EXPECT_TRUE(lumatrek::Common::AuditionClipSource()->mute);
    // Comes before the click so that an effect from earlier steps is not taken for it.
    QuietEffects();
    lumatrek::PlayClickSound();
    EXPECT_FALSE(ClickSounded());
    audio.ToggleMute();
    EXPECT_FALSE(lumatrek::Common::BGAudioSource()->mute);
    lumatrek::PlayClickSound();
    EXPECT_TRUE(ClickSounded());
}

TEST_F(GameSettingPanelTest, TheCloseButtonAndTheBackdropCloseTheDialogWithTheClick) {
    OpenDialog();
    QuietEffects();
    Tap(gameSettingDialog + "CloseBtn");
    EXPECT_FALSE(IsOpen(PanelType::GameSettingPanel));
    EXPECT_TRUE(ClickSounded());

    OpenDialog();
    // The row lies on the dialog but outside its controls, so this tap tells the dialog's own area
    // from the backdrop around it.
    Tap(gameSettingDialog + "MusicRow");
    EXPECT_TRUE(IsOpen(PanelType::GameSettingPanel)) << "a tap on the dialog itself leaves it open";
    QuietEffects();
    // Near the corner of the screen, outside the dialog.
    TapAt({20.0f, 20.0f});
    EXPECT_FALSE(IsOpen(PanelType::GameSettingPanel)) << "a tap on the backdrop closes it";
    EXPECT_TRUE(ClickSounded());
}

}  // namespace
