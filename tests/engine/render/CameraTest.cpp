/*
 * Builds cameras and lights from JSON entries and checks the values they take, the layers a camera
 * draws and the lines logged for bad input. A bad property does not stop the component from being
 * made: it keeps its default and leaves a line in the log capture. Tests therefore check the
 * component and the number of logged lines together.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/render/Light.h"

namespace {

using CameraTest = testsupport::RenderFixture;

TEST_F(CameraTest, DrawsOnlyItsLayersAndEveryLayerWhenItNamesNone) {
    engine::SceneObject& object = FromEntry(R"({"type": "Camera", "fieldOfView": 50, "depth": 2, "near": 0.5,
        "far": 300, "layers": ["Block", "Player", "Default"]})");
    const engine::Camera& camera = *object.Get<engine::Camera>();
    EXPECT_FLOAT_EQ(camera.fieldOfViewDegrees, 50.0f);
    EXPECT_FLOAT_EQ(camera.depth, 2.0f);
    EXPECT_FLOAT_EQ(camera.nearPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera.farPlane, 300.0f);
    EXPECT_EQ(camera.cullingLayers, (std::vector<std::string>{"Block", "Player", "Default"}));
    EXPECT_TRUE(camera.DrawsLayer("Player"));
    EXPECT_FALSE(camera.DrawsLayer("UI"));
    // A camera that names no layers draws them all, so an empty list means no limit rather than
    // nothing to draw.
    EXPECT_TRUE(engine::Camera().DrawsLayer("UI"));
    nlohmann::json summary;
    camera.Describe(summary);
    EXPECT_EQ(summary["layers"], nlohmann::json({"Block", "Player", "Default"}));
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(CameraTest, BadValuesKeepTheDefaultsWithALine) {
    // Compared against a fresh camera, so changing a default does not break this test.
    const engine::Camera defaults;
    // Each entry holds one fault and so costs one line. In the third both numbers are fine alone,
    // but near 10 lies beyond far 5, and the pair falls back together.
    const char* entries[] = {
        R"({"type": "Camera", "fieldOfView": 0})",
        R"({"type": "Camera", "layers": "Block"})",
        R"({"type": "Camera", "near": 10, "far": 5})",
        R"({"type": "Camera", "depth": "front"})",
    };
    for (const char* entry : entries) {
        // Lines add up in the capture, so without this the count would include earlier entries.
        capture.Clear();
        const engine::Camera& camera = *FromEntry(entry).Get<engine::Camera>();
        EXPECT_FLOAT_EQ(camera.fieldOfViewDegrees, defaults.fieldOfViewDegrees) << entry;
        EXPECT_TRUE(camera.cullingLayers.empty()) << entry;
        EXPECT_FLOAT_EQ(camera.nearPlane, defaults.nearPlane) << entry;
        EXPECT_FLOAT_EQ(camera.farPlane, defaults.farPlane) << entry;
        EXPECT_FLOAT_EQ(camera.depth, defaults.depth) << entry;
        EXPECT_EQ(capture.errors.size(), 1u) << entry;
    }
}

TEST_F(CameraTest, ALightReadsItsKindColourAndIntensity) {
    const engine::Light& point = *FromEntry(R"({"type": "Light", "kind": "Point", "color": "#FF0000",
        "intensity": 2, "range": 4})")
                                      .Get<engine::Light>();
    EXPECT_EQ(point.kind, engine::LightKind::Point);
    EXPECT_EQ(point.color, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(point.intensity, 2.0f);
    EXPECT_FLOAT_EQ(point.range, 4.0f);
    EXPECT_TRUE(capture.errors.empty());

    const engine::Light& odd =
        *FromEntry(R"({"type": "Light", "kind": "Spot", "intensity": -1})").Get<engine::Light>();
    EXPECT_EQ(odd.kind, engine::LightKind::Directional);
    EXPECT_FLOAT_EQ(odd.intensity, 1.0f);
    // The unknown kind and the negative intensity are reported separately, one line each.
    EXPECT_EQ(capture.errors.size(), 2u);
}

}  // namespace
