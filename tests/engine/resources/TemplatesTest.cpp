/*
 * Checks how JSON templates in a resource folder are turned into objects of the scene. Each test
 * writes its templates into a scratch folder that the engine uses as its resource root, then
 * instantiates them by path without the extension. The outcome is a pointer to the new root object
 * or an error text. Failures must leave neither objects in the scene nor errors in the log, which
 * the fixture captures. One component that destroys its owner on creation covers instances that
 * vanish while they are being woken up.
 */
#include "engine/resources/Templates.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

// Destroys its own object as soon as it is created, as a component refusing a second copy would.
class SelfDestroying final : public engine::Component {
public:
    static constexpr std::string_view typeName = "SelfDestroying";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

protected:
    // The object goes away at once, while this call is still running, so nothing that belongs to
    // the component may be used after it.
    void OnCreated() override { engine::Engine::Current().GetScene().DestroyNow(Owner()); }
};

class TemplatesTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the folder exists before the engine is
    // pointed at it.
    TemplatesTest() { engine.GetResources().SetRoot(folder.Path()); }

    void Write(const std::string& path, const std::string& json) {
        const std::filesystem::path file = folder.Path() / (path + ".json");
        testsupport::WriteFile(file, json);
    }

    // The order of these three matters: the engine is destroyed before the folder its resources
    // come from, and the capture, which is tied to the engine's log, goes before the engine.
    testsupport::ScratchFolder folder;
    engine::Engine engine;
    testsupport::LogCapture capture{engine.GetLog()};
};

TEST_F(TemplatesTest, InstantiatesTheHierarchyWithTheCloneSuffixOnItsRootOnly) {
    // The raw string needs its own delimiter j, because the name "Icon (big)" holds a parenthesis
    // followed by a quote, which would end a plain raw string.
    Write("Panel/Row", R"j({"name": "Row", "position": [3, 4, 5], "scale": 2, "rotation": [0, 45, 0],
        "components": [{"type": "AudioSource", "volume": 0.5, "loop": true}],
        "children": [{"name": "Label", "active": false}, {"name": "Icon (big)", "layer": "UI"}]})j");
    const engine::Result<engine::SceneObject*> made = engine.GetTemplates().Instantiate("Panel/Row");
    ASSERT_TRUE(made) << made.Error();
    const engine::SceneObject* row = made.Value();
    EXPECT_EQ(row->Name(), "Row(Clone)");
    EXPECT_EQ(row->GetTransform().LocalPosition(), glm::vec3(3, 4, 5));
    // A single number as scale applies to all three axes.
    EXPECT_EQ(row->GetTransform().LocalScale(), glm::vec3(2));
    ASSERT_NE(row->Get<engine::AudioSource>(), nullptr);
    EXPECT_FLOAT_EQ(row->Get<engine::AudioSource>()->volume, 0.5f);
    EXPECT_TRUE(row->Get<engine::AudioSource>()->looping);
    ASSERT_EQ(row->GetTransform().ChildCount(), 2u);
    EXPECT_FALSE(row->GetTransform().ChildAt(0).Owner().ActiveFlag());
    EXPECT_EQ(row->GetTransform().ChildAt(1).Owner().Name(), "Icon (big)");
    EXPECT_EQ(row->GetTransform().ChildAt(1).Owner().Layer(), "UI");
}

TEST_F(TemplatesTest, AMissingOrDamagedTemplateFailsWithTheReasonAndBuildsNothing) {
    struct Case {
        const char* path;
        const char* json;  // nullptr: no file
        const char* reason;
    };
    // Panel/Nothing is never written, so it serves both as the missing file and as the missing
    // child of Bad/Nested. Bad/Loop names itself as its template, so only the limit on nesting can
    // end it.
    const Case cases[] = {
        {"Panel/Nothing", nullptr, "missing"},
        {"Bad/Json", "{\"name\": ", "not valid JSON"},
        {"Bad/NoName", R"({"children": []})", "no \"name\""},
        {"Bad/Component", R"({"name": "X", "components": [{"type": "NoSuchThing"}]})", "NoSuchThing"},
        {"Bad/Position", R"({"name": "X", "position": [1, 2]})", "three numbers"},
        {"Bad/Nested", R"({"name": "X", "children": [{"template": "Panel/Nothing"}]})", "Panel/Nothing"},
        {"Bad/Loop", R"({"template": "Bad/Loop"})", "nest too deep"},
    };
    for (const Case& each : cases) {
        if (each.json != nullptr) Write(each.path, each.json);
        const engine::Result<engine::SceneObject*> made = engine.GetTemplates().Instantiate(each.path);
        EXPECT_FALSE(made) << each.path;
        EXPECT_NE(made.Error().find(each.reason), std::string::npos) << each.path << ": " << made.Error();
        // The path that was asked for must be in the message too, even when the fault lies in a
        // nested template: Bad/Nested has to name itself as well as Panel/Nothing.
        EXPECT_NE(made.Error().find(each.path), std::string::npos) << each.path << ": " << made.Error();
    }
    EXPECT_TRUE(capture.errors.empty()) << "the caller decides what to log";
    // Checked once after all cases, so an object left at the top level by a single failed build
    // would show.
    EXPECT_TRUE(engine.GetScene().TopLevel().empty());
}

TEST_F(TemplatesTest, NestedTemplatesTakeTheOverridesOfTheirEntry) {
    Write("Parts/Star", R"({"name": "Star", "position": [1, 1, 1]})");
    Write("Panel/Stars",
          R"({"name": "Stars", "children": [{"template": "Parts/Star", "name": "Star1", "active": false}]})");
    const engine::Result<engine::SceneObject*> stars = engine.GetTemplates().Instantiate("Panel/Stars");
    ASSERT_TRUE(stars) << stars.Error();
    // The entry sets the name and the active flag, which win over the template. It gives no
    // position, so the template's (1, 1, 1) stays.
    const engine::SceneObject& star = stars.Value()->GetTransform().ChildAt(0).Owner();
    EXPECT_EQ(star.Name(), "Star1");
    EXPECT_FALSE(star.ActiveFlag());
    EXPECT_EQ(star.GetTransform().LocalPosition(), glm::vec3(1));
}

TEST_F(TemplatesTest, AnInstanceDestroyedAsItWakesUpFailsWithoutTouchingItsMemory) {
    // Must come before the templates are instantiated, since a component type the registry does
    // not know makes the build fail.
    engine.Registry().Register<SelfDestroying>();
    Write("Panel/Once",
          R"({"name": "Once", "children": [{"name": "Inner", "components": [{"type": "SelfDestroying"}]}]})");
    Write("Panel/Gone", R"({"name": "Gone", "components": [{"type": "SelfDestroying"}]})");
    const engine::Result<engine::SceneObject*> inner = engine.GetTemplates().Instantiate("Panel/Once");
    ASSERT_TRUE(inner) << inner.Error();
    // Only the child destroyed itself, so the instance still counts as made, but without that
    // child.
    EXPECT_EQ(inner.Value()->GetTransform().ChildCount(), 0u);
    const engine::Result<engine::SceneObject*> gone = engine.GetTemplates().Instantiate("Panel/Gone");
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.Error(), "the instance of Panel/Gone was destroyed as it woke up");
    // The one object left is the root made from Panel/Once; nothing of Panel/Gone remains.
    EXPECT_EQ(engine.GetScene().TopLevel().size(), 1u);
}

}  // namespace
