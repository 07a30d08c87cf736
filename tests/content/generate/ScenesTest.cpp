// The track scenes of the scene table: the four groups with three variants each, a backdrop per variant,
// decor inside the stream's range that grows denser with each variant, a mood change that shows, and the
// particle groups the game plays by index.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/generate/BuiltResources.h"
#include "content/generate/TableColumn.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace testsupport {
namespace {

constexpr size_t kVariants = 3;

class ScenesTest : public BuiltResources {
protected:
    // The colour the backdrop shows on average: each part weighted by the area it covers facing the camera.
    static glm::vec4 MeanColour(const engine::SceneObject& tree) {
        glm::vec4 sum(0.0f);
        float area = 0.0f;
        for (const engine::MeshRenderer* renderer : tree.GetAllInTree<engine::MeshRenderer>()) {
            const glm::vec3 scale = renderer->Owner().GetTransform().WorldScale();
            sum += renderer->SharedMaterial()->GetColor("_Color") * scale.x * scale.y;
            area += scale.x * scale.y;
        }
        return area > 0.0f ? sum / area : sum;
    }
};

TEST_F(ScenesTest, EverySceneHasItsFourGroupsWithThreeVariants) {
    const std::vector<std::string> paths = TableColumn("scene", "templatePath");
    ASSERT_EQ(paths.size(), 4u);
    for (const std::string& path : paths) {
        engine::SceneObject* scene = Make(path);
        ASSERT_NE(scene, nullptr) << path;
        for (const char* group : {"ENV", "Floor", "Move", "Effect"}) {
            engine::SceneObject* found = Child(*scene, group);
            ASSERT_NE(found, nullptr) << path << " " << group;
            EXPECT_GE(found->GetTransform().ChildCount(), kVariants) << path << " " << group;
        }
        for (engine::SceneObject* background : Children(*Child(*scene, "ENV"))) {
            EXPECT_NE(Child(*background, "Bg_002"), nullptr) << path << " " << background->Name();
        }
        for (engine::SceneObject* floor : Children(*Child(*scene, "Floor"))) {
            EXPECT_FALSE(floor->GetAllInTree<engine::MeshRenderer>().empty()) << path << " " << floor->Name();
        }
    }
}

TEST_F(ScenesTest, DecorStaysInTheStreamAndGrowsDenserWithEachVariant) {
    for (const std::string& path : TableColumn("scene", "templatePath")) {
        engine::SceneObject* scene = Make(path);
        ASSERT_NE(scene, nullptr) << path;
        size_t previous = 0;
        for (engine::SceneObject* variant : Children(*Child(*scene, "Move"))) {
            const std::vector<engine::SceneObject*> pieces = Children(*variant);
            EXPECT_GT(pieces.size(), previous) << path << " " << variant->Name();
            previous = pieces.size();
            for (const engine::SceneObject* piece : pieces) {
                const float z = piece->GetTransform().LocalPosition().z;
                // The stream puts a piece that reaches -50 at 100, so a piece outside that range would
                // jump on its first frame.
                EXPECT_GT(z, -50.0f) << path << " " << piece->Name();
                EXPECT_LE(z, 100.0f) << path << " " << piece->Name();
            }
        }
    }
}

TEST_F(ScenesTest, EachVariantChangesTheBackdropVisibly) {
    for (const std::string& path : TableColumn("scene", "templatePath")) {
        engine::SceneObject* scene = Make(path);
        ASSERT_NE(scene, nullptr) << path;
        const std::vector<engine::SceneObject*> backgrounds = Children(*Child(*scene, "ENV"));
        ASSERT_GE(backgrounds.size(), kVariants);
        for (size_t i = 1; i < kVariants; ++i) {
            const glm::vec4 before = MeanColour(*Child(*backgrounds[i - 1], "Bg_002"));
            const glm::vec4 after = MeanColour(*Child(*backgrounds[i], "Bg_002"));
            const float change =
                std::fabs(after.r - before.r) + std::fabs(after.g - before.g) + std::fabs(after.b - before.b);
            EXPECT_GT(change, 0.1f) << path << " variant " << i;
        }
    }
}

TEST_F(ScenesTest, EffectGroupsHoldParticlesForEveryVariant) {
    for (const std::string& path : TableColumn("scene", "templatePath")) {
        engine::SceneObject* scene = Make(path);
        ASSERT_NE(scene, nullptr) << path;
        const std::vector<engine::SceneObject*> groups = Children(*Child(*scene, "Effect"));
        ASSERT_GE(groups.size(), 3u) << path;
        for (size_t group = 0; group < 3; ++group) {
            const std::vector<engine::SceneObject*> variants = Children(*groups[group]);
            ASSERT_GE(variants.size(), kVariants) << path << " group " << group;
            for (const engine::SceneObject* variant : variants) {
                const std::vector<engine::ParticleSystem*> systems =
                    variant->GetAllInTree<engine::ParticleSystem>();
                ASSERT_FALSE(systems.empty()) << path << " " << variant->Name();
                for (const engine::ParticleSystem* system : systems) {
                    // The game plays these on cue; one that starts by itself would fire at load.
                    EXPECT_FALSE(system->playOnAwake) << path << " " << variant->Name();
                    EXPECT_GT(system->burst + system->rate, 0.0f) << path << " " << variant->Name();
                }
            }
        }
    }
}

}  // namespace
}  // namespace testsupport
