#include "sdk/store/StoreHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "StoreFixture.h"
#include "engine/ui/Text.h"
#include "sdk/store/AccountFile.h"
#include "sdk/store/ComplianceCode.h"

namespace {

using storetest::Launch;
using storetest::StoreFixture;

class StoreHostTest : public StoreFixture {};

TEST_F(StoreHostTest, EveryAnswerArrivesInALaterFrameTickNeverInsideTheCall) {
    Launch launch(data.Path());
    launch.Initialise();
    launch.Set("store.answerDelaySeconds", 0.5f);
    const std::shared_ptr<sdk::store::AccountRequest> calls[] = {
        sdk::store::CurrentAccount(), sdk::store::LoginWithScopes({"public_profile"})};
    sdk::store::StartCompliance("un0123");
    for (const auto& request : calls) EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(launch.verdicts.empty());
    launch.TickSeconds(0.4f);
    for (const auto& request : calls) EXPECT_FALSE(request->IsDone()) << "the delay is in real seconds";
    launch.TickSeconds(0.2f);
    for (const auto& request : calls) EXPECT_TRUE(request->IsDone());
    ASSERT_EQ(launch.verdicts.size(), 1u);
    EXPECT_EQ(launch.verdicts[0], std::make_pair(500, std::string("登录成功")));
}

TEST_F(StoreHostTest, TheSignedInAccountIsRememberedAcrossLaunchesUntilLoggedOut) {
    std::string unionId;
    {
        Launch first(data.Path());
        first.Initialise();
        EXPECT_EQ(first.CurrentAccount(), std::nullopt) << "a fresh data folder has nobody signed in";
        const auto login = first.SignIn();
        ASSERT_TRUE(login->Succeeded()) << login->Error();
        unionId = login->Result()->unionId;
        EXPECT_FALSE(unionId.empty());
        EXPECT_EQ(login->Result()->scopes, std::vector<std::string>{"public_profile"});
        EXPECT_EQ(first.CurrentAccount(), login->Result());
    }
    {
        Launch second(data.Path());
        second.Initialise();
        const std::optional<sdk::store::Account> remembered = second.CurrentAccount();
        ASSERT_TRUE(remembered);
        EXPECT_EQ(remembered->unionId, unionId);
        sdk::store::LogOut();
        EXPECT_EQ(second.CurrentAccount(), std::nullopt);
    }
    Launch third(data.Path());
    third.Initialise();
    EXPECT_EQ(third.CurrentAccount(), std::nullopt) << "logging out is remembered too";
    EXPECT_TRUE(third.capture.errors.empty());
}

TEST_F(StoreHostTest, ADamagedRememberedAccountIsReportedKeptAndReplacedByTheNextLogin) {
    const std::filesystem::path file = sdk::store::AccountFilePath(data.Path());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"openId": "op1", "unionId": 7})";
    Launch launch(data.Path());
    launch.Initialise();
    EXPECT_EQ(launch.CurrentAccount(), std::nullopt);
    ASSERT_EQ(launch.capture.errors.size(), 1u);
    EXPECT_NE(launch.capture.errors[0].find("the remembered store account is not an account"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(file)) << "nothing stored is thrown away";
    const auto login = launch.SignIn();
    ASSERT_TRUE(login->Succeeded());
    const auto reread = sdk::store::ReadAccount(file);
    ASSERT_TRUE(reread) << reread.Error();
    EXPECT_EQ(reread.Value(), login->Result());
}

TEST_F(StoreHostTest, TheSimulationDecidesTheCurrentAccountAndHowALoginEnds) {
    const struct {
        const char* name;
        std::function<void(Launch&)> set;
        bool login;
        sdk::store::RequestStatus status;
        bool account;
    } cases[] = {
        {"nobody signed in", [](Launch&) {}, false, sdk::store::RequestStatus::Succeeded, false},
        {"the device's store app is signed in", [](Launch& l) { l.Set("store.presetAccount", true); }, false,
         sdk::store::RequestStatus::Succeeded, true},
        {"the store cannot be reached", [](Launch& l) { l.Set("store.accountQueryFails", true); }, false,
         sdk::store::RequestStatus::Failed, false},
        {"login succeeds", [](Launch&) {}, true, sdk::store::RequestStatus::Succeeded, true},
        {"login cancelled", [](Launch& l) { l.Set("store.loginOutcome", "cancelled"); }, true,
         sdk::store::RequestStatus::Cancelled, false},
        {"login fails", [](Launch& l) { l.Set("store.loginOutcome", "error"); }, true,
         sdk::store::RequestStatus::Failed, false},
    };
    for (const auto& each : cases) {
        const testsupport::ScratchFolder folder;
        Launch launch(folder.Path());
        launch.Initialise();
        each.set(launch);
        const auto request =
            each.login ? sdk::store::LoginWithScopes({"public_profile"}) : sdk::store::CurrentAccount();
        launch.Await(*request);
        EXPECT_EQ(request->Status(), each.status) << each.name;
        EXPECT_EQ(request->Result().has_value(), each.account) << each.name;
        EXPECT_EQ(request->Error().empty(), each.status == sdk::store::RequestStatus::Succeeded) << each.name;
        EXPECT_EQ(std::filesystem::exists(sdk::store::AccountFilePath(folder.Path())), each.account)
            << each.name << ": only a signed-in account is remembered";
    }
}

TEST_F(StoreHostTest, TheLoginScreenWaitsForThePlayerAndAnswersAfterTheTap) {
    const struct {
        const char* button;
        sdk::store::RequestStatus status;
    } cases[] = {{"ConfirmBtn", sdk::store::RequestStatus::Succeeded},
                 {"CancelBtn", sdk::store::RequestStatus::Cancelled}};
    for (const auto& each : cases) {
        const testsupport::ScratchFolder folder;
        Launch launch(folder.Path());
        launch.Initialise();
        launch.Set("store.loginOverlay", true);
        const auto request = sdk::store::LoginWithScopes({"public_profile"});
        const auto second = sdk::store::LoginWithScopes({"public_profile"});
        launch.Tick(30);
        EXPECT_FALSE(request->IsDone()) << "waiting for the player";
        ASSERT_NE(launch.Host().LoginScreen(), nullptr);
        EXPECT_EQ(second->Status(), sdk::store::RequestStatus::Failed);
        EXPECT_EQ(second->Error(), "a login is already in progress");
        launch.Click("StoreSdk/Overlay/Login/Dialog/" + std::string(each.button));
        EXPECT_FALSE(request->IsDone()) << "never inside the click";
        launch.Tick();
        EXPECT_EQ(launch.Host().LoginScreen(), nullptr);
        launch.Await(*request);
        EXPECT_EQ(request->Status(), each.status) << each.button;
    }
}

TEST_F(StoreHostTest, TheLoginScreenShowsTheGamesTextsAndTheVerdictsSpeakTheStoresLanguage) {
    Launch launch(data.Path());
    sdk::store::StoreSetup setup = storetest::ValidSetup();
    setup.language = sdk::store::Language::English;
    setup.texts = [](sdk::OverlayText text) {
        return text == sdk::OverlayText::LoginTitle ? std::string("Store sign-in") : std::string();
    };
    launch.Initialise(std::move(setup));
    launch.Set("store.loginOverlay", true);
    const auto request = sdk::store::LoginWithScopes({"public_profile"});
    launch.Tick();
    const auto textOf = [&launch](const std::string& path) {
        const engine::SceneObject* object =
            launch.engine.GetScene().Find("StoreSdk/Overlay/Login/Dialog/" + path);
        return object != nullptr ? object->Get<engine::Text>()->Value() : std::string("(missing)");
    };
    EXPECT_EQ(textOf("Title"), "Store sign-in");
    EXPECT_EQ(textOf("CancelBtn/Text"), "取消") << "a text the game leaves empty is the SDK's own";
    launch.Click("StoreSdk/Overlay/Login/Dialog/CancelBtn");
    launch.Await(*request);
    sdk::store::StartCompliance("un0123");
    launch.Tick(2);
    ASSERT_EQ(launch.verdicts.size(), 1u);
    EXPECT_EQ(launch.verdicts[0], std::make_pair(500, std::string("Signed in")));
}

TEST_F(StoreHostTest, TheComplianceVerdictComesFromTheSettingsOrFromAnInvalidClient) {
    for (const int code : {500, 1000, 1001, 1030, 1050, 1100, 1200, 9002, 4242}) {
        const testsupport::ScratchFolder folder;
        Launch launch(folder.Path());
        launch.Initialise();
        launch.Set("store.complianceCode", code);
        sdk::store::StartCompliance("un0123");
        launch.Tick(2);
        ASSERT_EQ(launch.verdicts.size(), 1u) << code;
        EXPECT_EQ(launch.verdicts[0].first, code);
        EXPECT_EQ(launch.verdicts[0].second, sdk::store::ComplianceMessage(code));
    }
    const struct {
        const char* name;
        std::function<void(sdk::store::StoreSetup&)> change;
    } invalid[] = {
        {"short identifier", [](auto& s) { s.clientId = "abc"; }},
        {"token with a space", [](auto& s) { s.clientToken[3] = ' '; }},
        {"empty token", [](auto& s) { s.clientToken.clear(); }},
    };
    for (const auto& each : invalid) {
        const testsupport::ScratchFolder folder;
        Launch launch(folder.Path());
        launch.Initialise();
        sdk::store::StoreSetup setup = storetest::ValidSetup();
        each.change(setup);
        sdk::store::Initialise(setup);
        sdk::store::StartCompliance("un0123");
        launch.Tick(2);
        ASSERT_EQ(launch.verdicts.size(), 1u) << each.name;
        EXPECT_EQ(launch.verdicts[0].first, 1200) << each.name;
    }
}

TEST_F(StoreHostTest, CallsBeforeInitialisingFailClearly) {
    Launch launch(data.Path());
    sdk::store::RegisterComplianceCallback(
        [&launch](int code, const std::string& message) { launch.verdicts.emplace_back(code, message); });
    const auto account = sdk::store::CurrentAccount();
    const auto login = sdk::store::LoginWithScopes({"public_profile"});
    sdk::store::StartCompliance("un0123");
    launch.Tick(2);
    for (const auto& request : {account, login}) {
        EXPECT_EQ(request->Status(), sdk::store::RequestStatus::Failed);
        EXPECT_EQ(request->Error(), "the store SDK is not initialised");
    }
    EXPECT_TRUE(launch.verdicts.empty());
    EXPECT_EQ(
        launch.capture.errors,
        std::vector<std::string>{"the store SDK is not initialised, no compliance check for the account"});
}

TEST_F(StoreHostTest, ALaterVerdictReachesTheCallbackRegisteredLast) {
    Launch launch(data.Path());
    launch.Initialise();
    std::vector<int> replaced;
    sdk::store::RegisterComplianceCallback(
        [&replaced](int code, const std::string&) { replaced.push_back(code); });
    launch.Host().ReportCompliance(1050);
    EXPECT_TRUE(replaced.empty());
    launch.Tick();
    EXPECT_EQ(replaced, std::vector<int>{1050});
    EXPECT_TRUE(launch.verdicts.empty()) << "one callback at a time";
}

}  // namespace
