/*
 * Checks what an event does when its listeners add or remove listeners while it is calling them.
 */
#include "engine/event/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Listeners change the list while it is being told: the ones present when Invoke began are told once.
TEST(EventTest, ListenersMayChangeTheListWhileTold) {
    engine::Event<int> event;
    std::vector<int> heard;
    int second = 0;
    event.AddListener([&](int value) {
        heard.push_back(value);
        event.RemoveListener(second);
        event.AddListener([&](int later) { heard.push_back(100 + later); });
    });
    second = event.AddListener([&](int value) { heard.push_back(10 + value); });

    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 11}));

    heard.clear();
    // The second listener is gone by now, and the one added during the first Invoke answers with
    // 100 + 2. The one added during this Invoke stays silent.
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{2, 102}));
}

TEST(EventTest, RemoveAllDuringInvokeStopsLaterCalls) {
    engine::Event<> event;
    int calls = 0;
    event.AddListener([&] {
        ++calls;
        event.RemoveAllListeners();
    });
    event.AddListener([&] { ++calls; });
    event.Invoke();
    event.Invoke();
    // Both calls come from the first Invoke, whose second listener was present when it began; the
    // second Invoke finds none.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

}  // namespace
