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
#include "src/core/AssetBundleManager.h"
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
#include "src/ui/framework/PanelClasses.h"
#include "src/ui/framework/PanelConfigScriptObject.h"
#include "src/ui/framework/UIPanelManager.h"
#include "support/BuiltGameFixture.h"

namespace shoptest {

class ShopFixture : public testsupport::BuiltGameFixture {
protected:
    ShopFixture() { lumatrek::UIPanelManager::Instance().ClosePanel(lumatrek::PanelType::LoadingPanel); }

    // The view of an opened panel.
    template <class T>
    T* Open(lumatrek::PanelType type) {
        lumatrek::UIPanelManager::Instance().OpenPanel(type);
        return View<T>(type);
    }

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
};

}  // namespace shoptest
