// The game's first scene on the built resources (the generated panel templates live only there) with the
// built tables and a save of its own, the loading panel out of the way, and taps through the real hit test.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasLayout.h"
#include "src/config/ConfigData.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/Common.h"
#include "src/core/Game.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/core/TimerManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/PanelClasses.h"
#include "src/ui/framework/PanelConfigScriptObject.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/CommonPanel.h"
#include "support/BuiltGameFixture.h"

namespace dialogstest {

class DialogsFixture : public testsupport::BuiltGameFixture {
protected:
    DialogsFixture() { lumatrek::UIPanelManager::Instance().ClosePanel(lumatrek::PanelType::LoadingPanel); }

    // Opens the panel and lets its opening tween end; the view, or nullptr.
    template <class T>
    T* Open(lumatrek::PanelType type) {
        lumatrek::UIPanelManager::Instance().OpenPanel(type);
        Run(0.4f);
        return View<T>(type);
    }
    [[nodiscard]] static bool IsOpen(lumatrek::PanelType type) {
        const lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(type);
        if (logic == nullptr || !logic->uiPanel) return false;
        const engine::SceneObject* root = logic->uiPanel->panelObj.Get();
        return root != nullptr && root->ActiveInTree();
    }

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
