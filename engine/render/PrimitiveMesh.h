// The built-in meshes renderers can name, and their geometry. Every mesh fits the unit cube around the
// origin (extent 1 along its largest axis), is flat shaded (each face has its own vertices and normal) and
// winds its triangles counter-clockwise seen from the side the normal points to.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Cube: 1 x 1 x 1. Sphere: diameter 1. Cylinder: diameter 1, height 1 along Y. Capsule: height 1 along Y,
// diameter 0.5. Cone: base diameter 1 at y = -0.5, tip at y = 0.5. Plane: 1 x 1 in XZ facing +Y. Quad: 1 x 1
// in XY facing -Z (towards a camera that looks along +Z). Torus: outer diameter 1 in XZ. Octahedron: corners
// at 0.5 on each axis. Prism: a triangular prism standing along Y whose edge points to +Z.
enum class PrimitiveMesh { Cube, Sphere, Cylinder, Capsule, Cone, Plane, Quad, Torus, Octahedron, Prism };

inline constexpr std::string_view primitiveMeshNames[] = {
    "Cube", "Sphere", "Cylinder", "Capsule", "Cone", "Plane", "Quad", "Torus", "Octahedron", "Prism"};

[[nodiscard]] std::string_view PrimitiveMeshName(PrimitiveMesh mesh);
[[nodiscard]] std::optional<PrimitiveMesh> ParsePrimitiveMesh(std::string_view name);

// Triangles over indexed vertices; positions and normals have one entry per vertex.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;
};

[[nodiscard]] MeshData BuildPrimitive(PrimitiveMesh mesh);

}  // namespace engine
