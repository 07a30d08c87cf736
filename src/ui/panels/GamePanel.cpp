/*
 * Drives the screen of a run: it waits for the starting tap, shows score, stars, hearts and
 * progress as bus messages arrive, pauses with a countdown back, and hosts the skin chooser.
 * OnAwaken finds the parts and wires the input, Init builds on those parts, and OnOpenPanel resets
 * the display for a new run or a revive. The run's phase is kept in GameCtrl's GameState: handlers
 * test it, set the next phase and then call the matching GameCtrl method. Tweens reach their
 * objects through handles, because they can outlast them.
 */
#include "src/ui/panels/GamePanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/tween/ValueTween.h"
#include "src/config/ConfigData.h"
#include "src/config/TextIds.h"
#include "src/core/GameTools.h"
#include "src/gameplay/AtlasManager.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/gameplay/PlayerManager.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/EventTriggerListener.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

namespace {

constexpr const char* GameAtlas = "Game";
constexpr const char* StarFull = "Start_Star_001a";
constexpr const char* StarEmpty = "Start_Star_001b";
constexpr const char* HeartFull = "Start_Heart_001a";
constexpr const char* HeartEmpty = "Start_Heart_001b";

constexpr glm::vec2 HandStart{-150.0f, -63.0f};
constexpr float HandEndX = 250.0f;
constexpr float HandSweepSeconds = 1.0f;
// The flying star rests here while hidden and is put back here after each landing.
constexpr glm::vec2 FlyStarHome{0.0f, -780.0f};
constexpr float FlySeconds = 0.5f;
constexpr float PulseSeconds = 0.1f;
constexpr float StarPopSeconds = 0.2f;
constexpr float FlashSeconds = 0.2f;
constexpr float FlashEndAlpha = 0.5f;
// A full three hearts gives no flash.
constexpr int32_t FlashBelowBlood = 2;
// The centre of the first skin tile along the list.
constexpr float FirstItemX = 100.0f;

engine::Log& GameLog() {
    return engine::Engine::Current().GetLog();
}

void ClickSound() {
    AudioManager::Instance().PlayAudio("Click_002", 1.0f, 1.0f);
}

// Does nothing where no advert manager exists, so callers need no check of their own.
void ShowBanner(bool on) {
    if (ADManager* ads = ADManager::Instance()) ads->ShowBanner(on);
}

// The sprite from its atlas; until the atlas holds it, its name alone, so the image keeps its colour.
engine::SpriteRef SpriteOf(const char* atlas, const std::string& name) {
    return AtlasManager::Instance().LoadSprite(atlas, name).value_or(engine::SpriteRef{atlas, name});
}

template <class T>
void SetActive(const engine::Handle<T>& handle, bool on) {
    if (T* component = handle.Get()) component->Owner().SetActiveFlag(on);
}

// A plain overload, preferred over the template above for object handles: an object is switched
// itself, a component through its owner.
void SetActive(const engine::Handle<engine::SceneObject>& handle, bool on) {
    if (engine::SceneObject* object = handle.Get()) object->SetActiveFlag(on);
}

void SetText(const engine::Handle<engine::Text>& handle, std::string value) {
    if (engine::Text* text = handle.Get()) text->SetValue(std::move(value));
}

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

// Every tween of the object's scale, rotation or place is aimed at its transform.
template <class T>
void StopTweensOf(const engine::Handle<T>& handle) {
    // This finds tweens whose settings name the transform as target. The bar's fill and the
    // flash's fade name none, so those are stopped through their own tween handles.
    if (T* component = handle.Get()) Tweens().StopAllOf(&component->OwnerTransform(), false);
}

// Sets the starting scale at once, so the old size is not seen before the first step. It stops no
// earlier tween of the object; where two could overlap, as in OnHandleScore, the caller stops the
// old one first. The handle makes a step on a destroyed object do nothing.
engine::TweenHandle TweenScale(engine::SceneObject& object, float from, float to, float seconds,
                               std::function<void()> done = nullptr) {
    const engine::Handle<engine::SceneObject> target(&object);
    object.GetTransform().SetLocalScale(glm::vec3(from));
    engine::TweenSettings settings;
    settings.target = &object.GetTransform();
    settings.whenFinished = std::move(done);
    return Tweens().Add(engine::MakeTweenBetween<float>(
        [target](const float& scale) {
            if (engine::SceneObject* alive = target.Get())
                alive->GetTransform().SetLocalScale(glm::vec3(scale));
        },
        from, to, seconds, engine::Ease::OutQuad, std::move(settings)));
}

// The images below `root` (not its own), parents before children, in child order.
void CollectImages(const engine::Transform& root, std::vector<engine::Handle<engine::Image>>& images) {
    // Depth first: a child A holding B, followed by a sibling C, gives A, B, C. The star and heart
    // rows are filled by index into this list, so the child order in the scene decides which one
    // fills first.
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        const engine::Transform& child = root.ChildAt(i);
        for (engine::Image* image : child.Owner().GetAll<engine::Image>()) images.emplace_back(image);
        CollectImages(child, images);
    }
}

}  // namespace

// Picks word and colour by hits in a row: 0 is a miss with an empty second line, 1 to 10 the first
// grade, 11 to 20 the second, 21 and up the third. For hits, both strings share one colour tag.
GamePanel::Rating GamePanel::RatingFor(int32_t count) {
    const ConfigData& texts = ConfigData::Instance();
    if (count < 1) return {"<color='#FF0042'>" + texts.GetLanguage(TextId::Miss) + "</color>", ""};
    const char* colour = count <= 10 ? "#0BF552" : (count <= 20 ? "#0B7EF5" : "#EB0DF3");
    const int32_t word =
        count <= 10 ? TextId::ComboNice : (count <= 20 ? TextId::ComboGreat : TextId::ComboAwesome);
    const std::string open = std::string("<color='") + colour + "'>";
    return {open + texts.GetLanguage(word) + "</color>",
            open + texts.GetLanguage(TextId::Combo) + std::to_string(count) + "</color>"};
}

// Rounding the elapsed time down keeps each number up for a full second. With a countdown of 3
// seconds, 0.9 elapsed still shows 3 and 1.9 shows 3 - 1 = 2; the result is held at 0 if the time
// overshoots.
int32_t GamePanel::CountdownShown(float elapsed) {
    const auto whole = static_cast<int32_t>(std::floor(std::max(0.0f, elapsed)));
    return std::max(0, static_cast<int32_t>(CountdownSeconds) - whole);
}

// The timer's callbacks hold a bare `this`, so a countdown must not outlast the panel.
GamePanel::~GamePanel() {
    CancelCountdown();
}

// Gives an empty handle when the panel has no container. The code that uses the parts tests each
// handle, so a part that was not found is skipped.
template <class T>
engine::Handle<T> GamePanel::Child(const std::string& name) const {
    const PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return {};
    if constexpr (std::is_same_v<T, engine::RectTransform>) {
        // Listed as the object: its rectangle is the part the panel moves.
        const engine::SceneObject* object = container->Get<engine::SceneObject>(name);
        return object != nullptr ? object->Get<engine::RectTransform>() : nullptr;
    } else {
        return container->Get<T>(name);
    }
}

// Wraps an action that uses the panel but may be called after it is gone. The weak pointer watches
// `life` without keeping it alive; once that has expired the action is dropped before `this` is
// touched.
std::function<void()> GamePanel::WhileAlive(std::function<void()> action) const {
    return [alive = std::weak_ptr<const bool>(life), action = std::move(action)] {
        if (!alive.expired()) action();
    };
}

void GamePanel::OnAwaken() {
    if (panelContainer.Get() == nullptr) {
        GameLog().Error("the panel has no container" + NameOf(panelType));
        return;
    }
    // The strings are the names under which the scene's container lists its parts; renaming one
    // there without changing it here leaves its handle empty.
    startObj = Child<engine::SceneObject>("StartObj");
    gameAnchorObj = Child<engine::SceneObject>("GameAnchor");
    pauseAnchorObj = Child<engine::SceneObject>("PauseAnchor");
    readyObj = Child<engine::SceneObject>("ReadyObj");
    progressObj = Child<engine::SceneObject>("ProgressBG");
    songNameObj = Child<engine::SceneObject>("SongNameBG");
    maskObj = Child<engine::SceneObject>("Mask");
    equipBtn = Child<engine::Button>("EquipBtn");
    pauseBtn = Child<engine::Button>("PauseBtn");
    continueBtn = Child<engine::Button>("ContinueBtn");
    exitBtn = Child<engine::Button>("ExitBtn");
    goldBtn = Child<engine::Button>("GoldBtn");
    songNameText = Child<engine::Text>("SongName");
    levelText = Child<engine::Text>("Level");
    scoreText = Child<engine::Text>("ScoreText");
    comboText = Child<engine::Text>("ComboText");
    goldText = Child<engine::Text>("GoldText");
    perfectText = Child<engine::Text>("PerfectText");
    pauseTimeText = Child<engine::Text>("PauseTimeText");
    progressImage = Child<engine::Image>("ProgressBar");
    breakImageGroup = Child<engine::CanvasGroup>("BreakBG");
    starTrans = Child<engine::RectTransform>("Star");
    handTrans = Child<engine::RectTransform>("Hand");
    bloodTrans = Child<engine::RectTransform>("Blood");
    perfectTrans = Child<engine::RectTransform>("PerfectImage");
    flyStarTrans = Child<engine::RectTransform>("FlyStar");
    comboParticle = Child<engine::ParticleSystem>("UIEF_Bomb_001");
    wearingObj = Child<engine::SceneObject>("Wearing");
    backBtn = Child<engine::Button>("BackBtn");
    wearBtn = Child<engine::Button>("WearBtn");
    wearADBtn = Child<engine::Button>("WearADBtn");
    wearGoldBtn = Child<engine::Button>("WearGoldBtn");
    goldCostText = Child<engine::Text>("GoldCostText");
    equipListTrans = Child<engine::RectTransform>("EquipList");
    equipContent = Child<engine::RectTransform>("Content");
    // This object and the word's rectangle below are derived from parts already found, so they
    // need no container entries of their own and must come after those lookups.
    if (const engine::CanvasGroup* group = breakImageGroup.Get()) breakImageObj = &group->Owner();
    if (const engine::Text* text = perfectText.Get())
        perfectTextTrans = text->Owner().Get<engine::RectTransform>();

    // The start area listens for the press, not for a completed click, so the run begins the
    // moment the screen is touched.
    if (EventTriggerListener* listener = EventTriggerListener::Get(startObj.Get())) {
        listener->OnEventPointerDown =
            EventTriggerListener::PointerEvent::Of<&GamePanel::OnHandlePointDown>(this);
    }
    // Adds a member function as click listener, wrapped so that a click arriving after the panel's
    // end is ignored.
    const auto wire = [this](const engine::Handle<engine::Button>& handle, void (GamePanel::*handler)()) {
        if (engine::Button* button = handle.Get())
            button->onClick.AddListener(WhileAlive([this, handler] { (this->*handler)(); }));
    };
    wire(exitBtn, &GamePanel::OnHandleExitBtn);
    wire(continueBtn, &GamePanel::OnHandleContinueBtn);
    wire(pauseBtn, &GamePanel::OnHandlePauseBtn);
    wire(goldBtn, &GamePanel::OnHandleGoldBtn);
    wire(equipBtn, &GamePanel::OnHandleEquipBtn);
    wire(backBtn, &GamePanel::OnHandleBackBtn);
    wire(wearBtn, &GamePanel::OnHandleWearBtn);
    wire(wearGoldBtn, &GamePanel::OnHandleWearGoldBtn);
    wire(wearADBtn, &GamePanel::OnHandleWearADBtn);

    // The pause key shares the button's handler and so its state test: it has no effect on a run
    // that is not moving.
    AddMessageListener(BusMessages::OnHandlePauseKey,
                       MessageManager::CallBack<>::Of<&GamePanel::OnHandlePauseBtn>(this));
    AddMessageListener(BusMessages::OnHandleProgress,
                       MessageManager::CallBack<float>::Of<&GamePanel::OnHandleProgress>(this));
    AddMessageListener(BusMessages::OnHandleScore,
                       MessageManager::CallBack<int32_t, int32_t>::Of<&GamePanel::OnHandleScore>(this));
    AddMessageListener(BusMessages::OnHandleBloodMessage,
                       MessageManager::CallBack<>::Of<&GamePanel::OnHandleBloodMessage>(this));
    AddMessageListener(BusMessages::OnHandleGoldMessage,
                       MessageManager::CallBack<>::Of<&GamePanel::OnHandleGoldMessage>(this));
}

// Needs the handles from OnAwaken. The image lists are appended to without being cleared, so a
// second call would enter each star and heart twice.
void GamePanel::Init() {
    if (const engine::RectTransform* stars = starTrans.Get()) CollectImages(stars->OwnerTransform(), starArr);
    if (const engine::RectTransform* hearts = bloodTrans.Get())
        CollectImages(hearts->OwnerTransform(), bloodArr);
    // The hint hand swings between x -150 and 250, taking one second each way.
    if (engine::RectTransform* hand = handTrans.Get()) {
        hand->SetAnchoredPosition(HandStart);
        const engine::Handle<engine::RectTransform> target(hand);
        engine::TweenSettings settings;
        settings.loops = -1;
        settings.loopMode = engine::LoopMode::Yoyo;
        settings.target = &hand->OwnerTransform();
        Tweens().Add(engine::MakeTweenBetween<float>(
            [target](const float& x) {
                // Just x is animated; y is read back from the hand at each step and so stays at
                // the -63 it was given above.
                if (engine::RectTransform* alive = target.Get())
                    alive->SetAnchoredPosition({x, alive->AnchoredPosition().y});
            },
            HandStart.x, HandEndX, HandSweepSeconds, engine::Ease::Linear, std::move(settings)));
    }
    InitEquip();
}

// The steps up to the revive test serve both cases; those after it are for a new run alone.
// SetReadyState has to come before the equip button is set, since it switches that button on as
// well.
void GamePanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    if (!IsBuilt()) return;
    breakTweener.Stop(false);
    SetActive(breakImageObj, false);
    SetGameAnchor(true);
    const GameCtrl& run = GameCtrl::Instance();
    const UserDataManager& save = UserDataManager::Instance();
    SetText(goldText, std::to_string(save.TotalGold()));
    SetReadyState(true);
    SetActive(perfectTrans, false);
    SetActive(equipListTrans, false);
    // A revive carries on the same run, so score, stars, hearts and bar keep what they show, and
    // the skin chooser is not offered.
    if (run.GameState == GameState::GameRevive) {
        SetActive(equipBtn, false);
        return;
    }
    SetText(scoreText, "0");
    // A new run starts with no word or hit count left over from the last one.
    SetText(perfectText, "");
    SetText(comboText, "");
    progressTweener.Stop(false);
    if (engine::Image* bar = progressImage.Get()) bar->SetFillAmount(0.0f);
    flyTweener.Stop(false);
    SetActive(flyStarTrans, false);
    if (engine::RectTransform* fly = flyStarTrans.Get()) fly->SetAnchoredPosition(FlyStarHome);
    // Zeroed before the refresh, so the row is drawn empty and no star pops.
    starCount = 0;
    RefreshStar();
    RefreshBlood();
    // The chooser button stays hidden while the save's NewPlayer value is 0.
    SetActive(equipBtn, save.NewPlayer() != 0);
}

// Song name and level are written nowhere else in the panel, so they match the current song once
// this has run with its PlayingID set.
void GamePanel::RefreshLanguage() {
    BasePanel::RefreshLanguage();
    if (!IsBuilt()) return;
    const ConfigData& tables = ConfigData::Instance();
    const int32_t playing = GameCtrl::Instance().PlayingID();
    SetText(songNameText, tables.ShownSongName(playing));
    SetText(levelText, tables.ShownLevel(tables.GetSongLV(playing)));
}

// The countdown is cancelled so that it cannot resume the run from behind a closed panel.
void GamePanel::ClosePanel() {
    ShowBanner(false);
    CancelCountdown();
    // Before the base: a panel that is destroyed on closing is gone once the base returns.
    breakTweener.Stop(false);
    SetActive(breakImageObj, false);
    BasePanel::ClosePanel();
}

// Swaps the waiting view (`on`) for the playing view: each part belongs to one of the two. Callers
// that want the equip or pause button otherwise must set it after this call, or it is overwritten.
void GamePanel::SetReadyState(bool on) {
    SetActive(readyObj, on);
    SetActive(songNameObj, on);
    SetActive(equipBtn, on);
    SetActive(startObj, on);
    SetActive(goldBtn, on);
    SetActive(pauseBtn, !on);
    SetActive(progressObj, !on);
    SetActive(scoreText, !on);
    SetActive(perfectText, !on);
}

// The playing and paused layouts exclude each other; one call shows one and hides the other.
void GamePanel::SetGameAnchor(bool on) {
    SetActive(gameAnchorObj, on);
    SetActive(pauseAnchorObj, !on);
}

// The number and the mask take turns: pausing shows the mask, and counting down shows the number
// in its place.
void GamePanel::SetCountdown(bool on) {
    SetActive(pauseTimeText, on);
    SetActive(maskObj, !on);
}

// Clearing the pointer matters as much as cancelling: OnBack takes a set `timer` to mean that a
// countdown is under way. With no timer the call does nothing.
void GamePanel::CancelCountdown() {
    if (timer) timer->Cancel();
    timer.reset();
}

// Two phases wait for a tap: before a new run and after a revive.
bool GamePanel::RunWaitsForTap() {
    const GameState state = GameCtrl::Instance().GameState;
    return state == GameState::GameReady || state == GameState::GameRevive;
}

void GamePanel::OnHandlePointDown(const engine::PointerEventData& /*data*/) {
    // The phase leaves the waiting states further down, so a second press during the start is
    // turned away here and GameStart is not called twice.
    if (!RunWaitsForTap()) return;
    GameCtrl& run = GameCtrl::Instance();
    ShowBanner(true);
    ClickSound();
    SetReadyState(false);
    SetActive(equipListTrans, false);
    // SetReadyState has just shown the pause button; for a NewPlayer value of 0 it is hidden
    // again.
    SetActive(pauseBtn, UserDataManager::Instance().NewPlayer() != 0);
    // Set before the call, so that code run from GameStart already sees the new phase.
    run.GameState = GameState::GameStart;
    run.GameStart();
}

// Runs on a hit and on a miss alike. The old pulses are stopped first, since two tweens writing
// one scale would fight and make the text flicker.
void GamePanel::OnHandleScore(int32_t score, int32_t count) {
    StopTweensOf(perfectTrans);
    scoreTweener.Stop(false);
    if (engine::Text* text = scoreText.Get()) {
        engine::SceneObject& object = text->Owner();
        // Two steps: swell to 1.5, change the number at the peak, shrink to 1. The swell starts
        // from the present scale, so a hit that lands at 1.3 goes on from 1.3 without a jump. When
        // hits come faster than 0.1 seconds, the stopped swell's number is skipped and the newest
        // one is shown.
        scoreTweener = TweenScale(object, object.GetTransform().LocalScale().x, 1.5f, PulseSeconds,
                                  WhileAlive([this, score] {
                                      engine::Text* shown = scoreText.Get();
                                      if (shown == nullptr) return;
                                      shown->SetValue(std::to_string(score));
                                      // Stored in the same member as the swell, so the next hit
                                      // can stop either half of the pulse.
                                      scoreTweener = TweenScale(shown->Owner(), 1.5f, 1.0f, PulseSeconds);
                                  }));
    }

    const Rating rating = RatingFor(count);
    SetText(perfectText, rating.word);
    SetText(comboText, rating.line);
    StopTweensOf(perfectTextTrans);
    SetActive(perfectText, true);
    if (engine::RectTransform* word = perfectTextTrans.Get())
        TweenScale(word->Owner(), 2.0f, 1.0f, PulseSeconds);

    if (engine::RectTransform* badge = perfectTrans.Get()) {
        TweenScale(badge->Owner(), 1.5f, 1.0f, PulseSeconds);
        // The badge leans to alternate sides on successive hits: with a count of 4 it takes
        // `rotateValue`, with 5 its negative. A count of 0, a miss, hides it.
        const float tilt = count % 2 == 0 ? rotateValue : -rotateValue;
        badge->OwnerTransform().SetLocalEulerDegrees({0.0f, 0.0f, tilt});
        badge->Owner().SetActiveFlag(count > 0);
    }

    if (engine::ParticleSystem* burst = comboParticle.Get()) {
        // Cleared and stopped first, so that the burst starts over on each hit instead of adding
        // to the last one; after a miss it stays off.
        burst->Clear();
        burst->Stop();
        if (count > 0) burst->Play();
    }
}

// Moves the bar, then compares the run's star count with the one last shown, so stars are noticed
// on progress messages alone.
void GamePanel::OnHandleProgress(float progress) {
    if (engine::Image* bar = progressImage.Get()) {
        progressTweener.Stop(false);
        const engine::Handle<engine::Image> target(bar);
        // The bar moves on from its present fill. If a new value comes while it is at 0.40 on its
        // way to 0.42, it heads for the new value from 0.40 and does not jump.
        progressTweener = Tweens().Add(engine::MakeTween<float>(
            [target] {
                const engine::Image* alive = target.Get();
                return alive != nullptr ? alive->FillAmount() : 0.0f;
            },
            [target](const float& amount) {
                if (engine::Image* alive = target.Get()) alive->SetFillAmount(amount);
            },
            progress, PulseSeconds));
    }
    const int32_t reached = GameCtrl::Instance().StarCount();
    // Tests for a difference, not a rise, and takes over the new count at once. The next message
    // with the same count starts no second flight, and a jump of two stars gives one.
    if (starCount != reached) {
        starCount = reached;
        FlyStar();
    }
}

// Sends the flying star to the place of the newest earned star; the row is redrawn when it lands,
// so the star seems to arrive there.
void GamePanel::FlyStar() {
    engine::RectTransform* fly = flyStarTrans.Get();
    // With 2 stars the newest is index 1. With 0 the index is held at 0 to avoid wrapping round in
    // the unsigned type, and the next line then turns the count away.
    const size_t newest = static_cast<size_t>(std::max(0, starCount - 1));
    const engine::Image* star = starCount > 0 && newest < starArr.size() ? starArr[newest].Get() : nullptr;
    const engine::RectTransform* place = star != nullptr ? star->Rect() : nullptr;
    // With nothing to fly or nowhere to land, the row is brought up to date straight away, without
    // flight or sound.
    if (fly == nullptr || place == nullptr) {
        RefreshStar();
        return;
    }
    flyTweener.Stop(false);
    const engine::Handle<engine::RectTransform> target(fly);
    engine::TweenSettings settings;
    settings.target = &fly->OwnerTransform();
    settings.whenStarted = [target] {
        if (engine::RectTransform* alive = target.Get()) alive->Owner().SetActiveFlag(true);
    };
    // Hidden first, then sent home, so the trip back is not seen. The row is drawn after that,
    // with `starCount` as it is at landing.
    settings.whenFinished = WhileAlive([this, target] {
        if (engine::RectTransform* alive = target.Get()) {
            alive->Owner().SetActiveFlag(false);
            alive->SetAnchoredPosition(FlyStarHome);
        }
        RefreshStar();
        AudioManager::Instance().PlayAudio("coin", 1.0f, 1.0f);
    });
    // The target is the star's anchored position taken as it stands, so the flying star and the
    // row must measure their positions from the same origin.
    flyTweener = Tweens().Add(engine::MakeTween<glm::vec2>(
        [target] {
            const engine::RectTransform* alive = target.Get();
            return alive != nullptr ? alive->AnchoredPosition() : FlyStarHome;
        },
        [target](const glm::vec2& at) {
            if (engine::RectTransform* alive = target.Get()) alive->SetAnchoredPosition(at);
        },
        place->AnchoredPosition(), FlySeconds, engine::Ease::OutQuad, std::move(settings)));
}

// Fills the row from the left of the list: with a count of 2 and three images, indexes 0 and 1 are
// full and 2 is empty. Then the newest full star pops.
void GamePanel::RefreshStar() {
    for (size_t i = 0; i < starArr.size(); ++i) {
        if (engine::Image* image = starArr[i].Get())
            image->sprite = SpriteOf(GameAtlas, static_cast<int32_t>(i) < starCount ? StarFull : StarEmpty);
    }
    // No star, or more stars than images, means no pop; this also keeps the index below within the
    // list.
    if (starCount <= 0 || static_cast<size_t>(starCount) > starArr.size()) return;
    if (engine::Image* newest = starArr[static_cast<size_t>(starCount - 1)].Get())
        TweenScale(newest->Owner(), 2.0f, 1.0f, StarPopSeconds);
}

// Hearts work as the stars do, but the number is read from the run each time and nothing is kept
// here.
void GamePanel::RefreshBlood() {
    const int32_t blood = GameCtrl::Instance().BloodValue();
    for (size_t i = 0; i < bloodArr.size(); ++i) {
        if (engine::Image* image = bloodArr[i].Get())
            image->sprite = SpriteOf(GameAtlas, static_cast<int32_t>(i) < blood ? HeartFull : HeartEmpty);
    }
}

// The hearts are redrawn on each message, but the flash comes at 2 hearts or fewer; with 3 the
// method ends at the test.
void GamePanel::OnHandleBloodMessage() {
    RefreshBlood();
    if (GameCtrl::Instance().BloodValue() > FlashBelowBlood) return;
    breakTweener.Stop(false);
    engine::CanvasGroup* group = breakImageGroup.Get();
    if (group == nullptr) return;
    group->Owner().SetActiveFlag(true);
    // Each flash starts at full strength, fades to 0.5 and is then switched off outright, so it
    // ends with a cut and not at zero.
    group->alpha = 1.0f;
    const engine::Handle<engine::CanvasGroup> target(group);
    engine::TweenSettings settings;
    // Uses the handle and not the panel, so no WhileAlive is needed.
    settings.whenFinished = [target] {
        if (engine::CanvasGroup* alive = target.Get()) alive->Owner().SetActiveFlag(false);
    };
    breakTweener = Tweens().Add(engine::MakeTweenBetween<float>(
        [target](const float& alpha) {
            if (engine::CanvasGroup* alive = target.Get()) alive->alpha = alpha;
        },
        1.0f, FlashEndAlpha, FlashSeconds, engine::Ease::OutQuad, std::move(settings)));
}

void GamePanel::OnHandleGoldMessage() {
    SetText(goldText, std::to_string(UserDataManager::Instance().TotalGold()));
}

// The chooser is tested first: it lies over the waiting phase, where back would otherwise leave
// the run. The key is reported as handled in each case, even when nothing happens.
bool GamePanel::OnBack() {
    if (const engine::RectTransform* chooser = equipListTrans.Get();
        chooser != nullptr && chooser->Owner().ActiveFlag()) {
        OnHandleBackBtn();
        return true;
    }
    switch (GameCtrl::Instance().GameState) {
        case GameState::GameRunning:
        case GameState::GameDiamond:
            OnHandlePauseBtn();
            break;
        case GameState::GamePause:
            // While the countdown runs, back does nothing; otherwise each press would start the
            // count again from the top.
            if (!timer) OnHandleContinueBtn();
            break;
        case GameState::GameReady:
            ClickSound();
            GameCtrl::Instance().LeaveReady();
            break;
        case GameState::GameRevive:
            OnHandleExitBtn();
            break;
        default:
            // Between phases (starting, dying, ending) the screen is on its way elsewhere.
            break;
    }
    return true;
}

// Passes empty event data, which the handler does not read. Its phase test makes confirm harmless
// during play.
bool GamePanel::OnConfirm() {
    OnHandlePointDown({});
    return true;
}

void GamePanel::OnHandlePauseBtn() {
    ClickSound();
    GameCtrl& run = GameCtrl::Instance();
    // A run that is not moving (dead, over, already paused) is not paused over its own state.
    if (run.GameState != GameState::GameRunning && run.GameState != GameState::GameDiamond) return;
    ShowBanner(true);
    // Shows the paused layout and puts the mask back in place of a number left by an earlier
    // countdown.
    SetGameAnchor(false);
    SetCountdown(false);
    run.GameState = GameState::GamePause;
    run.GamePause();
}

// A second press during the countdown starts it over: the old timer is cancelled before the new
// one is registered, so the run is resumed once, not twice.
void GamePanel::OnHandleContinueBtn() {
    ClickSound();
    if (GameCtrl::Instance().GameState != GameState::GamePause) return;
    SetCountdown(true);
    CancelCountdown();
    // Written at once, so the number of an earlier countdown is not seen before the timer's first
    // report.
    SetText(pauseTimeText, std::to_string(CountdownShown(0.0f)));
    timer = Timer::Register(CountdownSeconds, CallBack::Of<&GamePanel::OnHandleDone>(this),
                            FloatCallBack([this](float elapsed) {
                                SetText(pauseTimeText, std::to_string(CountdownShown(elapsed)));
                            }));
}

// The timer is dropped first, so OnBack no longer sees a countdown. The playing layout returns
// even if the run is no longer paused; the resume itself depends on the phase.
void GamePanel::OnHandleDone() {
    timer.reset();
    GameCtrl& run = GameCtrl::Instance();
    SetGameAnchor(true);
    // The run may have been resumed or ended some other way meanwhile.
    if (run.GameState != GameState::GamePause) return;
    run.GameState = GameState::GameResume;
    run.GameResume();
}

// Serves the exit button and also the back key during a revive, and ends the run without testing
// the phase.
void GamePanel::OnHandleExitBtn() {
    ClickSound();
    ShowBanner(false);
    // Else the countdown would resume a run that is over.
    CancelCountdown();
    GameCtrl& run = GameCtrl::Instance();
    run.GameState = GameState::GameEnd;
    run.GameEnd();
}

void GamePanel::OnHandleGoldBtn() {
    ClickSound();
    UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
}

// Makes a fixed set of InitNum tiles, which are bound again to other skins as the list moves. The
// skin table must be read first, because its size is passed to the scroll view as the length of
// the list.
void GamePanel::InitEquip() {
    playerArr = ConfigData::Instance().PlayerDataArr();
    engine::RectTransform* content = equipContent.Get();
    if (content == nullptr) return;
    for (int32_t i = 0; i < InitNum; ++i) {
        engine::SceneObject* tile = GameTools::ResourceLoadRect(ItemPath, &content->OwnerTransform());
        // A tile that cannot be loaded ends the setup here, before the scroll view is made.
        if (tile == nullptr) return;
        tile->SetName(std::to_string(i));
        // Tile i is centred at i times ItemWidth plus 100, so the first is at 100 and the third at
        // twice the width plus 100.
        if (engine::RectTransform* rect = tile->Get<engine::RectTransform>())
            rect->SetAnchoredPosition({ItemWidth * static_cast<float>(i) + FirstItemX, 0.0f});
    }
    scrollView = std::make_unique<ScrollView>(
        equipListTrans.Get(), content, ItemWidth, InitNum, static_cast<int32_t>(playerArr.size()),
        ScrollType::LeftToRight, ScrollView::MoveCallBack::Of<&GamePanel::OnHandleItemMove>(this));
}

// `index` is the first skin in view, and the k-th tile shows entry index + k: with index 4, the
// third tile (k = 2) gets entry 6. A negative index counts as 0.
void GamePanel::OnHandleItemMove(engine::RectTransform* content, int32_t index) {
    if (content == nullptr) return;
    engine::Transform& tiles = content->OwnerTransform();
    const size_t slots = std::min(static_cast<size_t>(InitNum), tiles.ChildCount());
    // Keeps the items already made and adds empty places when there are more tiles; those are
    // filled in the loop the first time they have a skin to show.
    itemArr.resize(slots);
    for (size_t k = 0; k < slots; ++k) {
        engine::SceneObject& tile = tiles.ChildAt(k).Owner();
        const size_t entry = static_cast<size_t>(std::max(0, index)) + k;
        // A table shorter than the list leaves its last tiles empty.
        tile.SetActiveFlag(entry < playerArr.size());
        if (entry >= playerArr.size()) continue;
        engine::RectTransform* rect = tile.Get<engine::RectTransform>();
        const IntCallBack click = IntCallBack::Of<&GamePanel::OnHandleItemClick>(this);
        // An existing item is bound to whichever object is now the k-th child, and that need not
        // be the tile it had before.
        if (itemArr[k]) {
            itemArr[k]->RefreshItem(rect, playerArr[entry], click);
        } else {
            itemArr[k] = std::make_unique<EquipItem>(rect, playerArr[entry], click);
        }
        // The tiles move around as the list scrolls: the selection mark follows the skin, not the tile.
        itemArr[k]->SetItemScale(selectItemID);
    }
}

void GamePanel::SetEquipListState(bool on) {
    SetActive(readyObj, !on);
    SetActive(equipBtn, !on);
    SetActive(equipListTrans, on);
}

// Renews the worn and lock marks from the save; icons and clicks stay as bound.
void GamePanel::RefreshItems() {
    for (const std::unique_ptr<EquipItem>& item : itemArr) {
        if (item) item->RefreshItem();
    }
}

// Opens with the worn skin selected, so that the buttons below the list match it from the start.
void GamePanel::OnHandleEquipBtn() {
    ClickSound();
    SetEquipListState(true);
    OnHandleItemClick(UserDataManager::Instance().PlayerID());
}

void GamePanel::OnHandleBackBtn() {
    ClickSound();
    SetEquipListState(false);
}

// Selects a skin without wearing it: the model is loaded and its tile grows, even when it is
// locked. The save's worn id changes in Wear alone. An unknown id is logged and leaves the old
// selection standing.
void GamePanel::OnHandleItemClick(int32_t id) {
    const PlayerConfigure* record = ConfigData::Instance().GetPlayerConfigureByID(id);
    if (record == nullptr) {
        GameLog().Error("the player is not exist" + std::to_string(id));
        return;
    }
    PlayerManager::Instance().LoadPlayerByID(id);
    // Remembered for the three wear buttons and for tiles that scroll into view later.
    selectItemID = id;
    for (const std::unique_ptr<EquipItem>& item : itemArr) {
        if (item) item->SetItemScale(id);
    }
    const UserDataManager& save = UserDataManager::Instance();
    const bool worn = id == save.PlayerID();
    SetActive(wearingObj, worn);
    // Locked means not worn, not owned and a lock type other than 0. Type 1 offers the gold
    // button, type 2 the advert button; a skin that is free or owned falls through to the plain
    // wear button.
    if (!worn && !save.IsExistPlayer(id) && record->lockType != 0) {
        SetActive(wearBtn, false);
        // Kept for OnHandleWearGoldBtn, so the price charged is the one on show.
        itemGold = record->gold;
        SetText(goldCostText, std::to_string(itemGold));
        SetActive(wearADBtn, record->lockType == 2);
        SetActive(wearGoldBtn, record->lockType == 1);
        return;
    }
    SetActive(wearADBtn, false);
    SetActive(wearGoldBtn, false);
    // The worn skin has no button at all, just the wearing mark set above.
    SetActive(wearBtn, !worn);
}

// The save is written first, because both calls after it read the worn id from there: one moves
// the mark between tiles, the other swaps the wear button for the wearing mark.
void GamePanel::Wear(int32_t id) {
    UserDataManager::Instance().UpdatePlayerID(id);
    RefreshItems();
    OnHandleItemClick(id);
}

void GamePanel::OnHandleWearBtn() {
    ClickSound();
    const PlayerConfigure* record = ConfigData::Instance().GetPlayerConfigureByID(selectItemID);
    // Only a skin the player may wear is equipped for nothing.
    if (record == nullptr ||
        (record->lockType != 0 && !UserDataManager::Instance().IsExistPlayer(selectItemID))) {
        GameLog().Error("the player is not usable" + std::to_string(selectItemID));
        return;
    }
    Wear(selectItemID);
}

void GamePanel::OnHandleWearGoldBtn() {
    ClickSound();
    UserDataManager& save = UserDataManager::Instance();
    // An owned skin is never paid for twice.
    if (selectItemID < 0 || save.IsExistPlayer(selectItemID)) return;
    // Gold equal to the price is enough: 500 buys a skin for 500 and leaves 0.
    if (save.TotalGold() < itemGold) {
        UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
        return;
    }
    // Ownership is recorded before Wear, so that its refresh finds the skin owned and takes the
    // lock off the tile.
    save.UpdateGold(-itemGold);
    save.AddPlayer(selectItemID);
    Wear(selectItemID);
}

void GamePanel::OnHandleWearADBtn() {
    ClickSound();
    ADManager* ads = ADManager::Instance();
    if (ads == nullptr) {
        GameLog().Error("the advert manager is not exist" + std::to_string(selectItemID));
        return;
    }
    // The reward is for the skin asked for, whatever is selected when the video ends.
    const int32_t id = selectItemID;
    // The answer comes after the video, when the panel may be gone; the wrapper keeps `this` from
    // being used then.
    ads->ShowRewardVideo(CallBack(WhileAlive([this, id] {
        UserDataManager::Instance().AddPlayer(id);
        Wear(id);
    })));
}

}  // namespace lumatrek
