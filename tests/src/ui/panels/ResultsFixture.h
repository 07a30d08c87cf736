// The game's first scene on the built resources (the generated panel templates live only there), the
// built tables, a save of its own, and the panel framework's static state fresh around each case.
#pragma once

#include <filesystem>
#include <string>

#include "src/config/ConfigData.h"
#include "src/core/Game.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/core/TimerManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/services/AssetBundleManager.h"
#include "src/ui/framework/PanelClasses.h"
#include "src/ui/framework/PanelConfigScriptObject.h"
#include "src/ui/framework/UIPanelManager.h"
#include "support/GameFixture.h"

namespace resultstest {

class ResultsFixture : public testsupport::GameFixture {
protected:
    ResultsFixture() {
        ResetStatics();
        lumatrek::Game::InitState = false;
        const std::filesystem::path built = std::filesystem::path(LUMATREK_BUILD_DIR) / "data";
        engine.GetResources().SetRoot(built / "Resources");
        // No advert fills, so no splash covers the panels under test.
        engine.GetSettings().Set("ads.fill", false);
        std::filesystem::create_directories(engine.App().StreamingAssetsPath());
        std::filesystem::copy(built / "StreamingAssets" / "Configs",
                              engine.App().StreamingAssetsPath() / "Configs");
        EXPECT_TRUE(engine.LoadScene("Scenes/Game"));
        RestoreFrameSteps();
        Tick();
        for (int i = 0; i < 100 && !lumatrek::ConfigData::Instance().AllTablesArrived(); ++i) Tick();
        EXPECT_TRUE(lumatrek::ConfigData::Instance().AllTablesArrived());
    }
    ~ResultsFixture() override { ResetStatics(); }

    // The services register their frame steps once a process, with the dispatcher of the engine of that
    // time; this engine's dispatcher gets them again.
    static void RestoreFrameSteps() {
        using lumatrek::CallBack;
        using lumatrek::MonoUpdateManager;
        const CallBack steps[] = {
            CallBack::Of<&lumatrek::AssetBundleManager::OnUpdaten>(&lumatrek::AssetBundleManager::Instance()),
            CallBack::Of<&lumatrek::GameCtrl::OnUpdaten>(&lumatrek::GameCtrl::Instance()),
            CallBack::Of<&lumatrek::TimerManager::OnUpdaten>(&lumatrek::TimerManager::Instance())};
        for (const CallBack& step : steps) {
            MonoUpdateManager::RemoveUpdate(step);
            MonoUpdateManager::RegisterUpdate(step);
        }
    }

    static void ResetStatics() {
        lumatrek::TimerManager::Instance().Dispose();
        lumatrek::GameCtrl::Instance().GameState = lumatrek::GameState::None;
        lumatrek::UIPanelManager::Instance().Dispose();
        lumatrek::PanelConfigScriptObject::Unload();
        lumatrek::PanelClasses::RestoreDefaults();
        lumatrek::MessageManager::ClearAllMessage();
        if (lumatrek::UserDataManager::Exists()) lumatrek::UserDataManager::Instance().Dispose();
    }

    // The view of an opened panel.
    template <class T>
    T* Open(lumatrek::PanelType type) {
        lumatrek::UIPanelManager::Instance().OpenPanel(type);
        lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(type);
        return logic != nullptr ? dynamic_cast<T*>(logic->uiPanel.get()) : nullptr;
    }

    // Frame ticks of 1/90 s until `seconds` of game time have passed.
    void Run(float seconds) { Tick(static_cast<int>(seconds * 90.0f + 0.5f)); }

    [[nodiscard]] engine::SceneObject* Find(const std::string& path) { return engine.GetScene().Find(path); }
};

}  // namespace resultstest
