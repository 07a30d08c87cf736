// The triangles a user-interface graphic draws, in its rectangle's local space.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    // Three per triangle.
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
};

}  // namespace engine
