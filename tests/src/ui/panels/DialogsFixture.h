// The game's first scene on the built resources (the generated panel templates live only there) with the
// built tables and a save of its own, the loading panel out of the way, and taps through the real hit test.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasLayout.h"
#include "src/config/ConfigData.h"
#include "src/core/Common.h"
#include "src/core/Game.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/core/TimerManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/services/AssetBundleManager.h"
#include "src/ui/framework/PanelClasses.h"
#include "src/ui/framework/PanelConfigScriptObject.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/CommonPanel.h"
#include "support/GameFixture.h"

namespace dialogstest {

class DialogsFixture : public testsupport::GameFixture {
protected:
    DialogsFixture() {
        ResetStatics();
        lumatrek::Game::InitState = false;
        const std::filesystem::path built = std::filesystem::path(LUMATREK_BUILD_DIR) / "data";
        engine.GetResources().SetRoot(built / "Resources");
        // No advert fills, so no splash covers the panels under test.
        engine.GetSettings().Set("ads.fill", false);
        // Pages opened by the dialogs are only logged, never handed to a browser.
        engine.GetSettings().Set("pages.openInBrowser", false);
        std::filesystem::create_directories(engine.App().StreamingAssetsPath());
        std::filesystem::copy(built / "StreamingAssets" / "Configs",
                              engine.App().StreamingAssetsPath() / "Configs");
        EXPECT_TRUE(engine.LoadScene("Scenes/Game"));
        RestoreFrameSteps();
        Tick();
        // Tables left half-read would keep the next case (of any suite) from ever seeing them arrive.
        for (int i = 0; i < 100 && !lumatrek::ConfigData::Instance().AllTablesArrived(); ++i) Tick();
        EXPECT_TRUE(lumatrek::ConfigData::Instance().AllTablesArrived());
        lumatrek::UIPanelManager::Instance().ClosePanel(lumatrek::PanelType::LoadingPanel);
    }
    ~DialogsFixture() override { ResetStatics(); }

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
        lumatrek::TimerManager::Instance().Dispose();
        lumatrek::UIPanelManager::Instance().Dispose();
        lumatrek::PanelConfigScriptObject::Unload();
        lumatrek::PanelClasses::RestoreDefaults();
        lumatrek::MessageManager::ClearAllMessage();
        lumatrek::CommonPanel::PlayerShowState = false;
        if (lumatrek::UserDataManager::Exists()) lumatrek::UserDataManager::Instance().Dispose();
    }

    // Opens the panel and lets its opening tween end; the view, or nullptr.
    template <class T>
    T* Open(lumatrek::PanelType type) {
        lumatrek::UIPanelManager::Instance().OpenPanel(type);
        Run(0.4f);
        return View<T>(type);
    }
    template <class T>
    T* View(lumatrek::PanelType type) {
        lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(type);
        return logic != nullptr ? dynamic_cast<T*>(logic->uiPanel.get()) : nullptr;
    }
    [[nodiscard]] static bool IsOpen(lumatrek::PanelType type) {
        const lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(type);
        if (logic == nullptr || !logic->uiPanel) return false;
        const engine::SceneObject* root = logic->uiPanel->panelObj.Get();
        return root != nullptr && root->ActiveInTree();
    }

    // Frame ticks of 1/90 s until `seconds` have passed.
    void Run(float seconds) { Tick(static_cast<int>(seconds * 90.0f + 0.5f)); }

    [[nodiscard]] engine::SceneObject* Find(const std::string& path) { return engine.GetScene().Find(path); }
    template <class T>
    [[nodiscard]] T* FindComponent(const std::string& path) {
        engine::SceneObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->Get<T>() : nullptr;
    }

    // A press and release at the centre of the object, reaching whatever the hit test finds there.
    void Tap(const std::string& path) {
        engine::SceneObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        const std::optional<engine::Rect> area =
            engine::ScreenRect(*object->Get<engine::RectTransform>(), engine.App().Screen());
        ASSERT_TRUE(area.has_value()) << path;
        TapAt(area->Center());
    }
    void TapAt(const glm::vec2& point) {
        engine.Pointer().Press(point);
        engine.Pointer().Release();
    }

    // Silences both effect sources, so that ClickSounded tells of what comes next.
    static void QuietEffects() {
        lumatrek::Common::ClipAudioSource()->Stop();
        lumatrek::Common::AudioClipSource()->Stop();
    }
    [[nodiscard]] static bool ClickSounded() {
        return lumatrek::Common::ClipAudioSource()->IsPlaying() ||
               lumatrek::Common::AudioClipSource()->IsPlaying();
    }

    [[nodiscard]] static bool BannerShowing() {
        nlohmann::json summary;
        lumatrek::ADManager::Instance()->Describe(summary);
        return summary["bannerShowing"].get<bool>();
    }

    [[nodiscard]] static lumatrek::UserDataManager& Save() { return lumatrek::UserDataManager::Instance(); }
};

}  // namespace dialogstest
