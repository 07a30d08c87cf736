/*
 * Drives a real engine through object creation, activation, re-parenting, ticking and destruction,
 * and checks what components and lookups report after each step. Hook order is observed through
 * probes that append to one trace shared by the fixture, so a test compares that list with the
 * expected sequence. Creation and activation happen inside the call that causes them, while starts
 * and frame hooks wait for a tick of 0.02 s. Later tests cover placement, handles, scene unloading
 * and the lists of created components that the scene keeps for the pointer.
 */
#include "engine/object/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace {

// Writes every hook it hears into a shared trace, tagged with its name.
class Probe final : public engine::Component {
public:
    static constexpr std::string_view typeName = "Probe";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    // Both frame hooks are requested here, since overriding them is not enough to be called. The
    // trace is held by reference and must outlive the probe; the tag is the probe's own copy.
    Probe(std::vector<std::string>& trace, std::string tag)
        : Component(engine::FrameHook::Frame | engine::FrameHook::LateFrame),
          trace(trace),
          tag(std::move(tag)) {}
    // Set after the component is added, so it only has an effect if the object is still inactive
    // then and creation is yet to come.
    std::function<void()> onCreated;

protected:
    void OnCreated() override {
        trace.push_back(tag + ".created");
        // Runs after the trace entry and as the last step, because the callback may destroy the
        // object this probe belongs to.
        if (onCreated) onCreated();
    }
    void OnActivated() override { trace.push_back(tag + ".activated"); }
    void OnDeactivated() override { trace.push_back(tag + ".deactivated"); }
    void OnStarted() override { trace.push_back(tag + ".started"); }
    void OnFrame() override { trace.push_back(tag + ".frame"); }
    void OnLateFrame() override { trace.push_back(tag + ".late"); }
    void OnDestroying() override { trace.push_back(tag + ".destroying"); }

private:
    std::vector<std::string>& trace;
    std::string tag;
};

// Overrides the frame hook without asking for it.
class Silent final : public engine::Component {
public:
    static constexpr std::string_view typeName = "Silent";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    // Stays 0 as long as the scene goes by the requested hooks and not by the overrides.
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

class SceneTest : public ::testing::Test {
protected:
    // Before the engine: the engine's end still reaches the probes.
    std::vector<std::string> trace;
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    void Tick() { engine.Tick(0.02); }
};

TEST_F(SceneTest, HooksRunInLifecycleOrder) {
    engine::SceneObject& object = scene.Create("A");
    object.Add<Probe>(trace, "a");
    Tick();
    // The tick that follows must add nothing to the trace: an inactive object gets neither frame
    // hook.
    object.SetActiveFlag(false);
    Tick();
    object.SetActiveFlag(true);
    // Destroying an active object deactivates it first, hence the last two entries. The second
    // activation brings no second start, as a component starts once in its life.
    scene.DestroyNow(object);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a.created", "a.activated", "a.started", "a.frame", "a.late",
                                        "a.deactivated", "a.activated", "a.deactivated", "a.destroying"}));
}

TEST_F(SceneTest, OnlyComponentsThatAskForAFrameHookAreCalled) {
    engine::SceneObject& object = scene.Create("A");
    const Silent& silent = object.Add<Silent>();
    // The probe did ask for the hook, so its two frame entries prove that the ticks ran and that
    // the zero count is not due to an idle scene.
    object.Add<Probe>(trace, "p");
    Tick();
    Tick();
    EXPECT_EQ(silent.frames, 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.frame"), 2);
}

TEST_F(SceneTest, AnInactiveParentDefersCreationUntilActivation) {
    engine::SceneObject& parent = scene.Create("Parent");
    parent.SetActiveFlag(false);
    engine::SceneObject& child = scene.Create("Child", &parent.GetTransform());
    child.Add<Probe>(trace, "c");
    Tick();
    EXPECT_TRUE(trace.empty());
    // The child's own flag is untouched by its parent; only the combined answer for the tree is
    // false.
    EXPECT_TRUE(child.ActiveFlag());
    EXPECT_FALSE(child.ActiveInTree());
    parent.SetActiveFlag(true);
    // Both hooks have run before SetActiveFlag returns. There is no start entry because no tick
    // has followed.
    EXPECT_EQ(trace, (std::vector<std::string>{"c.created", "c.activated"}));
}

TEST_F(SceneTest, AComponentDeactivatedBeforeItsStartStartsOnceWhenActiveAgain) {
    engine::SceneObject& object = scene.Create("A");
    object.Add<Probe>(trace, "a");
    // The object is already created and activated here, so its start is pending when it goes
    // inactive. The two ticks below must neither run that start nor lose it.
    object.SetActiveFlag(false);
    Tick();
    Tick();
    object.SetActiveFlag(true);
    // Toggling once more before the tick checks that repeated activation does not queue the start
    // twice.
    object.SetActiveFlag(false);
    object.SetActiveFlag(true);
    Tick();
    Tick();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.started"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.frame"), 2);
    const auto started = std::find(trace.begin(), trace.end(), "a.started");
    // A distance of 1 means the first frame entry directly follows the start, within the same
    // tick.
    EXPECT_EQ(std::find(trace.begin(), trace.end(), "a.frame") - started, 1) << "its start comes first";
}

// The active-in-tree answer is kept, not walked: every change of a flag or a parent must reach the
// whole subtree below it, and only that.
TEST_F(SceneTest, ActiveInTreeFollowsFlagsAndParentsThroughTheSubtree) {
    engine::SceneObject& top = scene.Create("Top");
    engine::SceneObject& middle = scene.Create("Middle", &top.GetTransform());
    engine::SceneObject& leaf = scene.Create("Leaf", &middle.GetTransform());
    engine::SceneObject& other = scene.Create("Other");
    // Reads the four answers afresh at each call, in the order top, middle, leaf, other.
    const auto states = [&] {
        return std::vector<bool>{top.ActiveInTree(), middle.ActiveInTree(), leaf.ActiveInTree(),
                                 other.ActiveInTree()};
    };
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
    top.SetActiveFlag(false);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, true}));
    // Switched off while its parent is off too, so nothing changes yet. When the top comes back
    // on, the middle's own flag still holds it and the leaf inactive.
    middle.SetActiveFlag(false);
    top.SetActiveFlag(true);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));
    // The leaf's own flag was never cleared, so moving it from an inactive parent to an active one
    // is enough to activate it.
    leaf.GetTransform().AttachTo(&other.GetTransform());
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true, true}));
    other.SetActiveFlag(false);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false}));
    engine::SceneObject& late = scene.Create("Late", &leaf.GetTransform());
    EXPECT_FALSE(late.ActiveInTree()) << "made under an inactive parent";
    // Without a parent the leaf depends on its own flag alone, and the change must also reach the
    // object below it.
    leaf.GetTransform().AttachTo(nullptr);
    EXPECT_TRUE(late.ActiveInTree());
    // The middle arrives with its flag still off and is switched on under its new parent. Turning
    // the leaf off afterwards must reach both of its children, the one moved in and the one
    // created there.
    middle.GetTransform().AttachTo(&leaf.GetTransform());
    middle.SetActiveFlag(true);
    EXPECT_TRUE(middle.ActiveInTree());
    leaf.SetActiveFlag(false);
    EXPECT_FALSE(middle.ActiveInTree());
    EXPECT_FALSE(late.ActiveInTree());
}

TEST_F(SceneTest, PathsSiblingsAndWorldPlacement) {
    engine::SceneObject& game = scene.Create("Game");
    engine::SceneObject& ui = scene.Create("UIRoot", &game.GetTransform());
    engine::SceneObject& first = scene.Create("First", &ui.GetTransform());
    engine::SceneObject& second = scene.Create("Second", &ui.GetTransform());
    EXPECT_EQ(scene.Find("Game/UIRoot/Second"), &second);
    EXPECT_EQ(scene.Find("Game/UIRoot/Third"), nullptr);
    EXPECT_EQ(second.Path(), "Game/UIRoot/Second");

    // Moving the second child to the front pushes the first one from index 0 to 1.
    second.GetTransform().MoveToFirst();
    EXPECT_EQ(second.GetTransform().SiblingIndex(), 0u);
    EXPECT_EQ(first.GetTransform().SiblingIndex(), 1u);

    game.GetTransform().SetLocalPosition({1, 2, 3});
    game.GetTransform().SetLocalScale(glm::vec3(2.0f));
    game.GetTransform().SetLocalEulerDegrees({0, 90, 0});
    first.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), a quarter
    // turn about Y makes it (0, 0, -2), and adding (1, 2, 3) gives (1, 2, 1).
    const glm::vec3 world = first.GetTransform().WorldPosition();
    EXPECT_NEAR(world.x, 1.0f, 1e-4);
    EXPECT_NEAR(world.y, 2.0f, 1e-4);
    EXPECT_NEAR(world.z, 1.0f, 1e-4);

    // Re-parenting keeps the world placement unless told otherwise.
    first.GetTransform().AttachTo(nullptr);
    EXPECT_EQ(first.GetTransform().Parent(), nullptr);
    EXPECT_NEAR(glm::distance(first.GetTransform().WorldPosition(), world), 0.0f, 1e-4);
    // The parent's scale of 2 has to move into the local scale, or the object would shrink on
    // leaving its parent.
    EXPECT_NEAR(first.GetTransform().LocalScale().x, 2.0f, 1e-4);
}

TEST_F(SceneTest, HandlesReportDestructionNowAfterADelayAndAtTheEndOfTheFrame) {
    engine::SceneObject& now = scene.Create("Now");
    engine::SceneObject& parent = scene.Create("Later");
    engine::SceneObject& child = scene.Create("Child", &parent.GetTransform());
    engine::SceneObject& frameEnd = scene.Create("FrameEnd");
    // Handles are taken while the objects live, because the plain references must not be used once
    // their object is destroyed.
    const engine::Handle<engine::SceneObject> nowHandle(&now);
    const engine::Handle<engine::SceneObject> childHandle(&child);
    const engine::Handle<engine::SceneObject> frameEndHandle(&frameEnd);

    scene.DestroyNow(now);
    EXPECT_FALSE(nowHandle.IsAlive());

    scene.DestroyAfter(parent, 0.3f);
    scene.DestroyAtFrameEnd(frameEnd);
    // The request alone destroys nothing; the object goes during the next tick.
    EXPECT_TRUE(frameEndHandle.IsAlive());
    Tick();
    EXPECT_FALSE(frameEndHandle.IsAlive());
    // With the tick above this makes 14 ticks, 14 * 0.02 = 0.28 s. The fifteenth reaches the 0.3 s
    // delay.
    for (int i = 0; i < 13; ++i) Tick();
    EXPECT_TRUE(childHandle.IsAlive()) << "0.28 s have passed";
    Tick();
    EXPECT_FALSE(childHandle.IsAlive()) << "a destroyed parent takes its children";
}

TEST_F(SceneTest, AComponentDestroyingItsObjectWhileCreatedStopsTheRestOfItsHooks) {
    engine::SceneObject& object = scene.Create("Doomed");
    // Keeps both probes uncreated until the callback is in place; otherwise Add would run the
    // creation hook at once.
    object.SetActiveFlag(false);
    Probe& first = object.Add<Probe>(trace, "first");
    object.Add<Probe>(trace, "second");
    first.onCreated = [&] { scene.DestroyNow(object); };
    object.SetActiveFlag(true);
    Tick();
    // The first probe was created but not yet activated, so it gets no deactivation. The second
    // was never created and hears nothing at all, not even the destruction.
    EXPECT_EQ(trace, (std::vector<std::string>{"first.created", "first.destroying"}));
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyTheObjectsMarkedToSurvive) {
    engine::SceneObject& kept = scene.Create("Kept");
    kept.KeepAcrossScenes();
    scene.Create("Dropped");
    scene.UnloadAllButKept();
    // An assertion rather than an expectation, since the next line reads element 0.
    ASSERT_EQ(scene.TopLevel().size(), 1u);
    EXPECT_EQ(scene.TopLevel()[0], &kept);
}

// The pointer walks these lists instead of asking every component what it is: they must hold exactly the
// created, undestroyed components of each kind.
TEST_F(SceneTest, ThePointerListsHoldTheCreatedComponentsUntilTheyAreDestroyed) {
    // Flattens the four lists into one, kind by kind, so a single comparison checks both
    // membership and owner.
    const auto listed = [this] {
        std::vector<std::string> names;
        for (const engine::Scene::GraphicEntry& entry : scene.Graphics())
            names.push_back("graphic " + entry.graphic->Owner().Name());
        for (const engine::Scene::PointerTarget& target : scene.PointerReceivers())
            names.push_back("receiver " + target.component->Owner().Name());
        for (const engine::CanvasScaler* canvas : scene.Canvases())
            names.push_back("canvas " + canvas->Owner().Name());
        for (const engine::CanvasGroup* group : scene.CanvasGroups())
            names.push_back("group " + group->Owner().Name());
        return names;
    };
    engine::SceneObject& canvas = scene.Create("Canvas");
    canvas.SetActiveFlag(false);
    canvas.Add<engine::CanvasScaler>();
    engine::SceneObject& button = scene.Create("Button", &canvas.GetTransform());
    button.Add<engine::Image>();
    engine::Button& press = button.Add<engine::Button>();
    engine::SceneObject& panel = scene.Create("Panel", &canvas.GetTransform());
    panel.Add<engine::CanvasGroup>();
    EXPECT_TRUE(listed().empty()) << "nothing is created below an inactive canvas";

    canvas.SetActiveFlag(true);
    // The image and the button share one object but land in different lists, so that object's name
    // appears twice.
    EXPECT_EQ(listed(), (std::vector<std::string>{"graphic Button", "receiver Button", "canvas Canvas",
                                                  "group Panel"}));
    canvas.SetActiveFlag(false);
    EXPECT_EQ(listed().size(), 4u) << "deactivating destroys nothing";
    canvas.SetActiveFlag(true);

    // Removes one component and leaves its object alive: only the receiver entry goes, and the
    // image stays listed.
    scene.DestroyNow(press);
    EXPECT_EQ(listed(), (std::vector<std::string>{"graphic Button", "canvas Canvas", "group Panel"}));
    scene.DestroyNow(canvas);
    EXPECT_TRUE(listed().empty()) << "a destroyed object takes its subtree's components";
}

TEST_F(SceneTest, AListedGraphicKnowsTheFirstRectangleOfItsObject) {
    engine::SceneObject& object = scene.Create("Icon");
    const engine::Image& image = object.Add<engine::Image>();
    ASSERT_EQ(scene.Graphics().size(), 1u);
    // A graphic is listed even when its object has no rectangle.
    EXPECT_EQ(scene.Graphics()[0].rect, nullptr);
    engine::RectTransform& first = object.Add<engine::RectTransform>();
    EXPECT_EQ(scene.Graphics()[0].rect, &first) << "a rectangle added after the graphic";
    engine::RectTransform& second = object.Add<engine::RectTransform>();
    // A second rectangle does not replace the first. It takes over only when the first is
    // destroyed, and with the last one gone the entry falls back to null while the graphic stays
    // listed.
    EXPECT_EQ(scene.Graphics()[0].rect, &first);
    scene.DestroyNow(first);
    EXPECT_EQ(scene.Graphics()[0].rect, &second);
    scene.DestroyNow(second);
    EXPECT_EQ(scene.Graphics()[0].rect, nullptr);
    EXPECT_EQ(scene.Graphics()[0].graphic, &image);
}

}  // namespace
