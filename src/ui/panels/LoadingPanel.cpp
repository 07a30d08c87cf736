/*
 * Leads the player from sign-in through the compliance check and the progress bar into the game.
 * Opening sets the store up and checks the account; a found account starts the compliance check,
 * whose callback code decides between filling the bar, going back to the login button and showing
 * a network tip. The login button runs LoginTask, which on success returns to the same account
 * check. The end of the bar closes the panel and opens what comes next. Work that can outlast the
 * panel reaches it through a weak copy of `life` or touches only object handles.
 */
#include "src/ui/panels/LoadingPanel.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/tween/ValueTween.h"
#include "sdk/store/StorePlatform.h"
#include "src/config/ConfigData.h"
#include "src/core/ShowTip.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/services/SdkTexts.h"
#include "src/ui/framework/PanelLogics.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

namespace {

// Stand-ins for a build without settings; the real values live in the settings file.
constexpr std::string_view defaultClientId = "lt4k9w2m7q3x8c5v1n";
constexpr std::string_view defaultClientToken = "Zq8R2vLm5Tx9Kc3Wb7Yh1Nd6Fp4Gs0Ja2Ue5Io8P";

constexpr float pulseScale = 1.2f;
constexpr float pulseSeconds = 1.0f;

engine::Engine& Current() {
    return engine::Engine::Current();
}

void PlayClickSound() {
    AudioManager::Instance().PlayAudio("Click_002", 1.0f, 1.0f);
}

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* alive = object.Get()) alive->SetActiveFlag(active);
}

// A component that is gone gives an empty handle, which SetActive ignores, so callers can pass the
// result straight on.
template <class T>
engine::Handle<engine::SceneObject> OwnerOf(const engine::Handle<T>& component) {
    T* alive = component.Get();
    return alive != nullptr ? engine::Handle<engine::SceneObject>(&alive->Owner())
                            : engine::Handle<engine::SceneObject>();
}

}  // namespace

// `life` shares ownership of a small cell holding this panel's address, not of the panel itself.
// Listeners, callbacks and tasks take weak copies and lock them to reach the panel, so holding one
// does not keep the panel alive.
LoadingPanel::LoadingPanel() : life(std::make_shared<LoadingPanel*>(this)) {}

void LoadingPanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    progressImage = container->Get<engine::Image>("ProgressBar");
    progressText = container->Get<engine::Text>("ProgressText");
    progressObj = container->Get<engine::SceneObject>("Progress");
    anchorObj = container->Get<engine::SceneObject>("TipAnchor");
    ageBtn = container->Get<engine::Button>("AgeBtn");
    closeBtn = container->Get<engine::Button>("CloseBtn");
    loginBtn = container->Get<engine::Button>("LoginBtn");
    const Life self = life;
    // One helper wires all three buttons: the listener keeps the weak life and a pointer to the
    // handler method, and a press that can no longer lock the life does nothing.
    const auto wire = [&self](const engine::Handle<engine::Button>& button, void (LoadingPanel::*handler)()) {
        if (engine::Button* alive = button.Get()) {
            alive->onClick.AddListener([self, handler] {
                if (const std::shared_ptr<LoadingPanel*> panel = self.lock()) ((*panel)->*handler)();
            });
        }
    };
    wire(ageBtn, &LoadingPanel::OnHandleAgeBtn);
    wire(closeBtn, &LoadingPanel::OnHandleCloseBtn);
    wire(loginBtn, &LoadingPanel::OnHandleLoginBtn);
}

void LoadingPanel::Init() {
    const engine::Handle<engine::SceneObject> button = OwnerOf(loginBtn);
    if (!button) return;
    // The login button grows to 1.2 times its size in one second and shrinks back in the next, so
    // one full pulse takes two seconds; loops = -1 repeats it without end. The setter holds a
    // handle to the button and not the panel.
    engine::TweenSettings settings;
    settings.loops = -1;
    settings.loopMode = engine::LoopMode::Yoyo;
    settings.target = &button->GetTransform();
    pulseTweener = Current().Tweens().Add(engine::MakeTweenBetween<glm::vec3>(
        [button](const glm::vec3& scale) {
            if (engine::SceneObject* alive = button.Get()) alive->GetTransform().SetLocalScale(scale);
        },
        glm::vec3(1.0f), glm::vec3(pulseScale), pulseSeconds, engine::Ease::OutQuad, std::move(settings)));
}

// The login button is put up before InitSDK, whose account check may replace it with the bar. In
// the other order this line could undo the check's result.
void LoadingPanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    SetLoginState(true);
    SetActive(anchorObj, false);
    InitSDK();
}

// The key is taken only while the note opened by the age button is up; false tells the caller that
// nothing was done with it.
bool LoadingPanel::OnBack() {
    const engine::SceneObject* note = anchorObj.Get();
    if (note == nullptr || !note->ActiveFlag()) return false;
    OnHandleCloseBtn();
    return true;
}

void LoadingPanel::RefreshPanel() {
    BasePanel::RefreshPanel();
}

// The tasks and the bar are stopped before the base class closes the panel, so they do not go on
// working on a closed screen. A panel that closes without being destroyed keeps its pulse, which
// Init starts and OnOpenPanel does not.
void LoadingPanel::ClosePanel() {
    StopTasks();
    loadingTweener.Stop(false);
    // The pulse never ends by itself; a panel that is destroyed takes it along.
    if (panelCloseType == PanelCloseType::Destroy) pulseTweener.Stop(false);
    BasePanel::ClosePanel();
    if (ADManager* adverts = ADManager::Instance()) adverts->ShowBanner(false);
}

// The login button and the bar take turns: showing one hides the other. ShowLoginButton alone
// touches just the button, so during a login neither of them shows.
void LoadingPanel::SetLoginState(bool state) {
    ShowLoginButton(state);
    SetActive(progressObj, !state);
}

void LoadingPanel::ShowLoginButton(bool shown) {
    SetActive(OwnerOf(loginBtn), shown);
}

void LoadingPanel::OnHandleAgeBtn() {
    PlayClickSound();
    SetActive(anchorObj, true);
}

void LoadingPanel::OnHandleCloseBtn() {
    PlayClickSound();
    SetActive(anchorObj, false);
}

void LoadingPanel::OnHandleLoginBtn() {
    PlayClickSound();
    // One login at a time: a second press while the store's login is up changes nothing.
    if (Current().Tasks().IsRunning(loginTask)) return;
    // Hidden while the login runs; a login that keeps failing brings it back.
    ShowLoginButton(false);
    // Run leaves the task's id in loginTask, which is what the check above asks about on the next
    // press.
    Run(loginTask, LoginTask(life));
}

// The order matters: the store is initialised first, the compliance callback is registered next
// and the account is checked last, because that check may start the compliance service, whose
// answers arrive through the callback.
void LoadingPanel::InitSDK() {
    const engine::Settings& settings = Current().GetSettings();
    sdk::store::StoreSetup setup;
    setup.clientId = settings.GetString("store.clientId", defaultClientId);
    setup.clientToken = settings.GetString("store.clientToken", defaultClientToken);
    setup.language = StoreLanguage();
    setup.texts = SdkOverlayTexts();
    setup.logging = false;
    setup.compliance.showSwitchAccount = true;
    setup.compliance.useAgeRange = true;
    sdk::store::Initialise(std::move(setup));
    const Life self = life;
    // The registration outlives this screen, so the callback looks the panel up for each code. A
    // code such as 1000 that comes once the panel is gone still signs the player out, through
    // ReactWithoutScreen.
    sdk::store::RegisterComplianceCallback([self](int code, const std::string& str) {
        if (const std::shared_ptr<LoadingPanel*> panel = self.lock()) {
            (*panel)->ComplianceCallBack(code, str);
        } else {
            ReactWithoutScreen(ReactionTo(code));
        }
    });
    CheckAccount();
}

// Called on opening and after a successful login; Run stops an earlier check that is still going,
// so two checks do not compete over the screen.
void LoadingPanel::CheckAccount() {
    Run(accountTask, CheckAccountTask(life));
}

// An answer ends in one of three ways. An account starts the compliance check; a successful answer
// without an account logs out and shows the login button, with no retry; a failed request is asked
// again after a pause, until MaxAccountChecks is reached. With a limit of 3, attempts 1 and 2
// would be followed by a pause and a third failure would bring the login button back.
engine::Task LoadingPanel::CheckAccountTask(Life self) {
    for (int attempt = 1;; ++attempt) {
        const std::shared_ptr<sdk::store::AccountRequest> request = sdk::store::CurrentAccount();
        engine::WaitUntil answered([request] { return request->IsDone(); });
        co_await answered;
        const std::shared_ptr<LoadingPanel*> alive = self.lock();
        if (!alive) co_return;
        LoadingPanel& panel = **alive;
        if (request->Succeeded() && request->Result()) {
            // Shows the bar while the compliance service decides. It does not fill yet: that waits
            // for the code that leads to StartLoading.
            panel.SetLoginState(false);
            panel.userIdentifier = request->Result()->unionId;
            sdk::store::StartCompliance(panel.userIdentifier);
            co_return;
        }
        // The service did answer, so asking again would not help; only failed requests go on to
        // the retry below.
        if (request->Succeeded()) {
            sdk::store::LogOut();
            panel.SetLoginState(true);
            co_return;
        }
        if (attempt >= MaxAccountChecks) {
            Current().GetLog().Warning("the store account cannot be checked, the login button waits: " +
                                       request->Error());
            panel.SetLoginState(true);
            co_return;
        }
        co_await engine::WaitRealSeconds{RetryPauseSeconds};
        if (self.expired()) co_return;
    }
}

// Repeats the store login until it yields an account or MaxLoginAttempts is reached. Unlike the
// account check, a successful answer without an account counts as a failed attempt here and is
// tried again.
engine::Task LoadingPanel::LoginTask(Life self) {
    for (int attempt = 1;; ++attempt) {
        const std::shared_ptr<sdk::store::AccountRequest> request =
            sdk::store::LoginWithScopes({"public_profile"});
        engine::WaitUntil answered([request] { return request->IsDone(); });
        co_await answered;
        const std::shared_ptr<LoadingPanel*> alive = self.lock();
        if (!alive) co_return;
        LoadingPanel& panel = **alive;
        if (request->Succeeded() && request->Result()) {
            panel.userIdentifier = request->Result()->unionId;
            // The login does not enter the game by itself but hands over to the account check, so
            // a fresh login and a remembered one pass the same compliance step. The check runs in
            // its own slot, so starting it does not stop this task.
            panel.CheckAccount();
            co_return;
        }
        if (attempt >= MaxLoginAttempts) {
            Current().GetLog().Warning("the store login keeps failing, the login button waits: " +
                                       request->Error());
            panel.SetLoginState(true);
            co_return;
        }
        co_await engine::WaitRealSeconds{RetryPauseSeconds};
        if (self.expired()) co_return;
    }
}

// Each slot holds the id of the last task started in it, with 0 for none, and a new task replaces
// the old one. The id stays when a task ends by itself, so a slot other than 0 does not prove that
// the task is still running; IsRunning tells that.
void LoadingPanel::Run(uint64_t& slot, engine::Task task) {
    engine::TaskScheduler& tasks = Current().Tasks();
    if (slot != 0) tasks.Stop(slot);
    slot = tasks.Start(std::move(task), panelObj);
}

void LoadingPanel::StopTasks() {
    engine::TaskScheduler& tasks = Current().Tasks();
    // Both slots go back to 0, so a later Run does not try to stop a task from before the close.
    for (uint64_t* slot : {&accountTask, &loginTask}) {
        if (*slot != 0) tasks.Stop(*slot);
        *slot = 0;
    }
}

// The single table from service codes to reactions, used with and without the screen so that both
// paths read a code alike: 1050, for example, means a logout in either. Codes not listed give None
// and are ignored.
LoadingPanel::ComplianceReaction LoadingPanel::ReactionTo(int code) {
    switch (code) {
        case 500:
            return ComplianceReaction::StartLoading;
        case 1000:
        case 1001:
        case 1050:
        case 1100:
        case 9002:
            return ComplianceReaction::LogOutAndShowLogin;
        case 1200:
            return ComplianceReaction::NetworkTip;
        default:
            return ComplianceReaction::None;
    }
}

// Only the code decides; the text that comes with it is not used.
void LoadingPanel::ComplianceCallBack(int code, const std::string& /*str*/) {
    switch (ReactionTo(code)) {
        case ComplianceReaction::StartLoading:
            StartLoading();
            break;
        case ComplianceReaction::LogOutAndShowLogin:
            // A player sent back to the login must not be led into the game by a bar already filling.
            loadingTweener.Stop(false);
            sdk::store::LogOut();
            SetLoginState(true);
            break;
        case ComplianceReaction::NetworkTip:
            ShowTip(ConfigData::Instance().GetLanguage(NetworkTip));
            break;
        case ComplianceReaction::None:
            break;
    }
}

void LoadingPanel::ReactWithoutScreen(ComplianceReaction reaction) {
    switch (reaction) {
        case ComplianceReaction::LogOutAndShowLogin:
            // The login button comes back with the next launch, which finds nobody signed in.
            sdk::store::LogOut();
            Current().GetLog().Info("the compliance service signed the player out after loading");
            break;
        case ComplianceReaction::NetworkTip:
            ShowTip(ConfigData::Instance().GetLanguage(NetworkTip));
            break;
        // With the screen gone there is no bar to fill, so a start code has nothing to do here.
        case ComplianceReaction::StartLoading:
        case ComplianceReaction::None:
            break;
    }
}

// Rounds to the nearest whole percent: a fill of 0.456 gives 45.6 and so "Loading...46%". From
// 0.995 on the label already reads 100%, slightly before the bar is full.
std::string LoadingPanel::ProgressLabel(float fill) {
    const long percent = std::lround(static_cast<double>(fill) * 100.0);
    return "Loading..." + std::to_string(percent) + "%";
}

void LoadingPanel::StartLoading() {
    SetLoginState(false);
    // A second start code while the bar is filling must not leave two tweens driving the same
    // image, so the old one is stopped and the bar begins again at zero.
    loadingTweener.Stop(false);
    engine::Image* bar = progressImage.Get();
    if (bar == nullptr) return;
    bar->SetFillAmount(0.0f);
    if (engine::Text* label = progressText.Get()) label->SetValue(ProgressLabel(0.0f));
    const engine::Handle<engine::Image> image = progressImage;
    const engine::Handle<engine::Text> text = progressText;
    engine::TweenSettings settings;
    settings.target = bar;
    // The label is worked out from the bar's own fill after each step, so the two cannot drift
    // apart. With OutQuad the fill runs ahead of the time: halfway through, it is 1 - 0.5 * 0.5 =
    // 0.75 and the label reads "Loading...75%".
    settings.afterStep = [image, text] {
        const engine::Image* filled = image.Get();
        engine::Text* label = text.Get();
        if (filled != nullptr && label != nullptr) label->SetValue(ProgressLabel(filled->FillAmount()));
    };
    const Life self = life;
    // The way into the game hangs on this tween reaching its end. If the panel is already gone,
    // nothing is opened.
    settings.whenFinished = [self] {
        if (self.expired()) return;
        LoadingLogic::GameStart() = true;
        // The panel is gone after this; only locals from here on.
        UIPanelManager& panels = UIPanelManager::Instance();
        panels.ClosePanel(PanelType::LoadingPanel);
        UserDataManager& save = UserDataManager::Instance();
        // A NewPlayer value of 1 opens the common panel and then the song list; any other value
        // goes straight to the last song, with an empty callback.
        if (save.NewPlayer() == 1) {
            panels.OpenPanel(PanelType::CommonPanel);
            panels.OpenPanel(PanelType::SongPanel);
        } else {
            GameCtrl::Instance().GameReady(save.LastSongID(), CallBack());
        }
    };
    // The setter holds only the image handle, so a step that comes after the image is gone does
    // nothing. The tween is kept in loadingTweener so that a close, a logout code or a restart can
    // stop it.
    loadingTweener = Current().Tweens().Add(engine::MakeTweenBetween<float>(
        [image](const float& fill) {
            if (engine::Image* alive = image.Get()) alive->SetFillAmount(fill);
        },
        0.0f, 1.0f, LoadingSeconds, engine::Ease::OutQuad, std::move(settings)));
}

}  // namespace lumatrek
