// The store stand-in's state in the running engine: a component on a top-level object kept across scenes,
// which holds the set-up, the compliance callback, the signed-in account (remembered in the data folder)
// and the waiting answers, and delivers them in its frame hook. Its child "Overlay" is the canvas the
// login screen draws on, above every other canvas.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "sdk/ads/NoticeQueue.h"
#include "sdk/store/Account.h"
#include "sdk/store/AccountRequest.h"
#include "sdk/store/Simulation.h"
#include "sdk/store/StoreSetup.h"

namespace sdk::store {

// Called with a verdict code and its message text, inside a frame tick.
using ComplianceCallback = std::function<void(int code, const std::string& message)>;

class StoreHost final : public engine::Component {
public:
    StoreHost() : Component(engine::FrameHook::Frame) {}
    static constexpr std::string_view typeName = "StoreHost";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    static constexpr std::string_view objectName = "StoreSdk";

    // The host of the current engine's scene, made on first use.
    [[nodiscard]] static StoreHost& Acquire();
    // nullptr until something has used the SDK in this engine.
    [[nodiscard]] static StoreHost* Find();

    void Configure(StoreSetup options);
    [[nodiscard]] bool IsInitialised() const { return setup.has_value(); }
    // Replaces any earlier callback; it stays for as long as the engine runs.
    void SetComplianceCallback(ComplianceCallback callback);

    // Every answer arrives in a later frame tick, never inside the call.
    [[nodiscard]] std::shared_ptr<AccountRequest> FetchCurrentAccount();
    [[nodiscard]] std::shared_ptr<AccountRequest> Login(std::vector<std::string> scopes);
    void LogOut();
    // The verdict reaches the compliance callback.
    void StartCompliance(const std::string& unionId);
    // A later verdict of the service (the play-time rules act while the game runs), delivered as any other.
    void ReportCompliance(int code);

    [[nodiscard]] Simulation CurrentSimulation() const;
    [[nodiscard]] std::filesystem::path AccountFile() const;
    // The login screen while it waits for the player, else nullptr.
    [[nodiscard]] engine::SceneObject* LoginScreen() const { return loginScreen.Get(); }
    [[nodiscard]] size_t PendingNotices() const { return notices.Pending(); }

    void Describe(nlohmann::json& summary) const override;

protected:
    void OnFrame() override;

private:
    enum class Choice { Waiting, Confirmed, Cancelled };

    void Post(float delaySeconds, sdk::ads::NoticeQueue::Notice notice);
    // Logged only when the game asked for the SDK's own log lines.
    void Trace(const std::string& line) const;
    [[nodiscard]] bool ClientIsValid() const;
    [[nodiscard]] const std::optional<Account>& SignedIn();
    // A new account for `scopes`, signed in and remembered.
    Account SignIn(std::vector<std::string> scopes);
    // Answers the waiting login as the simulation says a confirmed login ends.
    void FinishLogin(LoginOutcome outcome);
    void CloseLoginScreen();
    [[nodiscard]] engine::SceneObject& OverlayCanvas();

    std::optional<StoreSetup> setup;
    ComplianceCallback compliance;
    sdk::ads::NoticeQueue notices;
    std::optional<std::optional<Account>> current;
    std::shared_ptr<AccountRequest> pendingLogin;
    std::vector<std::string> pendingScopes;
    engine::Handle<engine::SceneObject> loginScreen;
    Choice choice = Choice::Waiting;
    size_t accountQueries = 0;
    size_t logins = 0;
    size_t complianceStarts = 0;
    std::optional<int> lastVerdict;
};

}  // namespace sdk::store
