#include "engine/resources/Templates.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

class TemplatesTest : public ::testing::Test {
protected:
    TemplatesTest() { engine.GetResources().SetRoot(folder.Path()); }

    void Write(const std::string& path, const std::string& json) {
        const std::filesystem::path file = folder.Path() / (path + ".json");
        testsupport::WriteFile(file, json);
    }

    testsupport::ScratchFolder folder;
    engine::Engine engine;
    testsupport::LogCapture capture{engine.GetLog()};
};

TEST_F(TemplatesTest, InstantiatesTheHierarchyWithTheCloneSuffixOnItsRootOnly) {
    Write("Panel/Row", R"j({"name": "Row", "position": [3, 4, 5], "scale": 2, "rotation": [0, 45, 0],
        "components": [{"type": "AudioSource", "volume": 0.5, "loop": true}],
        "children": [{"name": "Label", "active": false}, {"name": "Icon (big)", "layer": "UI"}]})j");
    engine::SceneObject* row = engine.GetTemplates().Instantiate("Panel/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name(), "Row(Clone)");
    EXPECT_EQ(row->GetTransform().LocalPosition(), glm::vec3(3, 4, 5));
    EXPECT_EQ(row->GetTransform().LocalScale(), glm::vec3(2));
    ASSERT_NE(row->Get<engine::AudioSource>(), nullptr);
    EXPECT_FLOAT_EQ(row->Get<engine::AudioSource>()->volume, 0.5f);
    EXPECT_TRUE(row->Get<engine::AudioSource>()->looping);
    ASSERT_EQ(row->GetTransform().ChildCount(), 2u);
    EXPECT_FALSE(row->GetTransform().ChildAt(0).Owner().ActiveFlag());
    EXPECT_EQ(row->GetTransform().ChildAt(1).Owner().Name(), "Icon (big)");
    EXPECT_EQ(row->GetTransform().ChildAt(1).Owner().Layer(), "UI");
}

TEST_F(TemplatesTest, AMissingTemplateIsQuietAndADamagedOneIsLoggedAndBuildsNothing) {
    EXPECT_EQ(engine.GetTemplates().Instantiate("Panel/Nothing"), nullptr);
    EXPECT_TRUE(capture.errors.empty());

    const std::pair<const char*, const char*> damaged[] = {
        {"Bad/Json", "{\"name\": "},
        {"Bad/NoName", R"({"children": []})"},
        {"Bad/Component", R"({"name": "X", "components": [{"type": "NoSuchThing"}]})"},
        {"Bad/Position", R"({"name": "X", "position": [1, 2]})"},
        {"Bad/Loop", R"({"template": "Bad/Loop"})"},
    };
    for (const auto& [path, json] : damaged) {
        Write(path, json);
        capture.Clear();
        EXPECT_EQ(engine.GetTemplates().Instantiate(path), nullptr) << path;
        EXPECT_EQ(capture.errors.size(), 1u) << path;
    }
    EXPECT_TRUE(engine.GetScene().TopLevel().empty());
}

TEST_F(TemplatesTest, NestedTemplatesTakeTheOverridesOfTheirEntry) {
    Write("Parts/Star", R"({"name": "Star", "position": [1, 1, 1]})");
    Write("Panel/Stars",
          R"({"name": "Stars", "children": [{"template": "Parts/Star", "name": "Star1", "active": false}]})");
    engine::SceneObject* stars = engine.GetTemplates().Instantiate("Panel/Stars");
    ASSERT_NE(stars, nullptr);
    const engine::SceneObject& star = stars->GetTransform().ChildAt(0).Owner();
    EXPECT_EQ(star.Name(), "Star1");
    EXPECT_FALSE(star.ActiveFlag());
    EXPECT_EQ(star.GetTransform().LocalPosition(), glm::vec3(1));
}

}  // namespace
