// The game's first scene with the panel framework's static state fresh, and a view class that records
// which of its hooks ran.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/core/Game.h"
#include "src/ui/framework/PanelClasses.h"
#include "src/ui/framework/PanelConfigScriptObject.h"
#include "src/ui/framework/UIPanelManager.h"
#include "support/GameFixture.h"

namespace testsupport {

struct PanelCalls {
    std::vector<std::string> hooks;
    [[nodiscard]] int Count(const std::string& hook) const {
        int count = 0;
        for (const std::string& each : hooks) count += each == hook;
        return count;
    }
};

class RecordingPanel : public lumatrek::BasePanel {
public:
    explicit RecordingPanel(std::shared_ptr<PanelCalls> calls) : calls(std::move(calls)) {}
    void OnAwaken() override {
        calls->hooks.push_back("OnAwaken");
        AddMessageListener<std::string>(
            "OnHandleTipMessage", [calls = calls](const std::string& text) { calls->hooks.push_back(text); });
    }
    void Init() override { calls->hooks.push_back("Init"); }
    void OnOpenPanel() override {
        calls->hooks.push_back("OnOpenPanel");
        BasePanel::OnOpenPanel();
    }
    void RefreshPanel() override { calls->hooks.push_back("RefreshPanel"); }
    void ClosePanel() override {
        calls->hooks.push_back("ClosePanel");
        BasePanel::ClosePanel();
    }

private:
    std::shared_ptr<PanelCalls> calls;
};

class PanelFixture : public GameFixture {
protected:
    PanelFixture() {
        // The first scene's ad manager finds no advert, so no splash covers the panels under test.
        engine.GetSettings().Set("ads.fill", false);
        // Start-up asks for the tables; without them each failed request would open the tip panel.
        const std::filesystem::path tables =
            std::filesystem::path(LUMATREK_BUILD_DIR) / "data/StreamingAssets/Configs";
        std::filesystem::create_directories(engine.App().StreamingAssetsPath());
        std::filesystem::copy(tables, engine.App().StreamingAssetsPath() / "Configs");
        EXPECT_TRUE(engine.LoadScene("Scenes/Game"));
        Tick();
    }
    // Views of `type` record into the returned calls.
    std::shared_ptr<PanelCalls> Record(lumatrek::PanelType type) {
        auto calls = std::make_shared<PanelCalls>();
        lumatrek::PanelClasses::RegisterPanel(type,
                                              [calls] { return std::make_shared<RecordingPanel>(calls); });
        return calls;
    }

    [[nodiscard]] engine::SceneObject* Find(const std::string& path) { return engine.GetScene().Find(path); }
};

}  // namespace testsupport
