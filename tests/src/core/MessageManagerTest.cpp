/*
 * Checks MessageManager, which keeps listeners under message names and calls them when a name is
 * broadcast. Argument types are part of the match: a broadcast or subscription whose types differ
 * from those held under the name is logged and has no other effect. The listeners write each call
 * into one list shared through the fixture, so order and arguments can be compared as text, while
 * the captured log shows what was refused.
 */
#include "src/core/MessageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "support/GameFixture.h"

namespace {

using lumatrek::MessageManager;

class Listener {
public:
    explicit Listener(std::vector<std::string>& calls, std::string name)
        : calls(calls), name(std::move(name)) {}
    void OnScore(int32_t score, int32_t hits) {
        calls.push_back(name + std::to_string(score) + "," + std::to_string(hits));
    }
    // std::to_string writes six decimals, so 0.5 is recorded as 0.500000.
    void OnProgress(float value) { calls.push_back(name + std::to_string(value)); }

private:
    std::vector<std::string>& calls;
    std::string name;
};

// A listener whose life is tied to a scene object: destroying the object destroys it as well.
class ListeningComponent final : public engine::Component {
public:
    static constexpr std::string_view typeName = "ListeningComponent";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    void OnGold() { ++heard; }
    int heard = 0;
};

class MessageManagerTest : public testsupport::GameFixture {
protected:
    // Must stay ahead of the two listeners, which hold a reference to it.
    std::vector<std::string> calls;
    Listener a{calls, "A"};
    Listener b{calls, "B"};
    // Makes a new callback on each call. Two made from the same listener and method count as
    // equal, so a test can unsubscribe without having kept the one it subscribed with.
    MessageManager::CallBack<int32_t, int32_t> ScoreOf(Listener& listener) {
        return MessageManager::CallBack<int32_t, int32_t>::Of<&Listener::OnScore>(&listener);
    }
    MessageManager::CallBack<float> ProgressOf(Listener& listener) {
        return MessageManager::CallBack<float>::Of<&Listener::OnProgress>(&listener);
    }
};

TEST_F(MessageManagerTest, BroadcastCallsEveryListenerInSubscriptionOrder) {
    MessageManager::AddListener("OnHandleScore", ScoreOf(a));
    MessageManager::AddListener("OnHandleScore", ScoreOf(b));
    MessageManager::BroadMessage<int32_t, int32_t>("OnHandleScore", 12, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"A12,5", "B12,5"}));
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(MessageManagerTest, MisuseIsLoggedWithTheExactTextsAndChangesNothing) {
    MessageManager::AddListener("OnHandleProgress", ProgressOf(a));
    MessageManager::AddListener("OnHandleDownLoad", ProgressOf(a));

    // The name holds a float listener, so a broadcast without arguments does not reach it.
    MessageManager::BroadMessage("OnHandleProgress");
    // Refused because the name already holds a listener of another type; the float broadcast that
    // follows still reaches the first one.
    MessageManager::AddListener<const std::string&>("OnHandleDownLoad", [](const std::string&) {});
    MessageManager::BroadMessage<float>("OnHandleDownLoad", 0.5f);
    MessageManager::BroadMessage("OnHandleNobody");

    EXPECT_EQ(capture.errors, (std::vector<std::string>{
                                  "the call Back is null, the callBack type is not sameOnHandleProgress",
                                  "the messageName is existOnHandleDownLoad",
                                  "the message name is not existOnHandleNobody"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"A0.500000"}));
}

TEST_F(MessageManagerTest, RemovingTheLastListenerRemovesTheName) {
    MessageManager::AddListener("OnHandleProgress", ProgressOf(a));
    // Same method but another object, so it does not equal the entry of a, which stays subscribed.
    MessageManager::RemoveListener("OnHandleProgress", ProgressOf(b));
    EXPECT_TRUE(capture.errors.empty()) << "removing a listener never subscribed logs nothing";
    EXPECT_TRUE(MessageManager::IsExist("OnHandleProgress"));

    MessageManager::RemoveListener("OnHandleProgress", ProgressOf(a));
    EXPECT_FALSE(MessageManager::IsExist("OnHandleProgress"));
    // The name went with its last listener, so this broadcast reports an unknown name instead of
    // passing in silence.
    MessageManager::BroadMessage<float>("OnHandleProgress", 1.0f);
    EXPECT_EQ(capture.errors, (std::vector<std::string>{"the message name is not existOnHandleProgress"}));
}

TEST_F(MessageManagerTest, RemovingFromAMissingNameLogsPerForm) {
    MessageManager::RemoveListener("M0", MessageManager::CallBack<>([] {}));
    MessageManager::RemoveListener<float>("M1", [](float) {});
    MessageManager::RemoveListener<int32_t, int32_t>("M2", [](int32_t, int32_t) {});
    // The three-argument form logs nothing, so four removals give three errors. The two-argument
    // text has a space before the name, which the shorter forms lack.
    MessageManager::RemoveListener<int32_t, int32_t, int32_t>("M3", [](int32_t, int32_t, int32_t) {});
    EXPECT_EQ(capture.errors,
              (std::vector<std::string>{"the message name is not existM0", "the message name is not existM1",
                                        "the message name is not exist M2"}));
}

TEST_F(MessageManagerTest, SubscriptionsDuringABroadcastReachOnlyLaterBroadcasts) {
    int late = 0;
    // A broadcast does not reach listeners added while it runs. This one adds another each time it
    // is called: the first broadcast leaves late at 0, and the second calls the one added before
    // it and adds one more, so late is 1.
    MessageManager::AddListener("OnHandleBloodMessage", MessageManager::CallBack<>([&] {
                                    calls.push_back("first");
                                    MessageManager::AddListener("OnHandleBloodMessage",
                                                                MessageManager::CallBack<>([&] { ++late; }));
                                }));
    MessageManager::BroadMessage("OnHandleBloodMessage");
    EXPECT_EQ(late, 0);
    MessageManager::BroadMessage("OnHandleBloodMessage");
    EXPECT_EQ(late, 1);
}

TEST_F(MessageManagerTest, ADestroyedListenerIsNeverCalled) {
    engine::SceneObject& panel = engine.GetScene().Create("Panel");
    ListeningComponent& listener = panel.Add<ListeningComponent>();
    // The callback is bound to the component, and the test does not unsubscribe it before the
    // object is destroyed.
    MessageManager::AddListener("OnHandleGoldMessage",
                                MessageManager::CallBack<>::Of<&ListeningComponent::OnGold>(&listener));
    MessageManager::BroadMessage("OnHandleGoldMessage");
    EXPECT_EQ(listener.heard, 1);

    engine.GetScene().DestroyNow(panel);
    EXPECT_EQ(listener.heard, 1);
    // The memory is gone with the object; reaching here without a crash under sanitizers is the point.
    MessageManager::BroadMessage("OnHandleGoldMessage");
    // An unknown name would have logged an error, so the empty log shows that the name still
    // stands although its one listener is gone.
    EXPECT_TRUE(capture.errors.empty());
}

}  // namespace
