// The run's fixture with the song list's statics fresh, and ways to reach the list's rows and their
// elements by song.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/gameplay/RunFixture.h"
#include "src/ui/panels/SongPanel.h"

namespace songstest {

class SongListFixture : public runtest::RunFixture {
protected:
    static lumatrek::SongPanel* Panel() {
        const lumatrek::BaseLogic* logic =
            lumatrek::UIPanelManager::Instance().Find(lumatrek::PanelType::SongPanel);
        return logic != nullptr ? dynamic_cast<lumatrek::SongPanel*>(logic->uiPanel.get()) : nullptr;
    }
    static lumatrek::SongPanel& Open() {
        lumatrek::UIPanelManager::Instance().OpenPanel(lumatrek::PanelType::SongPanel);
        lumatrek::SongPanel* panel = Panel();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static bool IsOpen(lumatrek::PanelType type) {
        const lumatrek::BaseLogic* logic = lumatrek::UIPanelManager::Instance().Find(type);
        const engine::SceneObject* root =
            logic != nullptr && logic->uiPanel ? logic->uiPanel->panelObj.Get() : nullptr;
        return root != nullptr && root->ActiveInTree();
    }

    // The songs the selected tab shows, in row order.
    static std::vector<int32_t> ShownIds(const lumatrek::SongPanel& panel) {
        std::vector<int32_t> ids;
        for (const lumatrek::SongItem* item : panel.ShownItems()) ids.push_back(item->ItemID);
        return ids;
    }
    // The shown row of `id` in the selected tab, or nullptr.
    static const lumatrek::SongItem* Item(const lumatrek::SongPanel& panel, int32_t id) {
        for (const lumatrek::SongItem* item : panel.ShownItems())
            if (item->ItemID == id) return item;
        return nullptr;
    }
    // The object at `path` below the row a wrapper shows.
    static engine::SceneObject* Element(const lumatrek::SongItem& item, const std::string& path) {
        engine::Transform* found = item.itemTrans.Get()->GetTransform().FindByPath(path);
        return found != nullptr ? &found->Owner() : nullptr;
    }
    template <class T>
    static T* Element(const lumatrek::SongItem& item, const std::string& path) {
        engine::SceneObject* object = Element(item, path);
        return object != nullptr ? object->Get<T>() : nullptr;
    }
    static bool Shown(const lumatrek::SongItem& item, const std::string& path) {
        const engine::SceneObject* object = Element(item, path);
        return object != nullptr && object->ActiveInTree();
    }
    static void Click(const lumatrek::SongItem& item, const std::string& path) {
        engine::Button* button = Element<engine::Button>(item, path);
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }
};

}  // namespace songstest
