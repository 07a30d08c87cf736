/*
 * Writes material and template files, loads them through the engine's material store and checks
 * what renderers and callers receive. The store gives one shared object per path, so a change
 * through one renderer is seen by all that use it. Faults never leave a caller without a material:
 * a bad file gives a plain white one, a bad property a default value, and both leave lines in the
 * log capture. Renderers that name no material get the store's default.
 */
#include "engine/render/Materials.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

using MaterialsTest = testsupport::RenderFixture;

TEST_F(MaterialsTest, RenderersOfEveryInstanceOfEveryTemplateShareOneMaterialPerPath) {
    Write("Materials/Block1",
          R"({"floats": {"_Index": 0}, "colors": {"_Color1": "#FF0000", "_Color2": "#00FF00"}})");
    Write("Blocks/Block1", R"({"name": "Block1", "components": [{"type": "MeshRenderer", "mesh": "Cube",
        "material": "Materials/Block1"}], "children": [{"name": "Edge", "components": [{"type": "MeshRenderer",
        "mesh": "Prism", "material": "Materials/Block1"}]}]})");
    Write("Blocks/Long", R"({"name": "Long", "components": [{"type": "MeshRenderer", "mesh": "Cylinder",
        "material": "Materials/Block1"}]})");
    std::vector<engine::MeshRenderer*> renderers;
    // Block1 holds two renderers, its root and its child Edge, and Long holds one, so the four
    // instances give 2 + 1 + 2 + 1 = 6.
    for (const char* path : {"Blocks/Block1", "Blocks/Long", "Blocks/Block1", "Blocks/Long"}) {
        for (engine::MeshRenderer* renderer : Instantiate(path).GetAllInTree<engine::MeshRenderer>()) {
            renderers.push_back(renderer);
        }
    }
    ASSERT_EQ(renderers.size(), 6u);

    // Changed through the last Long instance only; the loop below has to see 2 from every
    // renderer, including those of Block1.
    renderers[5]->SharedMaterial()->SetFloat("_Index", 2.0f);
    for (const engine::MeshRenderer* renderer : renderers) {
        // Loading the path again returns the object already in use, so the changed value is not
        // replaced by the one in the file.
        EXPECT_EQ(renderer->SharedMaterial(), engine.GetMaterials().Load("Materials/Block1"));
        nlohmann::json summary;
        renderer->Describe(summary);
        EXPECT_EQ(summary["material"], "Block1");
        EXPECT_EQ(summary["_Index"], 2.0f);
    }
    // Index 1 is Edge in the first Block1, which keeps its own mesh while sharing the material.
    EXPECT_EQ(renderers[1]->Mesh(), engine::PrimitiveMesh::Prism);
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(MaterialsTest, ReadsEveryPropertyOfTheFile) {
    Write("Materials/Glow",
          R"({"color": "#FF6EC7", "emission": "#331122", "floats": {"_Index": 3, "_Speed": 0.5},
        "colors": {"_Color4": [0, 0, 1, 0.5]}, "unlit": true, "transparent": true})");
    const std::shared_ptr<engine::Material> glow = engine.GetMaterials().Load("Materials/Glow");
    EXPECT_EQ(glow->Name(), "Glow");
    // The file's "color" and "emission" keys land under the property names _Color and _Emission.
    // The hex pairs are bytes over 255: 6E is 110 and C7 is 199.
    EXPECT_EQ(glow->GetColor("_Color"), (glm::vec4(1.0f, 110.0f / 255, 199.0f / 255, 1.0f)));
    EXPECT_EQ(glow->GetColor("_Emission"), (glm::vec4(51.0f / 255, 17.0f / 255, 34.0f / 255, 1.0f)));
    EXPECT_EQ(glow->GetFloat("_Index"), 3.0f);
    EXPECT_EQ(glow->GetFloat("_Speed"), 0.5f);
    // A colour may also be an array of numbers, taken as they are, without dividing by 255.
    EXPECT_EQ(glow->GetColor("_Color4"), glm::vec4(0, 0, 1, 0.5f));
    // The second argument comes back only when the property is absent.
    EXPECT_EQ(glow->GetFloat("_Missing", -1.0f), -1.0f);
    EXPECT_EQ(glow->GetColor("_Missing", glm::vec4(0.25f)), glm::vec4(0.25f));
    EXPECT_TRUE(glow->unlit);
    EXPECT_TRUE(glow->transparent);
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(MaterialsTest, AMissingOrDamagedFileIsLoggedOnceAndGivesOneSharedPlainWhiteMaterial) {
    // The first file is cut off in the middle of its JSON; the second is valid JSON but not an
    // object.
    Write("Materials/Broken", R"({"color": )");
    Write("Materials/NotAnObject", R"([1, 2])");
    for (const char* path : {"Materials/Nothing", "Materials/Broken", "Materials/NotAnObject"}) {
        capture.Clear();
        const std::shared_ptr<engine::Material> first = engine.GetMaterials().Load(path);
        const std::shared_ptr<engine::Material> second = engine.GetMaterials().Load(path);
        // The failure is remembered under its path, so the second load gives the same object and
        // adds no line.
        EXPECT_EQ(first, second) << path;
        EXPECT_EQ(first->GetColor("_Color"), glm::vec4(1.0f)) << path;
        EXPECT_FALSE(first->HasFloat("_Index")) << path;
        ASSERT_EQ(capture.errors.size(), 1u) << path;
        EXPECT_NE(capture.errors[0].find(path), std::string::npos) << capture.errors[0];
    }
}

TEST_F(MaterialsTest, BadPropertiesAreLoggedByNameAndTheRestLoads) {
    Write("Materials/Odd", R"({"color": "pink", "floats": {"_Index": "two", "_Speed": 2},
        "colors": {"_Color1": "#00FF00", "_Color2": 5}, "unlit": "yes"})");
    const std::shared_ptr<engine::Material> odd = engine.GetMaterials().Load("Materials/Odd");
    EXPECT_EQ(odd->GetColor("_Color"), glm::vec4(1.0f));
    // A bad entry still creates its property: the result is 0 and not the fallback -1, so the name
    // exists with a default value.
    EXPECT_EQ(odd->GetFloat("_Index", -1.0f), 0.0f);
    EXPECT_EQ(odd->GetFloat("_Speed"), 2.0f);
    EXPECT_EQ(odd->GetColor("_Color1"), glm::vec4(0, 1, 0, 1));
    // The same holds for colours: white comes back rather than the transparent black passed as
    // fallback.
    EXPECT_EQ(odd->GetColor("_Color2", glm::vec4(0.0f)), glm::vec4(1.0f));
    EXPECT_FALSE(odd->unlit);
    // One line for each bad property, in the order checked below: the colour, the floats, the
    // colours, then the flag. Asserted because the lines are read by index.
    ASSERT_EQ(capture.errors.size(), 4u);
    EXPECT_EQ(capture.errors[0].rfind("the material Materials/Odd: \"color\" must be a colour", 0), 0u);
    EXPECT_EQ(
        capture.errors[1].rfind("the floats of the material Materials/Odd: \"_Index\" must be a number", 0),
        0u);
    EXPECT_EQ(capture.errors[2].rfind("the colors of the material Materials/Odd: \"_Color2\"", 0), 0u);
    EXPECT_EQ(capture.errors[3].rfind("the material Materials/Odd: \"unlit\"", 0), 0u);
}

TEST_F(MaterialsTest, RenderersWithoutAMaterialShareThePlainWhiteDefault) {
    engine::SceneObject& plain = FromEntry(R"({"type": "MeshRenderer", "mesh": "Sphere"})");
    // Made in code rather than from a template, so the default must not depend on reading JSON.
    engine::SceneObject& made = engine.GetScene().Create("Made");
    engine::MeshRenderer& renderer = made.Add<engine::MeshRenderer>();
    EXPECT_EQ(plain.Get<engine::MeshRenderer>()->SharedMaterial(), engine.GetMaterials().Default());
    EXPECT_EQ(renderer.SharedMaterial(), engine.GetMaterials().Default());
    renderer.SetSharedMaterial(engine.GetMaterials().Load("Materials/Nothing"));
    // No file is written for this path here, yet the material carries the last part of it as its
    // name, which sets it apart from the default.
    EXPECT_EQ(renderer.SharedMaterial()->Name(), "Nothing");
    // Null does not leave the renderer empty but puts the default back.
    renderer.SetSharedMaterial(nullptr);
    EXPECT_EQ(renderer.SharedMaterial(), engine.GetMaterials().Default());
}

TEST_F(MaterialsTest, AnUnknownMeshNameIsLoggedAndLeavesACube) {
    engine::SceneObject& odd = FromEntry(R"({"type": "MeshRenderer", "mesh": "Teapot"})");
    EXPECT_EQ(odd.Get<engine::MeshRenderer>()->Mesh(), engine::PrimitiveMesh::Cube);
    // The line is read just below, so the count has to hold first.
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_EQ(
        capture.errors[0].rfind("MeshRenderer on Entry: \"mesh\" must be one of \"Cube\", \"Sphere\"", 0), 0u)
        << capture.errors[0];
}

}  // namespace
