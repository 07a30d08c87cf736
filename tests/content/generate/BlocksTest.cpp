// The pooled track pieces: each scene's block draws with one colour-stepping material, only the obstacle
// glows the warning colour, the diamond sparkles and the reward marker is a user-interface object.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/generate/BuiltResources.h"
#include "content/generate/ColourMath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace testsupport {
namespace {

// Instantiates the generated block templates and inspects their layers, renderers, materials and
// particle systems. Make also fails a test when a template logs an error while it is built. The
// colour rules are measured by hue and saturation, and the four step colours named here are used
// twice: to check that they are vivid, and to check that they stay clear of the obstacle's warning
// colour.
constexpr const char* kStepColours[] = {"_Color1", "_Color2", "_Color3", "_Color4"};

class BlocksTest : public BuiltResources {};

TEST_F(BlocksTest, EachSceneBlockStepsThroughFourBrightColoursOfOneSharedMaterial) {
    for (int scene = 1; scene <= 4; ++scene) {
        const std::string number = std::to_string(scene);
        engine::SceneObject* block = Make("Blocks/Block" + number);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Layer(), "Block");
        const engine::MeshRenderer* renderer = block->Get<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << "the game takes the material from the block's root";
        const std::shared_ptr<engine::Material> material =
            engine.GetMaterials().Load("Materials/Block" + number);
        // Compares pointers, not values: the renderer must hold the very material the cache
        // returns for this path. A copy with equal colours would fail, and a change to the loaded
        // material would not reach it.
        EXPECT_EQ(renderer->SharedMaterial(), material);
        EXPECT_TRUE(material->HasFloat("_Index"));
        // The fallback of -1 keeps a missing value from passing as 0.
        EXPECT_EQ(material->GetFloat("_Index", -1.0f), 0.0f);
        std::set<std::string> distinct;
        for (const char* key : kStepColours) {
            ASSERT_TRUE(material->HasColor(key)) << number << key;
            const glm::vec4 colour = material->GetColor(key);
            // The strongest channel has to be nearly full, and the weakest at most 40 percent of
            // it: (1, 0.3, 0.2) has a saturation of 0.8 and passes.
            EXPECT_GE(std::max({colour.r, colour.g, colour.b}), 0.95f) << number << key;
            EXPECT_GE(Saturation(colour), 0.6f) << number << key;
            // glm vectors have no ordering for a set, so the colour is kept as text; alpha is left
            // out.
            distinct.insert(std::to_string(colour.r) + std::to_string(colour.g) + std::to_string(colour.b));
        }
        EXPECT_EQ(distinct.size(), 4u) << "every colour step shows a new colour";
        // Every part of the block recolours with the one "_Index".
        for (const engine::MeshRenderer* part : block->GetAllInTree<engine::MeshRenderer>()) {
            EXPECT_EQ(part->SharedMaterial(), material) << number;
        }
    }
}

TEST_F(BlocksTest, OnlyTheObstacleGlowsRedOrange) {
    engine::SceneObject* obstacle = Make("Blocks/Obstacle");
    ASSERT_NE(obstacle, nullptr);
    const engine::MeshRenderer* core = obstacle->GetInTree<engine::MeshRenderer>();
    ASSERT_NE(core, nullptr);
    const glm::vec4 warning = core->SharedMaterial()->GetColor("_Color");
    const float hue = HueDegrees(warning);
    // Red lies where the hue circle wraps, so the range runs from 350 through 0 to 30 and needs an
    // "or". The colour (1, 0.3, 0) has hue 18 and passes.
    EXPECT_TRUE(hue <= 30.0f || hue >= 350.0f) << hue;
    EXPECT_GE(Saturation(warning), 0.7f);
    for (int scene = 1; scene <= 4; ++scene) {
        const std::shared_ptr<engine::Material> material =
            engine.GetMaterials().Load("Materials/Block" + std::to_string(scene));
        for (const char* key : kStepColours) {
            // The gap is taken the short way round the circle: hues 350 and 10 are 20 degrees
            // apart, not 340, and would fail.
            EXPECT_GE(HueGap(material->GetColor(key), warning), 25.0f) << scene << key;
        }
    }
}

TEST_F(BlocksTest, DiamondIsASparklingOctahedron) {
    engine::SceneObject* diamond = Make("Blocks/Diamond");
    ASSERT_NE(diamond, nullptr);
    bool octahedron = false;
    for (const engine::MeshRenderer* renderer : diamond->GetAllInTree<engine::MeshRenderer>()) {
        // One octahedron among the parts is enough; the others may have different meshes.
        octahedron = octahedron || renderer->Mesh() == engine::PrimitiveMesh::Octahedron;
    }
    EXPECT_TRUE(octahedron);
    const engine::ParticleSystem* sparkle = diamond->GetInTree<engine::ParticleSystem>();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->playOnAwake);
    EXPECT_TRUE(sparkle->looping);
}

TEST_F(BlocksTest, RewardMarkerIsAUserInterfaceImage) {
    engine::SceneObject* marker = Make("Blocks/UIDiamond");
    ASSERT_NE(marker, nullptr);
    for (const engine::SceneObject* part : Tree(*marker)) EXPECT_EQ(part->Layer(), "UI") << part->Name();
    EXPECT_NE(marker->GetInTree<engine::Image>(), nullptr);
    EXPECT_TRUE(marker->GetAllInTree<engine::MeshRenderer>().empty());
}

}  // namespace
}  // namespace testsupport
