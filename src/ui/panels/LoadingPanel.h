// The first screen of every launch: signs the player in at the store, waits for the compliance service to
// admit them, fills the loading bar for five seconds and then leads into the song list or, for a player
// who has never finished a run, straight into a run of the last song. It also shows the age-rating notice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/loop/Task.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/config/TextIds.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class LoadingPanel final : public BasePanel {
public:
    // What the screen does with a compliance verdict.
    enum class ComplianceReaction { StartLoading, LogOutAndShowLogin, NetworkTip, None };

    static constexpr int32_t NetworkTip = TextId::NetworkProblem;
    static constexpr float LoadingSeconds = 5.0f;
    // Failed account checks and logins are tried again after a pause, a few times; then the login button
    // waits for the player, so no network means no endless requests.
    static constexpr int MaxAccountChecks = 5;
    static constexpr int MaxLoginAttempts = 3;
    static constexpr float RetryPauseSeconds = 1.0f;

    LoadingPanel();
    ~LoadingPanel() override = default;

    void OnAwaken() override;
    void Init() override;
    void OnOpenPanel() override;
    // The back key closes the age note; the loading screen itself is the top screen.
    bool OnBack() override;
    void RefreshPanel() override;
    void ClosePanel() override;

    // true: the player must log in (button up, bar hidden); false: the bar shows instead of the button.
    void SetLoginState(bool state);
    void OnHandleAgeBtn();
    void OnHandleCloseBtn();
    void OnHandleLoginBtn();
    void InitSDK();
    void CheckAccount();
    void ComplianceCallBack(int code, const std::string& str);
    void StartLoading();

    [[nodiscard]] static ComplianceReaction ReactionTo(int code);
    // The bar's label for a fill of 0..1: "Loading..." and the fill as a whole percentage.
    [[nodiscard]] static std::string ProgressLabel(float fill);

    engine::Handle<engine::Image> progressImage;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::SceneObject> progressObj;
    engine::Handle<engine::SceneObject> anchorObj;
    engine::Handle<engine::Button> ageBtn;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> loginBtn;
    engine::TweenHandle loadingTweener;
    std::string userIdentifier;

private:
    // Tasks and callbacks outlive a closed panel; they reach it through this token and stop once it is gone.
    using Life = std::weak_ptr<LoadingPanel*>;

    static engine::Task CheckAccountTask(Life self);
    static engine::Task LoginTask(Life self);
    // What a verdict still does once the screen is gone.
    static void ReactWithoutScreen(ComplianceReaction reaction);
    // Runs `task`, replacing the one in `slot`.
    void Run(uint64_t& slot, engine::Task task);
    void StopTasks();
    void ShowLoginButton(bool shown);

    engine::TweenHandle pulseTweener;
    std::shared_ptr<LoadingPanel*> life;
    uint64_t accountTask = 0;
    uint64_t loginTask = 0;
};

}  // namespace lumatrek
