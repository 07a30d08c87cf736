// Draws the 3D scene through a perspective camera: the meshes of the mesh renderers in instanced batches
// (lit by the scene's lights, coloured by their materials), then particles as camera-facing quads and
// trails and lines as ribbons, blended over them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Result.h"
#include "engine/loop/Application.h"
#include "engine/platform/sdl/GlProgram.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class Camera;
class Material;
class ParticleSystem;
class Scene;

// What the walk of the scene found this frame, shared by every camera that draws it.
struct SceneSnapshot {
    struct Mesh {
        glm::mat4 model{1.0f};
        const std::string* layer = nullptr;
        const Material* material = nullptr;
        PrimitiveMesh mesh = PrimitiveMesh::Cube;
    };
    struct Emitter {
        const ParticleSystem* system = nullptr;
        const std::string* layer = nullptr;
    };
    // A ribbon through points: a trail (narrowing and fading towards its oldest point, the first) or a
    // line renderer's line (even width).
    struct Trail {
        const std::vector<glm::vec3>* points = nullptr;
        float width = 0.0f;
        bool tapers = false;
        glm::vec4 firstColor{1.0f};
        glm::vec4 lastColor{1.0f};
        const std::string* layer = nullptr;
    };
    struct LightSource {
        glm::vec3 direction{0.0f, -1.0f, 0.0f};
        glm::vec3 position{0.0f};
        glm::vec3 color{1.0f};
        float range = 0.0f;
        bool point = false;
    };
    struct View {
        const Camera* camera = nullptr;
        glm::vec3 position{0.0f};
        glm::mat4 rotation{1.0f};
    };
    std::vector<Mesh> meshes;
    std::vector<Emitter> emitters;
    std::vector<Trail> trails;
    std::vector<LightSource> lights;
    std::vector<View> cameras;

    // Walks the active objects of `scene` once, world matrices carried down the tree.
    void Collect(const Scene& scene);
};

// The colour a material shows: its "_Index" picks one of "_Color1".."_Color4" (clamped to 0..3) when it
// has an index, else its "_Color".
[[nodiscard]] glm::vec4 MaterialColor(const Material& material);

class SceneDrawer {
public:
    [[nodiscard]] static Result<std::unique_ptr<SceneDrawer>> Create();
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Draws what `camera` sees of the snapshot into the viewport of `size` pixels.
    void Draw(const SceneSnapshot& snapshot, const SceneSnapshot::View& view, ScreenSize size);
    // Lit geometry fades into `color` from `start` to `end` units away from the camera.
    void SetFog(const glm::vec3& color, float start, float end);

private:
    SceneDrawer() = default;
    struct GpuMesh {
        uint32_t vao = 0;
        uint32_t vertices = 0;
        uint32_t indices = 0;
        int32_t indexCount = 0;
    };
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
        glm::vec4 emission;
    };
    struct Look {
        glm::vec4 color{1.0f};
        glm::vec4 emission{0.0f};
    };
    struct FlatVertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

    void DrawMeshes(const SceneSnapshot& snapshot, const SceneSnapshot::View& view, const glm::mat4& viewProj,
                    bool transparent);
    void DrawFlat(const SceneSnapshot& snapshot, const SceneSnapshot::View& view, const glm::mat4& viewProj);

    glm::vec3 fogColor{0.05f, 0.05f, 0.1f};
    float fogStart = 40.0f;
    float fogEnd = 120.0f;
    GlProgram litProgram;
    GlProgram flatProgram;
    std::array<GpuMesh, std::size(primitiveMeshNames)> meshes{};
    uint32_t instanceBuffer = 0;
    uint32_t flatVao = 0;
    uint32_t flatBuffer = 0;
    std::array<std::vector<Instance>, std::size(primitiveMeshNames)> batches;
    std::unordered_map<const Material*, Look> looks;
    std::vector<FlatVertex> particleVertices;
    std::vector<FlatVertex> trailVertices;
};

}  // namespace engine
