// The game's first scene on the built resources (the generated panel templates live only there), with the
// built tables, a save of its own, no advert fill (so no splash covers the screens under test) and pages
// only logged.
#pragma once

#include <filesystem>
#include <string>

#include "src/config/ConfigData.h"
#include "src/ui/framework/BaseLogic.h"
#include "src/ui/framework/UIPanelManager.h"
#include "support/GameFixture.h"

namespace testsupport {

class BuiltGameFixture : public GameFixture {
protected:
    BuiltGameFixture() {
        const std::filesystem::path built = std::filesystem::path(LUMATREK_BUILD_DIR) / "data";
        engine.GetResources().SetRoot(built / "Resources");
        engine.GetSettings().Set("ads.fill", false);
        engine.GetSettings().Set("pages.openInBrowser", false);
        std::filesystem::create_directories(engine.App().StreamingAssetsPath());
        std::filesystem::copy(built / "StreamingAssets" / "Configs",
                              engine.App().StreamingAssetsPath() / "Configs");
        EXPECT_TRUE(engine.LoadScene("Scenes/Game"));
        Tick();
        for (int i = 0; i < 100 && !lumatrek::ConfigData::Instance().AllTablesArrived(); ++i) Tick();
        EXPECT_TRUE(lumatrek::ConfigData::Instance().AllTablesArrived());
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
