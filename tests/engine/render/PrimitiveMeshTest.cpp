/*
 * Checks the geometry that BuildPrimitive produces for a table of meshes, and that mesh names
 * survive a round trip through text. The parameterised test runs once per table row and looks at
 * bounds, then at each triangle's normals and winding, and collects directed edges on the way.
 * Those edges are judged last, and only for meshes marked as closed. The same table drives the
 * name test, so a new mesh needs one row to be covered by both.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

using engine::PrimitiveMesh;

struct MeshCase {
    PrimitiveMesh mesh;
    // Extent of the bounding box along x, y and z; a flat mesh has 0 on the axis it faces along.
    glm::vec3 size;
    // Every edge shared by exactly two faces that run it in opposite directions.
    bool closed;
};

const MeshCase meshCases[] = {
    {PrimitiveMesh::Cube, {1, 1, 1}, true},       {PrimitiveMesh::Sphere, {1, 1, 1}, true},
    {PrimitiveMesh::Cylinder, {1, 1, 1}, true},   {PrimitiveMesh::Capsule, {0.5f, 1, 0.5f}, true},
    {PrimitiveMesh::Cone, {1, 1, 1}, true},       {PrimitiveMesh::Plane, {1, 0, 1}, false},
    {PrimitiveMesh::Quad, {1, 1, 0}, false},      {PrimitiveMesh::Torus, {1, 0.3f, 1}, true},
    {PrimitiveMesh::Octahedron, {1, 1, 1}, true}, {PrimitiveMesh::Prism, {1, 1, 1}, true},
};

// Positions rounded so that the copies of one corner on different faces compare equal.
using Key = std::tuple<long, long, long>;
// Keeps four decimals: 0.50001 and 0.5 both become 5000. Without this, tiny float differences
// between copies of a corner would look like open edges.
Key KeyOf(const glm::vec3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Which side is "out" for a face with this centre: away from the middle for the convex meshes, away
// from the tube's core for the torus, the fixed facing of the flat ones.
glm::vec3 Outward(PrimitiveMesh mesh, const glm::vec3& centre) {
    switch (mesh) {
        case PrimitiveMesh::Plane:
            return {0, 1, 0};
        case PrimitiveMesh::Quad:
            return {0, 0, -1};
        case PrimitiveMesh::Torus: {
            // The closest point on the tube's centre circle. The expected size gives a tube radius
            // of 0.3 / 2 = 0.15, and 0.5 - 0.15 = 0.35. A face centre at (0.5, 0, 0) yields (0.15,
            // 0, 0), pointing away from the hole, while one at (0.2, 0, 0) yields (-0.15, 0, 0),
            // pointing into it.
            const glm::vec3 core = glm::normalize(glm::vec3(centre.x, 0, centre.z)) * 0.35f;
            return centre - core;
        }
        default:
            // These meshes are convex and centred on the origin, so the face centre itself serves
            // as the outward direction.
            return centre;
    }
}

class PrimitiveMeshTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(PrimitiveMeshTest, IsFlatShadedWoundOutwardsAndFitsTheUnitBoxAroundTheOrigin) {
    const MeshCase& c = GetParam();
    const engine::MeshData data = engine::BuildPrimitive(c.mesh);
    ASSERT_EQ(data.normals.size(), data.positions.size());
    ASSERT_FALSE(data.indices.empty());
    ASSERT_EQ(data.indices.size() % 3, 0u);

    // Both bounds start far on the wrong side, so the first position replaces them.
    glm::vec3 low{1e9f};
    glm::vec3 high{-1e9f};
    for (const glm::vec3& p : data.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(high[axis] - low[axis], c.size[axis], 1e-5f) << "axis " << axis;
        // The bounds add up to zero only when the mesh is centred on this axis: 0.5 + -0.5 = 0.
        EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-5f) << "axis " << axis;
    }

    // Counts each edge by direction, so A to B and B to A are separate entries.
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t t = 0; t < data.indices.size(); t += 3) {
        const uint32_t corner[3] = {data.indices[t], data.indices[t + 1], data.indices[t + 2]};
        // Has to come before the lookups below, which would read past the end of the positions on
        // a bad index.
        for (const uint32_t index : corner) ASSERT_LT(index, data.positions.size());
        const glm::vec3& a = data.positions[corner[0]];
        const glm::vec3& b = data.positions[corner[1]];
        const glm::vec3& c3 = data.positions[corner[2]];
        const glm::vec3 cross = glm::cross(b - a, c3 - a);
        // The length is twice the triangle's area. A triangle without area has no direction, and
        // normalising its cross product would divide by zero.
        ASSERT_GT(glm::length(cross), 1e-6f) << "degenerate triangle " << t / 3;
        const glm::vec3 facing = glm::normalize(cross);
        for (const uint32_t index : corner) {
            EXPECT_NEAR(glm::length(data.normals[index]), 1.0f, 1e-5f);
            // Allows a deviation of less than one degree from the face's own direction, so faces
            // that meet at an angle cannot share a vertex and need their own copies of the corner.
            EXPECT_GT(glm::dot(data.normals[index], facing), 0.9999f) << "triangle " << t / 3;
        }
        EXPECT_GT(glm::dot(facing, Outward(c.mesh, (a + b + c3) / 3.0f)), 0.0f) << "triangle " << t / 3;
        for (int e = 0; e < 3; ++e) {
            // The modulo closes the loop: the edges run 0 to 1, 1 to 2 and 2 to 0.
            ++edges[{KeyOf(data.positions[corner[e]]), KeyOf(data.positions[corner[(e + 1) % 3]])}];
        }
    }
    // The flat meshes have a rim whose edges belong to one triangle, so the pairing below cannot
    // hold for them.
    if (!c.closed) return;
    for (const auto& [edge, count] : edges) {
        // A count of 2 means two neighbouring faces are wound in opposite senses, or that a face
        // is doubled.
        ASSERT_EQ(count, 1) << "an edge run twice the same way";
        const auto reverse = edges.find({edge.second, edge.first});
        ASSERT_NE(reverse, edges.end()) << "an open edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Meshes, PrimitiveMeshTest, ::testing::ValuesIn(meshCases),
                         [](const ::testing::TestParamInfo<MeshCase>& info) {
                             // The mesh name becomes part of the test name, so it must be unique
                             // within the table and hold only characters that GoogleTest accepts
                             // there.
                             return std::string(engine::PrimitiveMeshName(info.param.mesh));
                         });

TEST(PrimitiveMeshNamesTest, EveryNameReadsBackAndOthersAreUnknown) {
    for (const MeshCase& c : meshCases) {
        EXPECT_EQ(engine::ParsePrimitiveMesh(engine::PrimitiveMeshName(c.mesh)), c.mesh);
    }
    EXPECT_EQ(engine::ParsePrimitiveMesh("cube"), std::nullopt);
    EXPECT_EQ(engine::ParsePrimitiveMesh(""), std::nullopt);
}

}  // namespace
