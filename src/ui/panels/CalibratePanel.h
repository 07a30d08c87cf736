// The timing calibration of the settings menu. First a steady click track with a pulse: the player taps
// along and the taps' offset becomes the sound device's delay; then blocks flash on the same beat in
// silence and the taps give the picture's delay. Both are shown in milliseconds, can be moved a millisecond
// at a time or reset, and are kept for the device at once.
#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/gameplay/DeviceOffsets.h"
#include "src/gameplay/TapCalibration.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

enum class CalibrationStep { Sound, Picture };

class CalibratePanel : public BasePanel {
public:
    // The beat (120 a minute) and the first one's time on the panel's clock: late enough that the click
    // track's start, moved on by the output's latency, never skips it.
    static constexpr double beatSeconds = 0.5;
    static constexpr double firstBeat = 0.5;
    // The keys that tap besides the pointer.
    static constexpr const char* tapKeys[] = {"Space", "Return", "PadA"};

    void OnAwaken() override;
    void OnOpenPanel() override;
    void RefreshPanel() override;
    void ClosePanel() override;
    // The back key closes the calibration as its close button does, leaving the settings menu under it.
    bool OnBack() override {
        OnHandleCloseBtn();
        return true;
    }

    // Measures `step` afresh from its first beat.
    void Measure(CalibrationStep step);

    [[nodiscard]] CalibrationStep Step() const { return step; }
    [[nodiscard]] bool Measuring() const { return measuring; }
    // Seconds since the step's measuring began.
    [[nodiscard]] double Clock() const { return clock; }
    [[nodiscard]] int Taps() const { return taps.Taps(); }
    // What the step's last finished measurement gave (none while measuring, or when the taps disagreed).
    [[nodiscard]] std::optional<int> MeasuredMs() const { return measured; }
    [[nodiscard]] const std::string& Device() const { return device; }
    [[nodiscard]] DeviceOffsets Offsets() const;

private:
    void OnUpdaten();
    [[nodiscard]] bool TappedThisFrame() const;
    void Finish();
    void Adjust(int ms);
    void Keep(int ms);
    void OnHandleNextBtn();
    void OnHandleCloseBtn();
    void StopUpdating();
    void Show();
    void ShowBeat();

    engine::Handle<engine::RectTransform> dialogTrans;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Text> stepText;
    engine::Handle<engine::SceneObject> tapPad;
    engine::Handle<engine::Image> pulse;
    engine::Handle<engine::SceneObject> blocks[4];
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Text> offsetText;
    engine::Handle<engine::Button> minusBtn;
    engine::Handle<engine::Button> plusBtn;
    engine::Handle<engine::Button> resetBtn;
    engine::Handle<engine::Button> againBtn;
    engine::Handle<engine::Button> nextBtn;
    engine::Handle<engine::Text> nextText;
    engine::Handle<engine::AudioSource> clickTrack;

    CalibrationStep step = CalibrationStep::Sound;
    bool measuring = false;
    bool updating = false;
    double clock = 0.0;
    TapCalibration taps{firstBeat, beatSeconds};
    std::optional<int> measured;
    bool uneven = false;
    std::string device;
};

}  // namespace lumatrek
