/*
 * Measures how far the player's taps lie from a steady beat, first against a click track and then
 * against flashing blocks, and keeps the result as the audio or display offset of the current
 * device. Measure resets the state and registers OnUpdaten, which advances the clock, collects
 * taps and calls Finish once there are enough or time has run out. Finish, Adjust and the reset
 * button store through Keep, and Show then reads the settings back. ClosePanel ends the updates
 * and the sound.
 */
#include "src/ui/panels/CalibratePanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "src/config/ConfigData.h"
#include "src/config/TextIds.h"
#include "src/core/GameTools.h"
#include "src/core/MonoUpdateManager.h"
#include "src/gameplay/AudioManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/ClickSound.h"
#include "src/ui/panels/RectOf.h"

namespace lumatrek {

namespace {

// A player who stops tapping ends the step this many beats after the wanted taps would have.
constexpr int spareBeats = 8;
// How long the pulse swells and the blocks stay lit after a beat.
constexpr double flashSeconds = 0.12;

// One beat of the click track: the interface's click at its start, then silence, to be looped.
std::shared_ptr<engine::AudioClip> BeatClip() {
    const std::shared_ptr<engine::AudioClip> click = AudioManager::Instance().EffectClip("Click_002");
    if (!click || click->Channels() <= 0 || click->Samples().empty()) return nullptr;
    // Frames are counted per channel: a beat of 0.5 s at 48000 Hz is 24000 frames, which in stereo
    // makes 48000 samples.
    const auto frames = static_cast<size_t>(std::lround(CalibratePanel::beatSeconds * click->SampleRate()));
    std::vector<float> samples(frames * static_cast<size_t>(click->Channels()), 0.0f);
    // The minimum cuts a click that is longer than a beat; after a shorter one the zeros remain as
    // silence.
    std::copy_n(click->Samples().begin(), std::min(samples.size(), click->Samples().size()), samples.begin());
    return std::make_shared<engine::AudioClip>("CalibrationBeat", std::move(samples), click->Channels(),
                                               click->SampleRate());
}

std::string WithMilliseconds(int32_t textId, int ms) {
    std::string text = ConfigData::Instance().GetLanguage(textId);
    // Replaces the first "{0}", three characters long: "{0} ms" with -12 becomes "-12 ms". A text
    // without the placeholder is returned as it is.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(ms));
    return text;
}

}  // namespace

// Looks up the parts and wires the buttons. Parts that are missing leave empty handles, which the
// other methods check before use.
void CalibratePanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    dialogTrans = RectOf(*container, "Dialog");
    closeBtn = container->Get<engine::Button>("CloseBtn");
    stepText = container->Get<engine::Text>("StepText");
    tapPad = container->Get<engine::SceneObject>("TapPad");
    pulse = container->Get<engine::Image>("Pulse");
    for (int i = 0; i < 4; ++i) blocks[i] = container->Get<engine::SceneObject>("Block" + std::to_string(i));
    countText = container->Get<engine::Text>("CountText");
    offsetText = container->Get<engine::Text>("OffsetText");
    minusBtn = container->Get<engine::Button>("MinusBtn");
    plusBtn = container->Get<engine::Button>("PlusBtn");
    resetBtn = container->Get<engine::Button>("ResetBtn");
    againBtn = container->Get<engine::Button>("AgainBtn");
    nextBtn = container->Get<engine::Button>("NextBtn");
    nextText = container->Get<engine::Text>("NextText");
    clickTrack = container->Get<engine::AudioSource>("ClickTrack");
    if (engine::AudioSource* source = clickTrack.Get()) source->SetClip(BeatClip());
    if (engine::Button* button = closeBtn.Get()) button->onClick.AddListener([this] { OnHandleCloseBtn(); });
    if (engine::Button* button = minusBtn.Get()) button->onClick.AddListener([this] { Adjust(-1); });
    if (engine::Button* button = plusBtn.Get()) button->onClick.AddListener([this] { Adjust(1); });
    if (engine::Button* button = resetBtn.Get()) {
        button->onClick.AddListener([this] {
            PlayClickSound();
            // Clears the offset of the current step only; the other one is kept.
            Keep(0);
            Show();
        });
    }
    if (engine::Button* button = againBtn.Get()) {
        button->onClick.AddListener([this] {
            PlayClickSound();
            // Repeats the current step from its beginning.
            Measure(step);
        });
    }
    if (engine::Button* button = nextBtn.Get()) button->onClick.AddListener([this] { OnHandleNextBtn(); });
}

void CalibratePanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    GameTools::PlayOpenTweener(dialogTrans.Get(), {}, engine::Ease::OutBack);
    // Read before Measure, whose Show already needs it for the stored offsets. The device stays
    // fixed until the next opening, so both steps write to the same entry.
    device = CurrentAudioDevice();
    Measure(CalibrationStep::Sound);
}

void CalibratePanel::RefreshPanel() {
    Show();
}

void CalibratePanel::ClosePanel() {
    // OnUpdaten must be unregistered here, or it would go on counting and taking taps after the
    // panel has closed.
    StopUpdating();
    if (engine::AudioSource* source = clickTrack.Get()) source->Stop();
    BasePanel::ClosePanel();
}

void CalibratePanel::Measure(CalibrationStep measuredStep) {
    step = measuredStep;
    measuring = true;
    // The clock restarts together with the click track below, so tap times on the clock can be
    // compared with the beats heard.
    clock = 0.0;
    taps = TapCalibration(firstBeat, beatSeconds);
    measured.reset();
    uneven = false;
    if (engine::AudioSource* source = clickTrack.Get()) {
        source->Stop();
        // The track is stopped for both steps but started only for the sound step, so the picture
        // step is judged by eye alone.
        if (step == CalibrationStep::Sound) {
            // Back to the first sample, where the click sits, so the loop begins on a beat.
            source->SetPlaySamples(0);
            source->Play();
        }
    }
    // Again and Next call Measure while updates are already running; the flag prevents a second
    // registration, which would advance the clock twice per frame.
    if (!updating) MonoUpdateManager::RegisterUpdate(CallBack::Of<&CalibratePanel::OnUpdaten>(this));
    updating = true;
    Show();
}

DeviceOffsets CalibratePanel::Offsets() const {
    return OffsetsOf(engine::Engine::Current().GetSettings(), device);
}

void CalibratePanel::OnUpdaten() {
    // Adds up real frame time, so a tap is stamped with the time of the frame that noticed it.
    clock += engine::Engine::Current().GetClock().RealFrameDelta();
    if (measuring && TappedThisFrame()) {
        taps.Tap(clock);
        if (taps.Done()) Finish();
    }
    // Checks measuring again because the tap above may just have finished the step. If 16 taps
    // were wanted, the step would end once the clock passes BeatTime(24).
    if (measuring && clock > taps.BeatTime(TapCalibration::tapsWanted + spareBeats)) Finish();
    ShowBeat();
    if (engine::Text* text = countText.Get())
        text->SetValue(std::to_string(taps.Taps()) + "/" + std::to_string(TapCalibration::tapsWanted));
}

bool CalibratePanel::TappedThisFrame() const {
    engine::Engine& engine = engine::Engine::Current();
    for (const char* key : tapKeys)
        if (engine.Keys().PressedThisFrame(key)) return true;
    // A press counts only when the topmost hit is the pad itself, so pressing a button is not a
    // tap. The null check keeps a missing pad from matching a press that hits nothing.
    const engine::PointerInput& pointer = engine.Pointer();
    return pointer.PressedThisFrame() && tapPad.Get() != nullptr &&
           pointer.HitTest(pointer.Position()) == tapPad.Get();
}

void CalibratePanel::Finish() {
    measuring = false;
    if (engine::AudioSource* source = clickTrack.Get()) source->Stop();
    // No value means the taps gave no usable offset: the stored one then stays untouched and Show
    // displays the uneven text instead of a number.
    measured = taps.OffsetMs();
    uneven = !measured;
    if (measured) Keep(*measured);
    Show();
}

void CalibratePanel::Adjust(int ms) {
    PlayClickSound();
    const DeviceOffsets kept = Offsets();
    // Starts from the stored value, whether it was measured or set by hand: 40 with the minus
    // button becomes 39.
    Keep((step == CalibrationStep::Sound ? kept.audioMs : kept.displayMs) + ms);
    Show();
}

void CalibratePanel::Keep(int ms) {
    // Reads both offsets and writes both back with one changed: with audio 40 and display 15,
    // Keep(0) in the picture step stores 40 and 0.
    DeviceOffsets offsets = Offsets();
    (step == CalibrationStep::Sound ? offsets.audioMs : offsets.displayMs) = ms;
    KeepOffsets(engine::Engine::Current().GetSettings(), device, offsets);
}

void CalibratePanel::OnHandleNextBtn() {
    PlayClickSound();
    if (step == CalibrationStep::Sound) {
        // Moving on in the middle of a measurement discards its taps, since only Finish stores a
        // measured offset.
        Measure(CalibrationStep::Picture);
        return;
    }
    UIPanelManager::Instance().ClosePanel(panelType);
}

void CalibratePanel::OnHandleCloseBtn() {
    PlayClickSound();
    UIPanelManager::Instance().ClosePanel(panelType);
}

void CalibratePanel::StopUpdating() {
    // The flag makes a repeated call harmless and lets the next Measure register again.
    if (updating) MonoUpdateManager::RemoveUpdate(CallBack::Of<&CalibratePanel::OnUpdaten>(this));
    updating = false;
}

// Rebuilds the texts from the step, the uneven flag and the stored offsets, so anything that
// changes these calls it afterwards.
void CalibratePanel::Show() {
    const ConfigData& texts = ConfigData::Instance();
    const bool sound = step == CalibrationStep::Sound;
    if (engine::Text* text = stepText.Get())
        text->SetValue(texts.GetLanguage(sound ? TextId::CalibrateSoundStep : TextId::CalibratePictureStep));
    if (engine::Text* text = offsetText.Get()) {
        const DeviceOffsets kept = Offsets();
        text->SetValue(uneven ? texts.GetLanguage(TextId::CalibrateUneven)
                              : WithMilliseconds(sound ? TextId::SoundDelay : TextId::PictureDelay,
                                                 sound ? kept.audioMs : kept.displayMs));
    }
    if (engine::Text* text = nextText.Get())
        text->SetValue(texts.GetLanguage(sound ? TextId::CalibrateNext : TextId::CalibrateDone));
    ShowBeat();
}

// Takes the flash from the same clock that stamps the taps, so what is seen and what is measured
// share one beat. With a first beat at 2.0 s and beats of 0.5 s, a clock of 3.06 is 0.06 s past a
// beat.
void CalibratePanel::ShowBeat() {
    // Time since the latest beat; before the first one nothing flashes.
    const double sinceBeat = clock < firstBeat ? flashSeconds : std::fmod(clock - firstBeat, beatSeconds);
    const bool lit = measuring && sinceBeat < flashSeconds;
    if (engine::Image* image = pulse.Get()) {
        // Largest on the beat and falling evenly to nothing: 0.06 s after it, half of
        // flashSeconds, the swell is 0.175 and the scale 1.175.
        const float swell = lit ? static_cast<float>(0.35 * (1.0 - sinceBeat / flashSeconds)) : 0.0f;
        image->OwnerTransform().SetLocalScale(glm::vec3(1.0f + swell, 1.0f + swell, 1.0f));
    }
    const bool picture = step == CalibrationStep::Picture;
    // In the sound step the blocks stay hidden, while the pulse swells in both steps.
    for (const engine::Handle<engine::SceneObject>& block : blocks)
        if (engine::SceneObject* object = block.Get()) object->SetActiveFlag(picture && lit);
}

}  // namespace lumatrek
