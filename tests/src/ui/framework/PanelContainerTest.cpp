/*
 * Checks a container that packs a configured list of names and child paths into a dictionary, then
 * answers typed lookups by name. The fixture builds a small panel by hand whose entries include a
 * repeated name and a path that leads nowhere, and runs PackDic on it before the test body. Failed
 * lookups return null and log an error, so the tests read the captured log beside the result.
 */
#include "src/ui/framework/PanelContainer.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

class PanelContainerTest : public testsupport::GameFixture {
protected:
    PanelContainerTest() {
        engine::SceneObject& close = engine.GetScene().Create("CloseBtn", &root.GetTransform());
        button = &close.Add<engine::Button>();
        engine.GetScene().Create("Title", &root.GetTransform()).Add<engine::Text>();
        container.configArr = {{"CloseBtn", "CloseBtn", "Button", {}},
                               {"CloseBtn", "Title", "", {}},
                               {"TitleObj", "Title", "", {}},
                               {"Lost", "Nowhere", "", {}}};
        container.PackDic();
    }

    // Members are initialised in this order before the constructor body runs, so root exists when
    // container is added to it and both are ready when the body creates the children.
    engine::SceneObject& root = engine.GetScene().Create("Panel");
    lumatrek::PanelContainer& container = root.Add<lumatrek::PanelContainer>();
    engine::Button* button = nullptr;
};

TEST_F(PanelContainerTest, ARepeatedNameKeepsTheFirstEntryAndLogsOnce) {
    // The entry with the unknown path, Lost, adds no error while packing; it is reported only when
    // it is looked up.
    EXPECT_EQ(capture.errors, std::vector<std::string>{"the itemName is already Exist->CloseBtn"});
    EXPECT_EQ(container.Get<engine::Button>("CloseBtn"), button);
}

TEST_F(PanelContainerTest, LookupsOfAbsentGoneOrWronglyTypedObjectsAreLogged) {
    capture.Clear();
    EXPECT_EQ(container.Get<engine::SceneObject>("Missing"), nullptr);
    EXPECT_EQ(container.Get<engine::SceneObject>("Lost"), nullptr);
    EXPECT_EQ(container.Get<engine::Button>("TitleObj"), nullptr);
    EXPECT_EQ(capture.errors,
              (std::vector<std::string>{"the obj is not in dic ->Missing", "the obj is not in dic ->Lost",
                                        "the objName :TitleObj is not the type-> :Button"}));
    engine::SceneObject* title = container.Get<engine::SceneObject>("TitleObj");
    ASSERT_NE(title, nullptr);
    // The entry was found a moment ago, so this shows that a lookup notices an object destroyed
    // after packing instead of returning a stale pointer.
    engine.GetScene().DestroyNow(*title);
    capture.Clear();
    EXPECT_EQ(container.Get<engine::SceneObject>("TitleObj"), nullptr);
    EXPECT_EQ(capture.errors, std::vector<std::string>{"the obj is not in dic ->TitleObj"});
}

TEST_F(PanelContainerTest, ATemplateListsItsNamedChildrenByPath) {
    const engine::Result<engine::SceneObject*> made =
        engine.GetTemplates().Instantiate("Panel/GameSettingPanel");
    ASSERT_TRUE(made) << made.Error();
    const engine::SceneObject* panel = made.Value();
    auto* loaded = panel->Get<lumatrek::PanelContainer>();
    loaded->PackDic();
    const engine::Button* close = loaded->Get<engine::Button>("CloseBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Owner().Path(), "GameSettingPanel(Clone)/Dialog/CloseBtn");
    EXPECT_EQ(loaded->Get<engine::SceneObject>("MaskObj")->Name(), "MaskObj");
}

}  // namespace
