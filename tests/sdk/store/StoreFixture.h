// An engine with the store stand-in answering at once (no delay, no login screen unless a test asks), its
// data folder in a scratch folder that outlives the engine so a test can launch again, and helpers to
// initialise the SDK, wait for requests and run frame ticks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/CanvasLayout.h"
#include "sdk/store/StorePlatform.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace storetest {

inline sdk::store::StoreSetup ValidSetup() {
    sdk::store::StoreSetup setup;
    setup.clientId = "abcdefghij01234567";
    setup.clientToken = "ABCDEFGHIJabcdefghij0123456789KLMNOPQRST";
    setup.compliance.showSwitchAccount = true;
    setup.compliance.useAgeRange = true;
    return setup;
}

// One launch of the game: an engine over the shared data folder.
class Launch {
public:
    explicit Launch(const std::filesystem::path& data) {
        engine.App().SetScreen({1080, 1920});
        engine.App().SetPersistentDataPath(data);
        Set("store.answerDelaySeconds", 0.0f);
        Set("store.loginOverlay", false);
        Set("store.presetAccount", false);
    }

    void Set(const std::string& key, nlohmann::json value) {
        engine.GetSettings().Set(key, std::move(value));
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 90.0);
    }
    void TickSeconds(float seconds) { Tick(static_cast<int>(std::ceil(seconds * 90.0f)) + 1); }
    // Initialised, with a callback that writes every verdict into `verdicts`.
    void Initialise(sdk::store::StoreSetup setup = ValidSetup()) {
        sdk::store::Initialise(std::move(setup));
        sdk::store::RegisterComplianceCallback(
            [this](int code, const std::string& message) { verdicts.emplace_back(code, message); });
    }
    // Ticks until the request is answered (a bounded number of them).
    void Await(const sdk::store::AccountRequest& request) {
        for (int i = 0; i < 90 && !request.IsDone(); ++i) Tick();
        ASSERT_TRUE(request.IsDone());
    }
    [[nodiscard]] std::shared_ptr<sdk::store::AccountRequest> SignIn() {
        auto request = sdk::store::LoginWithScopes({"public_profile"});
        Await(*request);
        return request;
    }
    [[nodiscard]] std::optional<sdk::store::Account> CurrentAccount() {
        const auto request = sdk::store::CurrentAccount();
        Await(*request);
        EXPECT_TRUE(request->Succeeded()) << request->Error();
        return request->Result();
    }
    // A press and release at the centre of the object at `path`, through the real hit test.
    void Click(const std::string& path) {
        const engine::SceneObject* object = engine.GetScene().Find(path);
        ASSERT_NE(object, nullptr) << path;
        const std::optional<engine::Rect> rect =
            engine::ScreenRect(*object->Get<engine::RectTransform>(), engine.App().Screen());
        ASSERT_TRUE(rect) << path;
        engine.Pointer().Press(rect->Center());
        engine.Pointer().Release();
    }
    [[nodiscard]] sdk::store::StoreHost& Host() { return sdk::store::StoreHost::Acquire(); }

    engine::Engine engine;
    testsupport::LogCapture capture{engine.GetLog()};
    std::vector<std::pair<int, std::string>> verdicts;
};

class StoreFixture : public ::testing::Test {
protected:
    testsupport::ScratchFolder data;
};

}  // namespace storetest
