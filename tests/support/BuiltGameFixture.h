// The game's first scene on the built resources (the generated panel templates live only there), with the
// built tables, a save of its own, no advert fill (so no splash covers the screens under test), pages only
// logged, and the services' process-wide state fresh around each case.
#pragma once

#include <filesystem>
#include <string>

#include "src/config/ConfigData.h"
#include "src/config/ConfigManager.h"
#include "src/core/Game.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/core/TimerManager.h"
#include "src/gameplay/EffectManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/gameplay/GamePoolManager.h"
#include "src/gameplay/PlayerManager.h"
#include "src/save/LocalTimestamp.h"
#include "src/save/UserDataManager.h"
#include "src/services/AddedSongs.h"
#include "src/services/AssetBundleManager.h"
#include "src/ui/framework/PanelClasses.h"
#include "src/ui/framework/PanelConfigScriptObject.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/CommonPanel.h"
#include "support/GameFixture.h"

namespace testsupport {

class BuiltGameFixture : public GameFixture {
protected:
    BuiltGameFixture() {
        ResetStatics();
        lumatrek::Game::InitState = false;
        const std::filesystem::path built = std::filesystem::path(LUMATREK_BUILD_DIR) / "data";
        engine.GetResources().SetRoot(built / "Resources");
        engine.GetSettings().Set("ads.fill", false);
        engine.GetSettings().Set("pages.openInBrowser", false);
        std::filesystem::create_directories(engine.App().StreamingAssetsPath());
        std::filesystem::copy(built / "StreamingAssets" / "Configs",
                              engine.App().StreamingAssetsPath() / "Configs");
        EXPECT_TRUE(engine.LoadScene("Scenes/Game"));
        RestoreFrameSteps();
        // The table service outlives the cases: asked again, this case reads the built tables and not what
        // an earlier case left behind (tables left half-read would never arrive for the next case).
        lumatrek::ConfigData::Instance().RequestTables();
        Tick();
        for (int i = 0; i < 100 && !lumatrek::ConfigData::Instance().AllTablesArrived(); ++i) Tick();
        EXPECT_TRUE(lumatrek::ConfigData::Instance().AllTablesArrived());
    }
    ~BuiltGameFixture() override { ResetStatics(); }

    // The services register their frame steps once a process, with the dispatcher of that time's engine;
    // this engine's dispatcher gets them again.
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
        lumatrek::SetClockOffset(0);
        lumatrek::ConfigManager::Instance().Dispose();
        lumatrek::TimerManager::Instance().Dispose();
        lumatrek::GameCtrl::Instance().GameState = lumatrek::GameState::None;
        lumatrek::UIPanelManager::Instance().Dispose();
        lumatrek::PanelConfigScriptObject::Unload();
        lumatrek::PanelClasses::RestoreDefaults();
        lumatrek::MessageManager::ClearAllMessage();
        lumatrek::CommonPanel::PlayerShowState = false;
        lumatrek::PlayerManager::Instance().DisposeAllPlayer();
        lumatrek::EffectManager::Instance().Dispose();
        if (lumatrek::GamePoolManager::Exists()) lumatrek::GamePoolManager::Instance().Dispose();
        if (lumatrek::UserDataManager::Exists()) lumatrek::UserDataManager::Instance().Dispose();
        if (lumatrek::AddedSongs::Exists()) lumatrek::AddedSongs::Instance().Dispose();
    }

    // The view of a panel that has been opened, or nullptr.
    template <class T>
    T* View(lumatrek::PanelType type) {
        lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(type);
        return logic != nullptr ? dynamic_cast<T*>(logic->uiPanel.get()) : nullptr;
    }

    // Frame ticks of 1/90 s until `seconds` of game time have passed.
    void Run(float seconds) { Tick(static_cast<int>(seconds * 90.0f + 0.5f)); }

    [[nodiscard]] engine::SceneObject* Find(const std::string& path) { return engine.GetScene().Find(path); }
};

}  // namespace testsupport
