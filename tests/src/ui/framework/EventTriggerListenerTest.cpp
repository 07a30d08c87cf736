/*
 * Checks how pointer events reach listeners attached to scene objects when panels on different
 * layers overlap. The fixture leaves the game panel open on the first layer with the settings
 * dialog above it on the second, and the tests then press, move and release the pointer. Callbacks
 * append to local containers or counters, so each test compares what arrived with what the
 * layering allows.
 */
#include "src/ui/framework/EventTriggerListener.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasLayout.h"
#include "src/ui/framework/PanelFixture.h"

namespace {

using lumatrek::PanelType;

class EventTriggerListenerTest : public testsupport::PanelFixture {
protected:
    EventTriggerListenerTest() {
        // The loading panel opened at start-up sits on the third layer, above both panels used
        // here, so it has to go before taps are tried on them.
        lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::LoadingPanel);
        lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::GamePanel);
        lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::GameSettingPanel);
    }

    [[nodiscard]] glm::vec2 CentreOf(const std::string& path) {
        return engine::ScreenRect(*Find(path)->Get<engine::RectTransform>(), engine.App().Screen())->Center();
    }
    void Tap(const glm::vec2& point) {
        engine.Pointer().Press(point);
        engine.Pointer().Release();
    }
};

TEST_F(EventTriggerListenerTest, GetAddsOneListenerOnlyOnce) {
    engine::SceneObject* mask = Find("Game/UIRoot/SecondLayer/GameSettingPanel/MaskObj");
    lumatrek::EventTriggerListener* first = lumatrek::EventTriggerListener::Get(mask);
    EXPECT_EQ(lumatrek::EventTriggerListener::Get(mask), first);
    EXPECT_EQ(mask->GetAll<lumatrek::EventTriggerListener>().size(), 1u);
}

TEST_F(EventTriggerListenerTest, ADialogOnAHigherLayerCoversTheButtonBelowAndItsMaskTakesTheTap) {
    int gameClicks = 0;
    Find("Game/UIRoot/FirstLayer/GamePanel/GameAnchor/GoldBtn")
        ->Get<engine::Button>()
        ->onClick.AddListener([&] { ++gameClicks; });
    std::vector<glm::vec2> maskTaps;
    lumatrek::EventTriggerListener::Get(Find("Game/UIRoot/SecondLayer/GameSettingPanel/MaskObj"))
        ->OnEventPointClick = [&maskTaps](const engine::PointerEventData& data) {
        maskTaps.push_back(data.position);
    };

    const glm::vec2 corner{50.0f, 50.0f};
    Tap(corner);
    EXPECT_EQ(maskTaps, std::vector<glm::vec2>{corner});

    const glm::vec2 gameButton = CentreOf("Game/UIRoot/FirstLayer/GamePanel/GameAnchor/GoldBtn");
    const engine::SceneObject* covering = engine.Pointer().HitTest(gameButton);
    ASSERT_NE(covering, nullptr);
    // Searching back from position 0 can match only at the start, so this is a prefix test: the
    // object hit may be any descendant of the dialog, not just the mask.
    EXPECT_EQ(covering->Path().rfind("Game/UIRoot/SecondLayer/GameSettingPanel/", 0), 0u)
        << covering->Path();
    Tap(gameButton);
    EXPECT_EQ(gameClicks, 0);

    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::GameSettingPanel);
    // No frame is ticked between closing and tapping, so the dialog has to stop taking hits as
    // soon as ClosePanel returns.
    Tap(gameButton);
    EXPECT_EQ(gameClicks, 1) << "with the dialog hidden the button below takes the tap";
}

TEST_F(EventTriggerListenerTest, EveryPointerEventReachesItsOwnCallback) {
    std::vector<std::string> events;
    lumatrek::EventTriggerListener* listener =
        lumatrek::EventTriggerListener::Get(Find("Game/UIRoot/SecondLayer/GameSettingPanel/MaskObj"));
    listener->OnEventPointerDown = [&events](const engine::PointerEventData&) { events.push_back("down"); };
    listener->OnEventBeginDrag = [&events](const engine::PointerEventData&) { events.push_back("begin"); };
    listener->OnEventDrag = [&events](const engine::PointerEventData& data) {
        events.push_back("drag " + std::to_string(static_cast<int>(data.delta.y)));
    };
    listener->OnEventEndDrag = [&events](const engine::PointerEventData&) { events.push_back("end"); };
    // The first move is 5 units from the press and yields nothing. The second reaches 30 units,
    // which starts the drag; the drag event reports 80 - 55 = 25, the distance since the last move
    // rather than since the press.
    engine.Pointer().Press({50.0f, 50.0f});
    engine.Pointer().Move({50.0f, 55.0f});
    engine.Pointer().Move({50.0f, 80.0f});
    engine.Pointer().Release();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "begin", "drag 25", "end"}))
        << "a move under the drag threshold starts no drag, and a drag gives no click";
}

}  // namespace
