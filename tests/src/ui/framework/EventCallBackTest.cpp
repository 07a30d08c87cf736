/*
 * Checks the registry that passes panel button clicks to handlers. A handler is registered under a
 * panel's value and receives the clicks of that whole group, each with its own value; clicks and
 * registrations that cannot be served end up in the error log. The registry is a singleton, so the
 * fixture registers a song panel handler for each test and removes it afterwards.
 */
#include "src/ui/framework/EventCallBack.h"

#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace {

using lumatrek::EventCallBack;
using lumatrek::PanelBtnType;

class EventCallBackTest : public testsupport::GameFixture {
protected:
    EventCallBackTest() {
        // The handler captures this, so it must be gone from the registry before the fixture is
        // destroyed.
        registry.RegisterEventCallBack(PanelBtnType::SongPanel,
                                       [this](PanelBtnType type) { songClicks.push_back(type); });
    }
    ~EventCallBackTest() override {
        // GamePanel is removed too, because one test registers a handler for it that refers to its
        // local counters. Where nothing is registered, the removal changes nothing.
        for (const PanelBtnType type : {PanelBtnType::SongPanel, PanelBtnType::GamePanel})
            registry.RemoveEventCallBack(type);
    }

    EventCallBack& registry = EventCallBack::Instance();
    std::vector<PanelBtnType> songClicks;
};

TEST_F(EventCallBackTest, AClickReachesItsGroupWithItsOwnValue) {
    registry.OnHandleBtnClick(PanelBtnType::SongPanel_GoldBtn);
    // 299 falls in the song panel's group, and the handler gets it unchanged, not replaced by the
    // group's value.
    registry.OnHandleBtnClick(static_cast<PanelBtnType>(299));
    EXPECT_EQ(songClicks,
              (std::vector<PanelBtnType>{PanelBtnType::SongPanel_GoldBtn, static_cast<PanelBtnType>(299)}));
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(EventCallBackTest, AClickOfAGroupWithoutRegistrationIsLoggedByName) {
    registry.OnHandleBtnClick(PanelBtnType::GamePanel);
    // A value without a name is logged as its number.
    registry.OnHandleBtnClick(static_cast<PanelBtnType>(350));
    EXPECT_EQ(capture.errors,
              (std::vector<std::string>{"the panelBtnType is noneGamePanel", "the panelBtnType is none350"}));
    EXPECT_TRUE(songClicks.empty());
}

TEST_F(EventCallBackTest, RegistrationRefusesNoneAndDuplicatesKeepingTheFirst) {
    int first = 0;
    int second = 0;
    registry.RegisterEventCallBack(PanelBtnType::GamePanel, [&first](PanelBtnType) { ++first; });
    registry.RegisterEventCallBack(PanelBtnType::GamePanel, [&second](PanelBtnType) { ++second; });
    registry.RegisterEventCallBack(PanelBtnType::None, [](PanelBtnType) {});
    // A single click tells the handlers apart: first ends at 1 and second at 0, so the duplicate
    // neither replaced nor joined the first.
    registry.OnHandleBtnClick(PanelBtnType::GamePanel);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(capture.errors, (std::vector<std::string>{"the panel type is already existGamePanel",
                                                        "the panelBtnType is none"}));
}

TEST_F(EventCallBackTest, RemovingAnUnregisteredValueChangesNothing) {
    registry.RemoveEventCallBack(PanelBtnType::ShopPanel);
    registry.OnHandleBtnClick(PanelBtnType::SongPanel);
    EXPECT_EQ(songClicks.size(), 1u);
    registry.RemoveEventCallBack(PanelBtnType::SongPanel);
    EXPECT_FALSE(registry.IsRegistered(PanelBtnType::SongPanel));
}

}  // namespace
