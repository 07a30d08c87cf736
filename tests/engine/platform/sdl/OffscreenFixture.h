// An engine with the desktop backend drawing off screen (SDL's offscreen driver, software GL) into a
// small 108 x 192 picture, a camera looking along +Z from z = -5, and helpers to read drawn pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/platform/sdl/Desktop.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace testsupport {

// Shared base for tests that need a working backend. SetUp opens the desktop and places the
// camera; a test then fills the scene, calls Frame and reads pixels from the returned picture.
class OffscreenFixture : public ::testing::Test {
protected:
    static constexpr int width = 108;
    static constexpr int height = 192;

    void SetUp() override {
        engine::DesktopOptions options;
        options.window = {width, height, true, "test"};
        engine::Result<std::unique_ptr<engine::Desktop>> opened = engine::Desktop::Open(engine, options);
        // A failed assertion in SetUp makes GoogleTest skip the test body, so tests can use the
        // desktop and the camera without checking them.
        ASSERT_TRUE(opened) << opened.Error();
        desktop = std::move(opened).Value();
        engine::SceneObject& cameraObject = engine.GetScene().Create("Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -5.0f});
        camera = &cameraObject.Add<engine::Camera>();
    }

    // An unlit material of one colour, so the drawn pixel is exactly that colour.
    static std::shared_ptr<engine::Material> Flat(const glm::vec4& color) {
        auto material = std::make_shared<engine::Material>("Flat");
        material->SetColor("_Color", color);
        material->unlit = true;
        return material;
    }
    // The scene owns the object, so the reference holds until the object is destroyed. Passing one
    // material to several calls makes the meshes share it.
    engine::SceneObject& MakeMesh(const std::string& name, std::shared_ptr<engine::Material> material,
                                  glm::vec3 position, float scale) {
        engine::SceneObject& object = engine.GetScene().Create(name);
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalScale(glm::vec3(scale));
        object.Add<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
        return object;
    }

    // Draws the scene as it stands, without ticking the engine, so changes made since the last
    // call show up at once.
    engine::PixelImage Frame() {
        desktop->Draw();
        return desktop->Capture(0, 0, width, height);
    }
    // Pixels lie row by row with four bytes each: in a picture 108 wide, (54, 96) starts at (96 *
    // 108 + 54) * 4 = 41688. Both coordinates must lie inside the picture.
    static glm::ivec4 PixelAt(const engine::PixelImage& image, int x, int y) {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
    }
    // Compares red, green and blue only and ignores alpha. A channel of 1.0 becomes 255, so with
    // the default tolerance it matches from 253 up.
    static bool Near(const glm::ivec4& pixel, const glm::vec4& color, int tolerance = 2) {
        const glm::ivec4 expected(glm::round(color * 255.0f));
        return glm::all(
            glm::lessThanEqual(glm::abs(glm::ivec3(pixel) - glm::ivec3(expected)), glm::ivec3(tolerance)));
    }

    engine::Engine engine;
    // Declared after the engine it was opened on, so it is destroyed first, while that engine
    // still exists.
    std::unique_ptr<engine::Desktop> desktop;
    // Owned by its scene object; null until SetUp has run.
    engine::Camera* camera = nullptr;
};

}  // namespace testsupport
