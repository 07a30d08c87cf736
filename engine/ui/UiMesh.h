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
    // Makes the mesh one rectangle, corners from bottom-left clockwise, as two triangles.
    void SetQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const glm::vec4& color) {
        vertices = {{{min.x, min.y}, {uvMin.x, uvMin.y}, color},
                    {{min.x, max.y}, {uvMin.x, uvMax.y}, color},
                    {{max.x, max.y}, {uvMax.x, uvMax.y}, color},
                    {{max.x, min.y}, {uvMax.x, uvMin.y}, color}};
        AddTriangle(0, 1, 2);
        AddTriangle(2, 3, 0);
    }
};

}  // namespace engine
