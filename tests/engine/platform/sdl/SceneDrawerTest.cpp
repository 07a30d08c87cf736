/*
 * Checks the drawn result by sampling single pixels: material colours, depth order, what a camera
 * leaves out, and lighting. The first test asks for a material's colour directly and needs no
 * drawing. The others place meshes before the fixture's camera, take a frame and compare pixels
 * with a colour or with the empty background. Several change a material, object, camera or light
 * between frames, so they also show that each frame reads the current state.
 */
#include "engine/platform/sdl/SceneDrawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/platform/sdl/OffscreenFixture.h"
#include "engine/render/Light.h"

namespace {

constexpr glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 yellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};

TEST(MaterialColorTest, TheIndexPicksOneOfFourColoursClamped) {
    engine::Material material("Block");
    material.SetColor("_Color", grey);
    const struct {
        float index;
        // Out-of-range values clamp to the ends: -1 gives the first colour and 7 the fourth. 1.6
        // gives the third, so the index is rounded to 2 and not cut to 1. A NaN falls back to the
        // first.
        glm::vec4 expected;
    } cases[] = {
        {0.0f, red},  {1.0f, green},  {2.0f, blue}, {3.0f, yellow},
        {-1.0f, red}, {7.0f, yellow}, {1.6f, blue}, {std::numeric_limits<float>::quiet_NaN(), red},
    };
    EXPECT_EQ(engine::MaterialColor(material), grey) << "no index: the plain colour";
    material.SetColor("_Color1", red);
    material.SetColor("_Color2", green);
    material.SetColor("_Color3", blue);
    material.SetColor("_Color4", yellow);
    for (const auto& [index, expected] : cases) {
        material.SetFloat("_Index", index);
        EXPECT_EQ(engine::MaterialColor(material), expected) << "index " << index;
    }
}

using SceneDrawerTest = testsupport::OffscreenFixture;

TEST_F(SceneDrawerTest, ASharedBlockMaterialRecoloursEveryBlockByItsIndex) {
    auto material = Flat(grey);
    material->SetColor("_Color1", red);
    material->SetColor("_Color2", green);
    material->SetFloat("_Index", 1.0f);
    MakeMesh("Left", material, {-1.0f, 0.0f, 0.0f}, 0.8f);
    MakeMesh("Right", material, {1.0f, 0.0f, 0.0f}, 0.8f);
    engine::PixelImage image = Frame();
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    // Camera at z = -5 with a 60 degree view: x = +-1 lands about 36 pixels either side of the middle.
    EXPECT_TRUE(Near(PixelAt(image, width / 2 - 36, height / 2), green));
    EXPECT_TRUE(Near(PixelAt(image, width / 2 + 36, height / 2), green));
    // Only the material changes and neither mesh is touched, so both must read it through the
    // shared pointer when drawn.
    material->SetFloat("_Index", 0.0f);
    image = Frame();
    EXPECT_TRUE(Near(PixelAt(image, width / 2 - 36, height / 2), red));
    EXPECT_TRUE(Near(PixelAt(image, width / 2 + 36, height / 2), red));
}

TEST_F(SceneDrawerTest, NearerSurfacesHideFartherOnesWhateverTheOrder) {
    // The near mesh is made first; if later meshes simply painted over earlier ones, the centre
    // would come out green.
    MakeMesh("Near", Flat(red), {0.0f, 0.0f, -2.0f}, 0.5f);
    MakeMesh("Far", Flat(green), {0.0f, 0.0f, 2.0f}, 4.0f);
    const engine::PixelImage image = Frame();
    EXPECT_TRUE(Near(PixelAt(image, width / 2, height / 2), red));
    // Thirty rows off the middle lies outside the small near mesh but still on the large far one.
    EXPECT_TRUE(Near(PixelAt(image, width / 2, height / 2 - 30), green));
}

TEST_F(SceneDrawerTest, WhatACameraLeavesOut) {
    engine::SceneObject& block = MakeMesh("Block", Flat(red), {0.0f, 0.0f, 0.0f}, 1.0f);
    // Sampled near a corner, well clear of the block, to learn the background colour.
    const glm::ivec4 empty = PixelAt(Frame(), 2, 2);
    // Each case switches one reason for not drawing on with true and off again with false.
    const std::pair<const char*, std::function<void(bool)>> cases[] = {
        {"a layer the camera does not draw",
         [&](bool on) {
             // An empty list excludes nothing, since the block is drawn with it; a list naming
             // only another layer leaves the block out.
             camera->cullingLayers = on ? std::vector<std::string>{"UI"} : std::vector<std::string>{};
         }},
        {"an inactive object", [&](bool on) { block.SetActiveFlag(!on); }},
        {"a disabled renderer", [&](bool on) { block.Get<engine::MeshRenderer>()->SetEnabled(!on); }},
        {"an object behind the camera",
         [&](bool on) {
             // The camera stands at z = -5 and looks along +Z, so -10 is behind it.
             block.GetTransform().SetLocalPosition({0.0f, 0.0f, on ? -10.0f : 0.0f});
         }},
        {"a disabled camera", [&](bool on) { camera->SetEnabled(!on); }},
    };
    for (const auto& [name, leaveOut] : cases) {
        leaveOut(true);
        EXPECT_EQ(PixelAt(Frame(), width / 2, height / 2), empty) << name;
        leaveOut(false);
        // Seeing the block again shows that the case was undone. Otherwise the next one could pass
        // because of what this one left behind.
        EXPECT_TRUE(Near(PixelAt(Frame(), width / 2, height / 2), red)) << name;
    }
}

TEST_F(SceneDrawerTest, LitFacesTakeTheLightsColour) {
    // Unlike the flat materials this one leaves the unlit flag alone, so the light affects its
    // colour.
    auto material = std::make_shared<engine::Material>("Lit");
    material->SetColor("_Color", glm::vec4(1.0f));
    MakeMesh("Block", material, {0.0f, 0.0f, 0.0f}, 1.0f);
    engine::SceneObject& lightObject = engine.GetScene().Create("Light");
    // Shining along +Z, straight onto the face the camera sees.
    engine::Light& light = lightObject.Add<engine::Light>();
    light.color = glm::vec4(1.0f, 0.2f, 0.2f, 1.0f);
    const glm::ivec4 lit = PixelAt(Frame(), width / 2, height / 2);
    EXPECT_GT(lit.r, lit.g + 60) << "a red light makes a white face red";
    light.intensity = 0.0f;
    const glm::ivec4 dark = PixelAt(Frame(), width / 2, height / 2);
    // Only asks for a darker face, not a black one, so some brightness may remain at zero
    // intensity.
    EXPECT_LT(dark.r, lit.r) << "without the light the face is darker";
}

}  // namespace
