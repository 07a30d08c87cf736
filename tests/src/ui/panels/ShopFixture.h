// The game's first scene on the built resources (where the generated shop and sign-in templates live), the
// built tables, a save of its own, a real local clock without offset, and the panel framework and the
// character and effect services fresh around each case.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "engine/ui/Button.h"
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
#include "src/services/AssetBundleManager.h"
#include "src/ui/framework/PanelClasses.h"
#include "src/ui/framework/PanelConfigScriptObject.h"
#include "src/ui/framework/UIPanelManager.h"
#include "support/GameFixture.h"

namespace shoptest {

class ShopFixture : public testsupport::GameFixture {
protected:
    ShopFixture() {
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
        // The table service outlives the cases: it is asked again, so this case reads the built tables and
        // not what an earlier case left behind.
        lumatrek::ConfigData::Instance().RequestTables();
        Tick();
        for (int i = 0; i < 100 && !lumatrek::ConfigData::Instance().AllTablesArrived(); ++i) Tick();
        EXPECT_TRUE(lumatrek::ConfigData::Instance().AllTablesArrived());
        lumatrek::UIPanelManager::Instance().ClosePanel(lumatrek::PanelType::LoadingPanel);
    }
    ~ShopFixture() override { ResetStatics(); }

    // The services register their frame steps once a process, with the dispatcher of that time's engine.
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
        lumatrek::UIPanelManager::Instance().Dispose();
        lumatrek::PanelConfigScriptObject::Unload();
        lumatrek::PanelClasses::RestoreDefaults();
        lumatrek::MessageManager::ClearAllMessage();
        lumatrek::PlayerManager::Instance().DisposeAllPlayer();
        lumatrek::EffectManager::Instance().Dispose();
        if (lumatrek::GamePoolManager::Exists()) lumatrek::GamePoolManager::Instance().Dispose();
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

    // Clicks the button at `path` below `root`, as a tap on it would.
    static void Click(engine::SceneObject* root, const std::string& path) {
        ASSERT_NE(root, nullptr);
        engine::Transform* found = root->GetTransform().FindByPath(path);
        ASSERT_NE(found, nullptr) << path;
        engine::Button* button = found->Owner().Get<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }

    static bool Shown(engine::SceneObject* root, const std::string& path) {
        engine::Transform* found = root != nullptr ? root->GetTransform().FindByPath(path) : nullptr;
        return found != nullptr && found->Owner().ActiveInTree();
    }

    // The save as stored: the live record dropped and read again.
    static const lumatrek::UserData& Stored() {
        lumatrek::UserDataManager::Instance().Dispose();
        return lumatrek::UserDataManager::Instance().Record();
    }

    // Moves the game's clock so that the local time now reads the given moment.
    static void SetLocalNow(int year, int month, int day, int hour, int minute) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_isdst = -1;
        lumatrek::SetClockOffset(static_cast<int64_t>(std::mktime(&local)) -
                                 static_cast<int64_t>(std::time(nullptr)));
    }

    [[nodiscard]] engine::SceneObject* Find(const std::string& path) { return engine.GetScene().Find(path); }
};

}  // namespace shoptest
