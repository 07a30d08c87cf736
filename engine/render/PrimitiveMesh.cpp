/*
 * Builds the vertex and index lists of the built-in meshes and maps their kinds to names and back.
 * BuildPrimitive picks a shape function, which feeds polygons to one FlatMesh and then hands the
 * gathered data out. Solids come from turning a profile about Y, extruding an outline along Y, or
 * listing faces directly. Normals are derived from the corner order alone, so a shape that lists a
 * face clockwise gets both its winding and its normal turned inwards.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <span>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Gathers flat faces: every face gets its own vertices carrying the face's normal.
class FlatMesh {
public:
    // A planar convex polygon, counter-clockwise seen from its front.
    void Polygon(std::span<const glm::vec3> corners) {
        const glm::vec3 normal = FaceNormal(corners);
        // Taken before the corners are added, so the indices below point at this polygon's own
        // vertices.
        const auto first = static_cast<uint32_t>(data.positions.size());
        for (const glm::vec3& corner : corners) {
            data.positions.push_back(corner);
            data.normals.push_back(normal);
        }
        // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3), offset by
        // `first`. This is why the polygon has to be convex.
        for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
            data.indices.insert(data.indices.end(), {first, first + i, first + i + 1});
        }
    }
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        Polygon(std::array{a, b, c});
    }
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
        Polygon(std::array{a, b, c, d});
    }

    // Moves the lists out and leaves this mesh empty, so it comes last.
    [[nodiscard]] MeshData Take() { return std::move(data); }

private:
    // Newell's method: the area-weighted normal, robust for any planar polygon.
    static glm::vec3 FaceNormal(std::span<const glm::vec3> corners) {
        glm::vec3 sum{0.0f};
        for (size_t i = 0; i < corners.size(); ++i) {
            // The last corner pairs with the first to close the loop; only then does the sum not
            // depend on where the origin is. For (0,0,0), (1,0,0), (0,1,0) the single non-zero
            // term is (0,0,1). A polygon without area sums to zero and has no normal to normalise.
            sum += glm::cross(corners[i], corners[(i + 1) % corners.size()]);
        }
        return glm::normalize(sum);
    }

    MeshData data;
};

// A point of a surface of revolution about Y; the angle turns from +X towards -Z.
glm::vec3 Around(glm::vec2 profilePoint, float angle) {
    // Z is negated so that a growing angle runs counter-clockwise seen from above, which makes the
    // quads built by Revolve face outwards.
    return {profilePoint.x * std::cos(angle), profilePoint.y, -profilePoint.x * std::sin(angle)};
}

// Turns a profile (x = distance from the axis, y = height) about the Y axis. The solid lies on the left
// of the profile's direction when the axis is on the left too: walking up the outside wall faces out.
void Revolve(FlatMesh& mesh, std::span<const glm::vec2> profile, int segments) {
    for (int s = 0; s < segments; ++s) {
        const float angle0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        // The same expression as the next slice's start angle, so the edge they share has
        // identical coordinates.
        const float angle1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
        for (size_t p = 0; p + 1 < profile.size(); ++p) {
            const glm::vec2 low = profile[p];
            const glm::vec2 high = profile[p + 1];
            const glm::vec3 a = Around(low, angle0);
            const glm::vec3 b = Around(low, angle1);
            const glm::vec3 c = Around(high, angle1);
            const glm::vec3 d = Around(high, angle0);
            // A point on the axis stays put at both angles, so a and b (or c and d) coincide and
            // the band shrinks to a triangle. The test is exact: profiles must give axis points as
            // 0.0f, and no two neighbouring points may both lie on the axis, as that band would
            // have no area.
            if (low.x == 0.0f) {
                mesh.Triangle(a, c, d);
            } else if (high.x == 0.0f) {
                mesh.Triangle(a, b, c);
            } else {
                mesh.Quad(a, b, c, d);
            }
        }
    }
}

// A prism between y = -0.5 and 0.5 over an outline in XZ, given in the turning sense of Around.
void Extrude(FlatMesh& mesh, std::span<const glm::vec2> outline) {
    // The top keeps the outline's order and faces up; the bottom takes it reversed to face down.
    // Both are single fans, so the outline must be convex.
    std::vector<glm::vec3> top;
    std::vector<glm::vec3> bottom;
    for (const glm::vec2& point : outline) top.emplace_back(point.x, 0.5f, point.y);
    for (auto point = outline.rbegin(); point != outline.rend(); ++point)
        bottom.emplace_back(point->x, -0.5f, point->y);
    mesh.Polygon(top);
    mesh.Polygon(bottom);
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 from = outline[i];
        const glm::vec2 to = outline[(i + 1) % outline.size()];
        // Along the bottom edge, then up: for an edge running to +X at z = 0.5 this gives a normal
        // towards +Z, out of the solid.
        mesh.Quad({from.x, -0.5f, from.y}, {to.x, -0.5f, to.y}, {to.x, 0.5f, to.y}, {from.x, 0.5f, from.y});
    }
}

// Outline of the unit square in XZ.
constexpr std::array<glm::vec2, 4> square = {glm::vec2{-0.5f, 0.5f}, glm::vec2{0.5f, 0.5f},
                                             glm::vec2{0.5f, -0.5f}, glm::vec2{-0.5f, -0.5f}};

// A sphere of 20 icosahedron faces, each split in four: 80 triangles and, with no shared vertices,
// 240 vertices.
void Icosphere(FlatMesh& mesh) {
    // The golden ratio, which makes the twelve corners below those of a regular icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    const std::array<glm::vec3, 12> corners = {
        glm::vec3{-1, t, 0}, glm::vec3{1, t, 0}, glm::vec3{-1, -t, 0}, glm::vec3{1, -t, 0},
        glm::vec3{0, -1, t}, glm::vec3{0, 1, t}, glm::vec3{0, -1, -t}, glm::vec3{0, 1, -t},
        glm::vec3{t, 0, -1}, glm::vec3{t, 0, 1}, glm::vec3{-t, 0, -1}, glm::vec3{-t, 0, 1}};
    constexpr std::array<std::array<int, 3>, 20> faces = {
        {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
         {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
         {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};
    // Only the direction of the point matters, so the midpoint of an edge can be passed as the
    // plain sum a + b. Pushing midpoints out to radius 0.5 is what rounds the shape; the midpoint
    // of corners 8 and 9 lands on (0.5, 0, 0).
    const auto onSphere = [](const glm::vec3& point) { return glm::normalize(point) * 0.5f; };
    // One subdivision: each face splits into four at its edge midpoints, keeping its winding.
    for (const auto& face : faces) {
        const glm::vec3 a = onSphere(corners[face[0]]);
        const glm::vec3 b = onSphere(corners[face[1]]);
        const glm::vec3 c = onSphere(corners[face[2]]);
        const glm::vec3 ab = onSphere(a + b);
        const glm::vec3 bc = onSphere(b + c);
        const glm::vec3 ca = onSphere(c + a);
        mesh.Triangle(a, ab, ca);
        mesh.Triangle(b, bc, ab);
        mesh.Triangle(c, ca, bc);
        mesh.Triangle(ab, bc, ca);
    }
}

// The profile runs from the bottom pole up to the top one in eight points; the straight wall is
// the band between the two caps.
void Capsule(FlatMesh& mesh) {
    constexpr float radius = 0.25f;
    constexpr int ringsPerCap = 3;
    // The poles are written out as exact zeros, because the cosine of a float quarter turn is not
    // quite 0 and Revolve would miss them.
    std::vector<glm::vec2> profile = {{0.0f, -0.5f}};
    for (int i = 1; i <= ringsPerCap; ++i) {
        const float angle =
            -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(i) / ringsPerCap;
        // The lower cap is centred at y = -0.25. Its first ring, at -60 degrees, is (0.125,
        // -0.467) and its last, at 0 degrees, is (0.25, -0.25).
        profile.emplace_back(radius * std::cos(angle), -radius + radius * std::sin(angle));
    }
    for (int i = 0; i < ringsPerCap; ++i) {
        const float angle = glm::half_pi<float>() * static_cast<float>(i) / ringsPerCap;
        profile.emplace_back(radius * std::cos(angle), radius + radius * std::sin(angle));
    }
    profile.emplace_back(0.0f, 0.5f);
    Revolve(mesh, profile, 12);
}

void Torus(FlatMesh& mesh) {
    constexpr float tube = 0.15f;
    // Distance from the axis to the tube's centre: 0.35, so the tube spans 0.2 to 0.5 and never
    // touches the axis.
    constexpr float ring = 0.5f - tube;
    constexpr int tubeSides = 8;
    // Counter-clockwise round the tube's cross-section, so the outer wall is walked upwards.
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= tubeSides; ++i) {
        // The ninth point wraps to angle 0 and repeats the first one exactly, which closes the
        // tube without a seam.
        const float angle = glm::two_pi<float>() * static_cast<float>(i % tubeSides) / tubeSides;
        profile.emplace_back(ring + tube * std::cos(angle), tube * std::sin(angle));
    }
    Revolve(mesh, profile, 16);
}

// One triangle per octant, with a corner on each of its three half axes.
void Octahedron(FlatMesh& mesh) {
    for (const float x : {0.5f, -0.5f}) {
        for (const float y : {0.5f, -0.5f}) {
            for (const float z : {0.5f, -0.5f}) {
                const glm::vec3 a{x, 0, 0};
                const glm::vec3 b{0, y, 0};
                const glm::vec3 c{0, 0, z};
                // Mirroring an odd number of axes turns the winding round.
                if (x * y * z > 0.0f) {
                    mesh.Triangle(a, b, c);
                } else {
                    mesh.Triangle(a, c, b);
                }
            }
        }
    }
}

}  // namespace

std::string_view PrimitiveMeshName(PrimitiveMesh mesh) {
    // The name table is indexed by the enumeration value, so both must keep the same order.
    return primitiveMeshNames[static_cast<size_t>(mesh)];
}

// Matches the exact spelling, case included; any other text gives nullopt.
std::optional<PrimitiveMesh> ParsePrimitiveMesh(std::string_view name) {
    for (size_t i = 0; i < std::size(primitiveMeshNames); ++i) {
        if (primitiveMeshNames[i] == name) return static_cast<PrimitiveMesh>(i);
    }
    return std::nullopt;
}

MeshData BuildPrimitive(PrimitiveMesh kind) {
    FlatMesh mesh;
    switch (kind) {
        case PrimitiveMesh::Cube:
            Extrude(mesh, square);
            break;
        case PrimitiveMesh::Sphere:
            Icosphere(mesh);
            break;
        case PrimitiveMesh::Cylinder: {
            // Starting and ending on the axis adds both end discs to the wall, so the solid is
            // closed. The cone's profile does the same with its base.
            constexpr std::array<glm::vec2, 4> profile = {glm::vec2{0.0f, -0.5f}, glm::vec2{0.5f, -0.5f},
                                                          glm::vec2{0.5f, 0.5f}, glm::vec2{0.0f, 0.5f}};
            Revolve(mesh, profile, 16);
            break;
        }
        case PrimitiveMesh::Capsule:
            Capsule(mesh);
            break;
        case PrimitiveMesh::Cone: {
            constexpr std::array<glm::vec2, 3> profile = {glm::vec2{0.0f, -0.5f}, glm::vec2{0.5f, -0.5f},
                                                          glm::vec2{0.0f, 0.5f}};
            Revolve(mesh, profile, 16);
            break;
        }
        case PrimitiveMesh::Plane:
            mesh.Quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f});
            break;
        case PrimitiveMesh::Quad:
            mesh.Quad({0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
            break;
        case PrimitiveMesh::Torus:
            Torus(mesh);
            break;
        case PrimitiveMesh::Octahedron:
            Octahedron(mesh);
            break;
        case PrimitiveMesh::Prism: {
            constexpr std::array<glm::vec2, 3> outline = {glm::vec2{0.0f, 0.5f}, glm::vec2{0.5f, -0.5f},
                                                          glm::vec2{-0.5f, -0.5f}};
            Extrude(mesh, outline);
            break;
        }
    }
    return mesh.Take();
}

}  // namespace engine
