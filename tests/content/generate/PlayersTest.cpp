// The character skins of the player table: each on the "Player" layer with the trails "001" to "003",
// growing in length and width, and the skins told apart by shape, not by tint alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/generate/BuiltResources.h"
#include "content/generate/TableColumn.h"
#include "engine/render/LineTrail.h"
#include "engine/render/MeshRenderer.h"

namespace testsupport {
namespace {

// Instantiates every skin the player table names and checks its parts. The trails are compared in
// order within a skin, while shapes and colours are gathered in sets across the skins, so that two
// alike show up as a set smaller than the table. The paths are read from the table, so a new row
// is checked without a change here.
class PlayersTest : public BuiltResources {};

TEST_F(PlayersTest, EverySkinHasThreeTrailsOfRisingIntensityOnThePlayerLayer) {
    const std::vector<std::string> paths = TableColumn("player", "templatePath");
    // A table that reads as empty or too short would otherwise let the loop pass with little or
    // nothing checked.
    ASSERT_GE(paths.size(), 9u);
    for (const std::string& path : paths) {
        engine::SceneObject* skin = Make(path);
        ASSERT_NE(skin, nullptr) << path;
        for (const engine::SceneObject* part : Tree(*skin)) EXPECT_EQ(part->Layer(), "Player") << path;
        // Starts anew for every skin, so trails are compared with those of the same skin and "001"
        // has nothing to beat.
        const engine::LineTrail* previous = nullptr;
        for (const char* name : {"001", "002", "003"}) {
            engine::SceneObject* holder = Child(*skin, name);
            ASSERT_NE(holder, nullptr) << path << " " << name;
            const engine::LineTrail* trail = holder->Get<engine::LineTrail>();
            ASSERT_NE(trail, nullptr) << path << " " << name;
            EXPECT_GT(trail->color.a, 0.5f) << path << " " << name;
            // The trail fades out completely towards its end.
            EXPECT_EQ(trail->endColor.a, 0.0f) << path << " " << name;
            if (previous != nullptr) {
                EXPECT_GT(trail->width, previous->width) << path << " " << name;
                EXPECT_GT(trail->time, previous->time) << path << " " << name;
            }
            previous = trail;
        }
    }
}

// A skin's outline: the mesh of its biggest part, then all its meshes.
std::pair<engine::PrimitiveMesh, std::vector<engine::PrimitiveMesh>> Outline(
    const engine::SceneObject& skin) {
    std::vector<engine::PrimitiveMesh> meshes;
    // The cube stands just for a skin without meshes. With -1 as the starting volume, the first
    // part is taken even if its scale is 0.
    engine::PrimitiveMesh biggest = engine::PrimitiveMesh::Cube;
    float biggestVolume = -1.0f;
    for (const engine::MeshRenderer* renderer : skin.GetAllInTree<engine::MeshRenderer>()) {
        meshes.push_back(renderer->Mesh());
        const glm::vec3 scale = renderer->Owner().GetTransform().WorldScale();
        // Size is the product of the world scale, so a parent's scale counts: 2 x 1 x 1 beats 1 x
        // 1 x 1. On a tie the earlier part stays.
        if (scale.x * scale.y * scale.z > biggestVolume) {
            biggestVolume = scale.x * scale.y * scale.z;
            biggest = renderer->Mesh();
        }
    }
    // Sorted, so the order of parts in the tree makes no difference. Repeats are kept: two spheres
    // differ from one.
    std::sort(meshes.begin(), meshes.end());
    return {biggest, meshes};
}

TEST_F(PlayersTest, SkinsDifferInShapeAndColour) {
    std::set<std::pair<engine::PrimitiveMesh, std::vector<engine::PrimitiveMesh>>> outlines;
    std::set<std::string> colours;
    const std::vector<std::string> paths = TableColumn("player", "templatePath");
    for (const std::string& path : paths) {
        engine::SceneObject* skin = Make(path);
        ASSERT_NE(skin, nullptr) << path;
        // Has to come before the colour is read below, which uses the renderer without a check.
        ASSERT_NE(skin->GetInTree<engine::MeshRenderer>(), nullptr) << path;
        outlines.insert(Outline(*skin));
        const glm::vec4 body = skin->GetInTree<engine::MeshRenderer>()->SharedMaterial()->GetColor("_Color");
        colours.insert(std::to_string(body.r) + std::to_string(body.g) + std::to_string(body.b));
    }
    // A set drops duplicates: nine skins of which two share an outline would leave eight.
    EXPECT_EQ(outlines.size(), paths.size());
    EXPECT_EQ(colours.size(), paths.size());
}

}  // namespace
}  // namespace testsupport
