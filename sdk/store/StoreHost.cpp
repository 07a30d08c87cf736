/*
 * Plays the store's side of each call. A query or login hands back a shared request at once and
 * posts a notice that answers it later; OnFrame turns the player's choice into such a notice and
 * then delivers those that are due. One login can be under way at a time, held in pendingLogin,
 * pendingScopes, loginScreen and choice. Until Configure has run, queries and logins are answered
 * with a failure and compliance starts are only logged.
 */
#include "sdk/store/StoreHost.h"

#include <algorithm>
#include <cctype>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "sdk/simulation/OverlayCanvas.h"
#include "sdk/store/AccountFile.h"
#include "sdk/store/ComplianceCode.h"
#include "sdk/store/LoginOverlay.h"

namespace sdk::store {

namespace {

constexpr std::string_view overlayName = "Overlay";
constexpr size_t clientIdLength = 18;
constexpr size_t clientTokenLength = 40;

// The lambda takes unsigned char because std::isalnum is undefined for negative values, which a
// plain char may hold.
bool IsAlphanumeric(const std::string& text, size_t length) {
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Ids only need to differ between accounts; the engine's seeded generator is the game's and stays untouched.
std::string NewId(std::string_view prefix) {
    // Static, so the random device seeds it once and later ids continue the same sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char digits[] = "0123456789abcdef";
    std::string id(prefix);
    uint64_t bits = generator();
    // Sixteen digits of four bits use up the 64 random bits, lowest four first. With the prefix
    // "op" the id is 18 characters long.
    for (int i = 0; i < 16; ++i, bits >>= 4) id += digits[bits & 0xF];
    return id;
}

engine::Engine& TheEngine() {
    return engine::Engine::Current();
}

}  // namespace

// Needs a current engine. The object is found again by its name, and it is kept across scenes so
// that waiting answers and the set-up outlive a scene change.
StoreHost& StoreHost::Acquire() {
    if (StoreHost* existing = Find()) return *existing;
    engine::SceneObject& object = TheEngine().GetScene().Create(std::string(objectName));
    object.KeepAcrossScenes();
    return object.Add<StoreHost>();
}

StoreHost* StoreHost::Find() {
    if (!engine::Engine::Exists()) return nullptr;
    engine::SceneObject* object = TheEngine().GetScene().Find(objectName);
    return object != nullptr ? object->Get<StoreHost>() : nullptr;
}

void StoreHost::Configure(StoreSetup options) {
    // Stored before the trace, because Trace reads the logging flag from the set-up.
    setup = std::move(options);
    Trace("the store SDK is initialised");
}

void StoreHost::SetComplianceCallback(ComplianceCallback callback) {
    compliance = std::move(callback);
}

void StoreHost::Trace(const std::string& line) const {
    if (setup && setup->logging) TheEngine().GetLog().Info("store SDK: " + line);
}

// Only the compliance verdict depends on this; account queries and logins go ahead with a
// malformed id or token.
bool StoreHost::ClientIsValid() const {
    return setup && IsAlphanumeric(setup->clientId, clientIdLength) &&
           IsAlphanumeric(setup->clientToken, clientTokenLength);
}

Simulation StoreHost::CurrentSimulation() const {
    return Simulation::Read(TheEngine().GetSettings(), TheEngine().GetLog());
}

std::filesystem::path StoreHost::AccountFile() const {
    return AccountFilePath(TheEngine().App().PersistentDataPath());
}

// The due time is absolute, on the same real-time clock that OnFrame passes to the queue: a delay
// of 0.3 posted at 12.0 falls due at 12.3.
void StoreHost::Post(float delaySeconds, sdk::ads::NoticeQueue::Notice notice) {
    notices.Post(TheEngine().GetClock().RealTime() + delaySeconds, std::move(notice));
}

// The outer optional tells whether the answer is known, the inner one whether anybody is signed
// in. The file is therefore read on first need only, and later changes to it on disk go unnoticed.
const std::optional<Account>& StoreHost::SignedIn() {
    if (!current) {
        engine::Result<std::optional<Account>> read = ReadAccount(AccountFile());
        if (!read) {
            // Left on disk as it is: the next sign-in replaces it.
            TheEngine().GetLog().Error(read.Error());
            // Without arguments this stores a known "nobody", not an unknown state, so the failed
            // read is neither repeated nor logged again.
            current.emplace();
        } else {
            current.emplace(std::move(read).Value());
        }
    }
    return *current;
}

Account StoreHost::SignIn(std::vector<std::string> scopes) {
    Account account;
    account.openId = NewId("op");
    account.unionId = NewId("un");
    // Skips the two-letter prefix and takes four digits: the id "op3fa2..." gives the nickname
    // ending in "3fa2".
    account.nickname = "玩家" + account.openId.substr(2, 4);
    account.scopes = std::move(scopes);
    if (const engine::Result<void> written = WriteAccount(AccountFile(), account); !written) {
        // Signed in for this launch all the same; the next launch asks again.
        TheEngine().GetLog().Error("the store account cannot be remembered: " + written.Error());
    }
    current.emplace(account);
    return account;
}

std::shared_ptr<AccountRequest> StoreHost::FetchCurrentAccount() {
    ++accountQueries;
    auto request = std::make_shared<AccountRequest>();
    const Simulation simulation = CurrentSimulation();
    if (!setup) {
        // Even a refusal goes through the queue, so the caller holds the request before it is
        // answered.
        Post(0.0f, [request] { request->Fail(RequestStatus::Failed, "the store SDK is not initialised"); });
        return request;
    }
    Trace("asking for the current account");
    Post(simulation.answerDelaySeconds, [this, request] {
        // Read again at delivery: the delay comes from the settings at the time of the call, the
        // result from those in force when the answer is due.
        const Simulation now = CurrentSimulation();
        if (now.accountQueryFails) {
            request->Fail(RequestStatus::Failed, "the store cannot be reached");
            return;
        }
        // A copy, since SignIn replaces the stored account that SignedIn refers to.
        std::optional<Account> found = SignedIn();
        // This also applies after LogOut: with presetAccount on, the next query creates a new
        // account with new ids.
        if (!found && now.presetAccount) found = SignIn({"public_profile"});
        request->Succeed(std::move(found));
    });
    return request;
}

std::shared_ptr<AccountRequest> StoreHost::Login(std::vector<std::string> scopes) {
    ++logins;
    auto request = std::make_shared<AccountRequest>();
    // The first reason that applies is the one reported. A refused login leaves the one in
    // progress untouched, though it still counts in logins.
    std::string refusal;
    if (!setup) refusal = "the store SDK is not initialised";
    if (refusal.empty() && scopes.empty()) refusal = "a login needs at least one scope";
    if (refusal.empty() && pendingLogin) refusal = "a login is already in progress";
    if (!refusal.empty()) {
        Post(0.0f, [request, refusal] { request->Fail(RequestStatus::Failed, refusal); });
        return request;
    }
    Trace("logging in");
    // Also serves as the busy mark. It stays set until FinishLogin, thus through the answer delay
    // as well, and further logins are refused meanwhile.
    pendingLogin = request;
    pendingScopes = std::move(scopes);
    const Simulation simulation = CurrentSimulation();
    if (!simulation.loginOverlay) {
        // Without the screen the outcome is fixed now; with it, the outcome is read only once the
        // player has confirmed.
        Post(simulation.answerDelaySeconds,
             [this, outcome = simulation.loginOutcome] { FinishLogin(outcome); });
        return request;
    }
    // Cleared before the buttons exist, so a choice left from an earlier login cannot answer this
    // one.
    choice = Choice::Waiting;
    const LoginOverlayParts parts = BuildLoginOverlay(OverlayCanvas(), pendingScopes, setup->texts);
    loginScreen = parts.root;
    // Clicks may come between frame ticks; the answer waits for the frame hook.
    const engine::Handle<StoreHost> self(this);
    parts.confirm->onClick.AddListener([self] {
        if (StoreHost* alive = self.Get(); alive != nullptr && alive->choice == Choice::Waiting)
            alive->choice = Choice::Confirmed;
    });
    parts.cancel->onClick.AddListener([self] {
        if (StoreHost* alive = self.Get(); alive != nullptr && alive->choice == Choice::Waiting)
            alive->choice = Choice::Cancelled;
    });
    return request;
}

void StoreHost::FinishLogin(LoginOutcome outcome) {
    // Taking the request out means it is answered once; a further call finds none and returns.
    const std::shared_ptr<AccountRequest> request = std::exchange(pendingLogin, nullptr);
    if (!request) return;
    switch (outcome) {
        case LoginOutcome::Success:
            // SignIn runs first as the argument, so the account is already stored when the request
            // succeeds.
            request->Succeed(SignIn(std::move(pendingScopes)));
            break;
        case LoginOutcome::Cancelled:
            request->Fail(RequestStatus::Cancelled, "the player cancelled the login");
            break;
        case LoginOutcome::Error:
            request->Fail(RequestStatus::Failed, "the login failed");
            break;
    }
    pendingScopes.clear();
}

void StoreHost::CloseLoginScreen() {
    // The handle yields nullptr if the screen has already gone, and then there is nothing to
    // destroy.
    if (engine::SceneObject* screen = loginScreen.Get()) screen->OwnerScene().DestroyNow(*screen);
    loginScreen.Reset();
}

void StoreHost::LogOut() {
    Trace("logging out");
    // A known "nobody", so SignedIn does not read the file again even if deleting it fails. A
    // login in progress is not stopped and can still sign in afterwards.
    current.emplace();
    if (const engine::Result<void> forgotten = ForgetAccount(AccountFile()); !forgotten)
        TheEngine().GetLog().Error(forgotten.Error());
}

void StoreHost::StartCompliance(const std::string& unionId) {
    if (!setup) {
        TheEngine().GetLog().Error("the store SDK is not initialised, no compliance check for the account");
        return;
    }
    if (unionId.empty()) {
        TheEngine().GetLog().Error("the compliance service needs the account's union id");
        return;
    }
    ++complianceStarts;
    Trace("starting the compliance service");
    // The code is settled at the call, not at delivery. A malformed client id or token gives
    // NetworkError whatever the settings say.
    const int code =
        ClientIsValid() ? CurrentSimulation().complianceCode : static_cast<int>(ComplianceCode::NetworkError);
    // The verdict passes through the queue twice: this notice carries the delay, and
    // ReportCompliance then posts the one that calls back.
    Post(CurrentSimulation().answerDelaySeconds, [this, code] { ReportCompliance(code); });
}

void StoreHost::ReportCompliance(int code) {
    Post(0.0f, [this, code] {
        // Recorded on delivery and before the callback check, so Describe shows a verdict that
        // nobody received.
        lastVerdict = code;
        if (!compliance) {
            TheEngine().GetLog().Warning("a compliance verdict arrived with no callback registered: " +
                                         std::to_string(code));
            return;
        }
        // A copy: the callback may register another one.
        const ComplianceCallback callback = compliance;
        // ReportCompliance does not require a set-up, hence the fallback language.
        callback(code,
                 std::string(ComplianceMessage(code, setup ? setup->language : Language::SimplifiedChinese)));
    });
}

engine::SceneObject& StoreHost::OverlayCanvas() {
    return sdk::OverlayCanvas(*this, overlayName);
}

void StoreHost::OnFrame() {
    // Closing the screen and resetting the choice make this run once per login. It comes before
    // the delivery so that the notice it posts is already queued.
    if (pendingLogin && loginScreen.IsAlive() && choice != Choice::Waiting) {
        const Choice made = std::exchange(choice, Choice::Waiting);
        CloseLoginScreen();
        // The simulated outcome counts only after a confirmation; the cancel button always ends in
        // Cancelled.
        const LoginOutcome outcome =
            made == Choice::Confirmed ? CurrentSimulation().loginOutcome : LoginOutcome::Cancelled;
        Post(CurrentSimulation().answerDelaySeconds, [this, outcome] { FinishLogin(outcome); });
    }
    notices.DeliverDue(TheEngine().GetClock().RealTime());
}

void StoreHost::Describe(nlohmann::json& summary) const {
    summary["initialised"] = setup.has_value();
    summary["clientValid"] = ClientIsValid();
    // Does not read the account file, so it is false until a query or login has settled the
    // account, even if one is remembered on disk.
    summary["signedIn"] = current.has_value() && current->has_value();
    summary["loginShowing"] = loginScreen.IsAlive();
    summary["pendingNotices"] = notices.Pending();
    summary["accountQueries"] = accountQueries;
    summary["logins"] = logins;
    summary["complianceStarts"] = complianceStarts;
    // JSON null until the first verdict is delivered.
    summary["lastVerdict"] = lastVerdict ? nlohmann::json(*lastVerdict) : nlohmann::json();
}

}  // namespace sdk::store
