// The run screen on the built templates and tables: a run of a real catalogue song made ready with a level
// written by the test, its audio arrived and the screen open, and touches through the real pointer.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/TimerManager.h"
#include "src/gameplay/AtlasManager.h"
#include "src/gameplay/RunFixture.h"
#include "src/ui/panels/GamePanel.h"

namespace hudtest {

inline bool IsOpen(lumatrek::PanelType type) {
    const lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(type);
    if (logic == nullptr || !logic->uiPanel) return false;
    const engine::SceneObject* root = logic->uiPanel->panelObj.Get();
    return root != nullptr && root->ActiveInTree();
}

class GamePanelFixture : public runtest::RunFixture {
protected:
    // A run of the song made ready as a song row does it, until its audio opens the run screen.
    void ReadyScreen(const std::vector<lumatrek::SongConfig>& events, bool returningPlayer = true) {
        if (returningPlayer) lumatrek::UserDataManager::Instance().UpdateNewPlayer(1);
        ReadyRun(runtest::SongAt14, events);
        for (int i = 0; i < 900 && !IsOpen(lumatrek::PanelType::GamePanel); ++i) Tick();
        ASSERT_TRUE(IsOpen(lumatrek::PanelType::GamePanel));
        ASSERT_FALSE(IsOpen(lumatrek::PanelType::DownLoadPanel));
    }

    [[nodiscard]] lumatrek::GamePanel& Panel() const {
        lumatrek::BaseLogic* logic =
            lumatrek::UIPanelManager::Instance().Find(lumatrek::PanelType::GamePanel);
        return dynamic_cast<lumatrek::GamePanel&>(*logic->uiPanel);
    }

    [[nodiscard]] engine::SceneObject* Obj(const std::string& path) {
        return engine.GetScene().Find("Game/UIRoot/FirstLayer/GamePanel/" + path);
    }
    [[nodiscard]] bool Shown(const std::string& path) {
        const engine::SceneObject* object = Obj(path);
        return object != nullptr && object->ActiveInTree();
    }
    [[nodiscard]] std::string TextOf(const std::string& path) {
        const engine::SceneObject* object = Obj(path);
        const engine::Text* text = object != nullptr ? object->Get<engine::Text>() : nullptr;
        return text != nullptr ? text->Value() : "<no text at " + path + ">";
    }
    [[nodiscard]] std::string SpriteOf(const std::string& path) {
        const engine::SceneObject* object = Obj(path);
        const engine::Image* image = object != nullptr ? object->Get<engine::Image>() : nullptr;
        return image != nullptr ? image->sprite.name : "<no image at " + path + ">";
    }

    // A tap at the screen point: down, then up, through the real hit test.
    void TapAt(const glm::vec2& point) {
        engine.Pointer().Press(point);
        engine.Pointer().Release();
    }
    // A tap at the centre of the object at `path`, which must be what the pointer hits there.
    void Click(const std::string& path) {
        const engine::SceneObject* target = Obj(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->ActiveInTree()) << path;
        const std::optional<engine::Rect> screen =
            engine::ScreenRect(*target->Get<engine::RectTransform>(), engine.App().Screen());
        ASSERT_TRUE(screen.has_value()) << path;
        const engine::SceneObject* hit = engine.Pointer().HitTest(screen->Center());
        ASSERT_NE(hit, nullptr) << path;
        ASSERT_TRUE(hit == target || hit->GetTransform().IsDescendantOf(target->GetTransform()))
            << path << " is covered by " << hit->Path();
        TapAt(screen->Center());
    }
    // The player's tap on the middle of the screen.
    void TapToStart() {
        const engine::ScreenSize& screen = engine.App().Screen();
        TapAt({0.5f * static_cast<float>(screen.width), 0.5f * static_cast<float>(screen.height)});
    }

    void Seconds(float seconds) { Tick(static_cast<int>(seconds * 90.0f + 0.5f)); }

    lumatrek::GameCtrl& run = lumatrek::GameCtrl::Instance();
};

}  // namespace hudtest
