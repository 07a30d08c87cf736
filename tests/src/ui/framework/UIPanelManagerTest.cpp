/*
 * Checks the life of panels run by the shared panel manager: building on first opening, hiding or
 * destroying on closing, reuse, disposal and the errors logged when something is missing. Each
 * test starts in the loaded game scene with the loading panel already open, and results are read
 * from the scene tree, the manager, the button group registry and the captured log. Tests that
 * follow a view's hooks register a recording view with Record before the first opening, because
 * the view is built then.
 */
#include "src/ui/framework/UIPanelManager.h"

#include <gtest/gtest.h>

#include "engine/object/Handle.h"

#include <filesystem>
#include <fstream>

#include "src/core/Common.h"
#include "src/ui/framework/EventCallBack.h"
#include "src/ui/framework/PanelFixture.h"

namespace {

using lumatrek::PanelBtnType;
using lumatrek::PanelType;
using lumatrek::UIPanelManager;

class UIPanelManagerTest : public testsupport::PanelFixture {
protected:
    UIPanelManager& manager = UIPanelManager::Instance();
};

TEST_F(UIPanelManagerTest, StartUpOpensTheLoadingPanelOnItsLayer) {
    engine::SceneObject* loading = Find("Game/UIRoot/ThirdLayer/LoadingPanel");
    ASSERT_NE(loading, nullptr) << "the instance carries the template's name, without the clone suffix";
    EXPECT_TRUE(loading->ActiveInTree());
    EXPECT_NE(manager.Find(PanelType::LoadingPanel), nullptr);
    // The streamed operand is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.errors.empty()) << capture.errors.front();
}

TEST_F(UIPanelManagerTest, OpeningTwiceBuildsOnceAndShowsAgainAboveTheLayer) {
    const auto calls = Record(PanelType::TipPanel);
    manager.OpenPanel(PanelType::TipPanel);
    engine::SceneObject* tip = Find("Game/UIRoot/ThirdLayer/TipPanel");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(calls->hooks, (std::vector<std::string>{"OnAwaken", "Init", "OnOpenPanel", "RefreshPanel"}));

    // A fresh panel may already be the last child, so it is moved to the front to make the second
    // opening do the raising itself.
    tip->GetTransform().MoveToFirst();
    manager.OpenPanel(PanelType::TipPanel);
    EXPECT_EQ(calls->Count("OnAwaken"), 1);
    EXPECT_EQ(calls->Count("RefreshPanel"), 2);
    const engine::Transform& layer = lumatrek::Common::ThirdLayerObj()->GetTransform();
    EXPECT_EQ(&layer.ChildAt(layer.ChildCount() - 1).Owner(), tip) << "shown again as the layer's last child";
}

TEST_F(UIPanelManagerTest, ClosingAHidePanelParksItAndReopeningReusesItsObjects) {
    const auto calls = Record(PanelType::TipPanel);
    manager.OpenPanel(PanelType::TipPanel);
    engine::SceneObject* tip = Find("Game/UIRoot/ThirdLayer/TipPanel");
    manager.ClosePanel(PanelType::TipPanel);
    EXPECT_FALSE(tip->ActiveFlag());
    // Closing both deactivates the object and moves it to HidePos, and reopening has to undo both.
    EXPECT_EQ(tip->GetTransform().LocalPosition(), lumatrek::Common::HidePos);

    manager.OpenPanel(PanelType::TipPanel);
    EXPECT_EQ(Find("Game/UIRoot/ThirdLayer/TipPanel"), tip);
    EXPECT_TRUE(tip->ActiveFlag());
    EXPECT_EQ(tip->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(calls->Count("OnAwaken"), 1);
    EXPECT_EQ(calls->Count("Init"), 1);
}

TEST_F(UIPanelManagerTest, ClosingADestroyPanelForgetsItAndTheNextOpeningBuildsAnew) {
    // A handle, as the freed object's memory may hold the next panel.
    const engine::Handle<engine::SceneObject> first = Find("Game/UIRoot/ThirdLayer/LoadingPanel");
    ASSERT_TRUE(first.IsAlive());
    manager.ClosePanel(PanelType::LoadingPanel);
    // The manager's entry and the button group are gone as soon as ClosePanel returns, while the
    // scene object lingers; the ticks further down outlast that delay.
    EXPECT_EQ(manager.Find(PanelType::LoadingPanel), nullptr);
    EXPECT_FALSE(lumatrek::EventCallBack::Instance().IsRegistered(PanelBtnType::LoadingPanel));
    EXPECT_FALSE(first->ActiveFlag()) << "hidden at once";
    EXPECT_TRUE(first.IsAlive()) << "destroyed 0.2 s later";
    Tick(20);
    EXPECT_FALSE(first.IsAlive());

    capture.Clear();
    manager.OpenPanel(PanelType::LoadingPanel);
    EXPECT_TRUE(capture.errors.empty()) << "no duplicate registration of the button group";
    engine::SceneObject* second = Find("Game/UIRoot/ThirdLayer/LoadingPanel");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first.Refers(second));
}

TEST_F(UIPanelManagerTest, ADestroyedPanelsMessageSubscriptionsGoWithIt) {
    const auto calls = Record(PanelType::TipPanel);
    manager.OpenPanel(PanelType::TipPanel);
    // The recording view stores the message text among its hooks, so Count("first") below counts
    // deliveries. The shared record outlives the destroyed view.
    lumatrek::MessageManager::BroadMessage<std::string>("OnHandleTipMessage", "first");
    manager.DestroyPanel(PanelType::TipPanel);
    EXPECT_FALSE(lumatrek::MessageManager::IsExist("OnHandleTipMessage"));
    EXPECT_EQ(calls->Count("first"), 1);
}

TEST_F(UIPanelManagerTest, FailuresAreLoggedWithTheTypesName) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> lines;
    };
    // The type name is joined to the message without a separator. In the last case two literals
    // side by side form one string, so two lines are expected, not three.
    const Case cases[] = {
        {"close before open",
         [&] { manager.ClosePanel(PanelType::NovicePanel); },
         {"the Panel type is not in dicNovicePanel"}},
        {"destroy before open",
         [&] { manager.DestroyPanel(PanelType::GiftPanel); },
         {"the Panel type is not in dicGiftPanel"}},
        {"no configuration",
         [&] { manager.OpenPanel(PanelType::PausePanel); },
         {"the config is not in dicPausePanel",
          "the panel type is not exist"
          "PausePanel"}},
    };
    for (const Case& each : cases) {
        capture.Clear();
        each.act();
        EXPECT_EQ(capture.lines, each.lines) << each.name;
    }
    EXPECT_EQ(manager.Find(PanelType::PausePanel), nullptr);
}

TEST_F(UIPanelManagerTest, ATypeWhoseViewWasNotBuiltFailsAgainOnTheNextOpening) {
    lumatrek::PanelClasses::RemovePanel(PanelType::RatePanel);
    // The second attempt must log the same error, which shows that the first left neither a view
    // nor a button group behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        capture.Clear();
        manager.OpenPanel(PanelType::RatePanel);
        EXPECT_EQ(capture.errors,
                  std::vector<std::string>{
                      "the panelType is null or the panelType is subClass of BasePanelRatePanel"});
        EXPECT_EQ(manager.Find(PanelType::RatePanel), nullptr);
        EXPECT_FALSE(lumatrek::EventCallBack::Instance().IsRegistered(PanelBtnType::RatePanel));
    }
}

TEST_F(UIPanelManagerTest, AMissingTemplateOrLogicClassIsReported) {
    // A copy of the resources whose configuration names a missing template and an unknown logic class.
    const std::filesystem::path copy = data.Path() / "Resources";
    std::filesystem::copy(engine.GetResources().Root(), copy, std::filesystem::copy_options::recursive);
    // The temporary stream is closed at the end of this statement, so the whole file is written
    // before the resource root is switched.
    std::ofstream(copy / "Configs/PanelConfig.json") << R"({"panelArr": [
        {"panelType": 19, "panelLayer": 1, "panelCloseType": 0, "LogicType": "CommonLogic", "panelPath": "Panel/Nowhere"},
        {"panelType": 15, "panelLayer": 1, "panelCloseType": 0, "LogicType": "GiftLogic", "panelPath": "Panel/TipPanel"}]})";
    engine.GetResources().SetRoot(copy);
    // Start-up already used the original configuration, so the manager is emptied and the
    // configuration unloaded to make the openings below read the copied one.
    manager.Dispose();
    lumatrek::PanelConfigScriptObject::Unload();
    // A plain view is registered so that the missing template, not a missing view class, is what
    // stops LuckPanel.
    lumatrek::PanelClasses::RegisterPanel(PanelType::LuckPanel,
                                          [] { return std::make_shared<lumatrek::BasePanel>(); });
    capture.Clear();

    manager.OpenPanel(PanelType::LuckPanel);
    EXPECT_EQ(capture.errors, (std::vector<std::string>{"the path obj is null, check the pathPanel/Nowhere",
                                                        "the panel is nullLuckPanel"}));
    EXPECT_EQ(manager.Find(PanelType::LuckPanel), nullptr);
    EXPECT_FALSE(lumatrek::EventCallBack::Instance().IsRegistered(PanelBtnType::CommonPanel));

    capture.Clear();
    // This entry's template exists, so only the unknown logic class is reported.
    manager.OpenPanel(PanelType::GiftPanel);
    EXPECT_EQ(capture.errors,
              std::vector<std::string>{"the logicType is null or is not the subClass of baselogic"});
}

TEST_F(UIPanelManagerTest, DisposeEmptiesTheManagerAndFreesEveryButtonGroup) {
    // The returned record can be dropped, as the registered factory keeps its own shared pointer
    // to it.
    Record(PanelType::TipPanel);
    manager.OpenPanel(PanelType::TipPanel);
    manager.Dispose();
    EXPECT_EQ(manager.Find(PanelType::TipPanel), nullptr);
    EXPECT_EQ(manager.Find(PanelType::LoadingPanel), nullptr);
    EXPECT_FALSE(lumatrek::EventCallBack::Instance().IsRegistered(PanelBtnType::TipPanel));
    manager.OpenPanel(PanelType::TipPanel);
    EXPECT_NE(manager.Find(PanelType::TipPanel), nullptr) << "the configuration is fetched again";
}

}  // namespace
