/*
 * Turns a scene tree into OpenGL draw calls in two stages. The walk in CollectTree flattens active
 * objects into a SceneSnapshot of borrowed pointers and world matrices, so the scene must stay
 * alive and unchanged until the last Draw that uses the snapshot. Each Draw then builds a camera
 * matrix, draws opaque meshes with depth writes, then transparent meshes, then ribbons and
 * particles that only test depth. Meshes are grouped by primitive shape and drawn instanced from
 * one shared buffer, while ribbons and particles are expanded to world-space triangles on the CPU.
 * Attribute locations and array sizes in the shader strings must agree with the C++ layouts that
 * feed them.
 */
#include "engine/platform/sdl/SceneDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LineTrail.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

// Must equal the length of the light arrays in litFragment, since DrawMeshes uploads this many
// elements whatever the number of lights in use.
constexpr int maxLights = 4;
// The key light of a view that has none: with its ambient share and a surface's usual glow, a face turned
// to it shows about its own colour.
constexpr float unlitSceneKey = 0.3f;

// A mat4 attribute takes four consecutive locations, so iModel fills 2 to 5 and the instance
// colours start at 6. SetInstanceAttributes relies on these numbers.
const char* const litVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmission;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmission;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Faces stay flat under the scales the scene uses; the fragment stage normalises.
    vNormal = mat3(iModel) * aNormal;
    vColor = iColor;
    vEmission = iEmission;
    gl_Position = uViewProj * world;
}
)";

// Soft (wrapped) diffuse light keeps the low-poly faces readable; unlit surfaces (emission.w = 1) show
// their colour as it is. Distance fog fades lit geometry toward the sky's horizon.
const char* const litFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmission;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightPosition[4];
uniform vec3 uLightColor[4];
uniform float uLightRange[4];
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    if (vEmission.w > 0.5) {
        fragColor = vColor;
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = -uLightDirection[i];
        float reach = 1.0;
        if (uLightRange[i] > 0.0) {
            vec3 offset = uLightPosition[i] - vWorld;
            float distance = length(offset);
            toLight = offset / max(distance, 1e-4);
            reach = clamp(1.0 - distance / uLightRange[i], 0.0, 1.0);
        }
        float wrap = dot(n, toLight) * 0.6 + 0.4;
        light += uLightColor[i] * max(wrap, 0.0) * reach;
    }
    vec3 color = vColor.rgb * light + vEmission.rgb;
    float fog = clamp((length(vWorld - uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog * fog), vColor.a);
}
)";

// There is no model matrix here: DrawFlat has already placed every vertex in world space, which
// lets all ribbons share one draw call and all particles another.
const char* const flatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Particles are round with a soft rim (mode 0); ribbons fade toward their two edges (mode 1).
const char* const flatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform int uMode;
out vec4 fragColor;
void main() {
    float shape;
    if (uMode == 0) {
        shape = 1.0 - smoothstep(0.55, 1.0, length(vUv * 2.0 - 1.0));
    } else {
        float across = abs(vUv.y * 2.0 - 1.0);
        shape = 1.0 - across * across;
    }
    fragColor = vec4(vColor.rgb, vColor.a * shape);
}
)";

// Depth-first walk that appends to the snapshot in tree order. That order matters later: it
// decides which lights fit under maxLights and which of two cameras with equal depth draws first.
void CollectTree(const SceneObject& object, const glm::mat4& parentMatrix, SceneSnapshot& snapshot) {
    // Returning here also skips the children, so an inactive object hides its whole subtree even
    // where the children are active themselves.
    if (!object.ActiveFlag()) return;
    const Transform& transform = object.GetTransform();
    const glm::mat4 world = parentMatrix * transform.LocalMatrix();
    // Each component lands in at most one list, because the first cast that matches ends the
    // chain. An object with several components adds an entry for each one that qualifies.
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (component->IsDestroyed() || !component->IsEnabled()) continue;
        Component* raw = component.get();
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(raw)) {
            snapshot.meshes.push_back(
                {world, &object.Layer(), renderer->SharedMaterial().get(), renderer->Mesh()});
        } else if (const auto* system = dynamic_cast<const ParticleSystem*>(raw)) {
            if (!system->Particles().empty()) snapshot.emitters.push_back({system, &object.Layer()});
        } else if (const auto* trail = dynamic_cast<const LineTrail*>(raw)) {
            // A ribbon needs two points. DrawFlat depends on this check, because it divides by the
            // point count minus one.
            if (trail->Points().size() >= 2) {
                // A trail's first point is its oldest, so the end colour is passed as the first
                // colour and the live colour as the last. The line renderer below passes its two
                // colours the other way round, from start to end.
                snapshot.trails.push_back(
                    {&trail->Points(), trail->width, true, trail->endColor, trail->color, &object.Layer()});
            }
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(raw)) {
            if (line->Points().size() >= 2) {
                snapshot.trails.push_back(
                    {&line->Points(), line->width, false, line->color, line->endColor, &object.Layer()});
            }
        } else if (const auto* light = dynamic_cast<const Light*>(raw)) {
            SceneSnapshot::LightSource source;
            // The fourth component is 0, so the object's translation drops out and only its
            // orientation and scale act on the +Z axis. Normalising then removes the scale.
            source.direction = glm::normalize(glm::vec3(world * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f)));
            source.position = glm::vec3(world[3]);
            source.color = glm::vec3(light->color) * light->intensity;
            source.point = light->kind == LightKind::Point;
            // The shader tells the kinds apart by range alone: above zero is a point light, zero
            // is directional. The small minimum keeps a point light with range 0 from being shaded
            // as a directional one.
            source.range = source.point ? std::max(light->range, 1e-3f) : 0.0f;
            snapshot.lights.push_back(source);
        } else if (const auto* camera = dynamic_cast<const Camera*>(raw)) {
            // The rotation comes from the quaternion and not from the world matrix, so scale on a
            // parent object does not get into the view axes that ViewMatrix and DrawFlat use.
            snapshot.cameras.push_back(
                {camera, glm::vec3(world[3]), glm::mat4_cast(transform.WorldRotation())});
        }
    }
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        CollectTree(transform.ChildAt(i).Owner(), world, snapshot);
}

// Describes one Instance to the bound vertex array: 64 bytes of matrix, then colour at offset 64
// and emission at 80, for a stride of 96. The vertex array and the instance buffer must both be
// bound first, because each pointer call records the buffer bound at that moment.
void SetInstanceAttributes() {
    constexpr GLsizei stride = sizeof(glm::mat4) + 2 * sizeof(glm::vec4);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(sizeof(glm::vec4) * column));
        // A divisor of 1 advances the attribute once per instance, so all vertices of a mesh copy
        // read the same matrix.
        glVertexAttribDivisor(2 + column, 1);
    }
    for (GLuint extra = 0; extra < 2; ++extra) {
        glEnableVertexAttribArray(6 + extra);
        glVertexAttribPointer(6 + extra, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(sizeof(glm::mat4) + sizeof(glm::vec4) * extra));
        glVertexAttribDivisor(6 + extra, 1);
    }
}

// The six planes of the view volume (inward normals), from the combined view and projection matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProj) {
    // GLM stores columns, so after the transpose m[0] to m[3] are the rows of the matrix. A point
    // is inside the left edge when its clip x is at least -w, which is the same as a non-negative
    // dot product with row 3 plus row 0.
    const glm::mat4 m = glm::transpose(viewProj);
    std::array<glm::vec4, 6> planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                       m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing by the normal's length makes the plane equation give a distance in world units,
    // which MayShow compares directly with a radius.
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    return planes;
}

// Whether a mesh (inside the unit cube of its model matrix) may show: its bounding sphere against the planes,
// and for lit meshes against the fog's end, beyond which they would be drawn in the fog's colour alone.
bool MayShow(const glm::mat4& model, const std::array<glm::vec4, 6>& planes, bool lit, const glm::vec3& eye,
             float fogEnd) {
    const glm::vec3 centre(model[3]);
    // Half the diagonal of a unit cube is about 0.866, rounded up to 0.87 and scaled by the
    // longest axis. A box scaled 2 by 1 by 1 gets radius 1.74, more than its true 1.22, so the
    // test can keep a hidden mesh but does not drop a visible one for its stretch.
    const float radius = 0.87f * std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                           glm::length(glm::vec3(model[2]))});
    // Measured to the nearest point of the sphere: with fog ending at 120, a centre 121 units away
    // and radius 1.74 still passes, as its near side is at 119.26.
    if (lit && glm::length(centre - eye) - radius > fogEnd) return false;
    for (const glm::vec4& plane : planes) {
        // The normals point inward, so a value below minus the radius puts the whole sphere
        // outside this plane, and one such plane is enough to reject the mesh.
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

glm::mat4 ViewMatrix(const SceneSnapshot::View& view) {
    // The scene's cameras look along their +Z; GL's look along -Z, so the depth axis flips.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), view.position) * view.rotation;
    // The flip mirrors the scene, which reverses the winding of triangles on screen. Draw turns
    // face culling off, so the winding has no effect on what is shown.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

}  // namespace

void SceneSnapshot::Collect(const Scene& scene) {
    // Clearing keeps the vectors' storage, so a snapshot reused from frame to frame soon stops
    // allocating.
    meshes.clear();
    emitters.clear();
    trails.clear();
    lights.clear();
    cameras.clear();
    for (const SceneObject* top : scene.TopLevel()) CollectTree(*top, glm::mat4(1.0f), *this);
    // Lower depth comes first, and the stable sort keeps cameras of equal depth in tree order, so
    // their order does not flicker between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const View& a, const View& b) { return a.camera->depth < b.camera->depth; });
}

glm::vec4 MaterialColor(const Material& material) {
    if (!material.HasFloat("_Index")) return material.GetColor("_Color");
    static constexpr const char* slots[] = {"_Color1", "_Color2", "_Color3", "_Color4"};
    const float index = material.GetFloat("_Index");
    // Rounds to the nearest slot before clamping: 1.6 gives slot 2 and so "_Color3", 7 gives slot
    // 3, and -2 gives slot 0. NaN and infinity are caught first, because lround has no meaningful
    // result for them.
    const int slot = std::isfinite(index) ? std::clamp(static_cast<int>(std::lround(index)), 0, 3) : 0;
    return material.GetColor(slots[slot], material.GetColor("_Color"));
}

// Needs a current GL context. Both programs are built before any buffer is made, so an early
// return destroys a drawer whose object names are still 0, which the GL delete calls ignore.
Result<std::unique_ptr<SceneDrawer>> SceneDrawer::Create() {
    std::unique_ptr<SceneDrawer> drawer(new SceneDrawer());
    Result<GlProgram> lit = GlProgram::Build(litVertex, litFragment);
    if (!lit) return Failure(lit.Error());
    drawer->litProgram = std::move(lit).Value();
    Result<GlProgram> flat = GlProgram::Build(flatVertex, flatFragment);
    if (!flat) return Failure(flat.Error());
    drawer->flatProgram = std::move(flat).Value();

    // Made before the loop because every mesh's vertex array records this one buffer as the source
    // of its instance attributes.
    glGenBuffers(1, &drawer->instanceBuffer);
    // The array index is the PrimitiveMesh value. DrawMeshes uses the same number to choose a
    // batch and its mesh, so the three must stay in step.
    for (size_t i = 0; i < drawer->meshes.size(); ++i) {
        const MeshData data = BuildPrimitive(static_cast<PrimitiveMesh>(i));
        GpuMesh& gpu = drawer->meshes[i];
        std::vector<float> interleaved;
        // Six floats a vertex, position then normal, which gives the 24-byte stride and the
        // 12-byte normal offset set below.
        interleaved.reserve(data.positions.size() * 6);
        for (size_t v = 0; v < data.positions.size(); ++v) {
            interleaved.insert(interleaved.end(),
                               {data.positions[v].x, data.positions[v].y, data.positions[v].z,
                                data.normals[v].x, data.normals[v].y, data.normals[v].z});
        }
        glGenVertexArrays(1, &gpu.vao);
        glBindVertexArray(gpu.vao);
        glGenBuffers(1, &gpu.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                     interleaved.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glGenBuffers(1, &gpu.indices);
        // The element buffer binding is stored in the vertex array, so this must happen while
        // gpu.vao is bound; the draw call then finds its indices by binding the vertex array
        // alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        gpu.indexCount = static_cast<int32_t>(data.indices.size());
        // Switches the array buffer from the mesh's vertices to the instances. Attributes 0 and 1
        // keep the vertex buffer they recorded above.
        glBindBuffer(GL_ARRAY_BUFFER, drawer->instanceBuffer);
        SetInstanceAttributes();
    }

    glGenVertexArrays(1, &drawer->flatVao);
    glBindVertexArray(drawer->flatVao);
    glGenBuffers(1, &drawer->flatBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, drawer->flatBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<const void*>(offsetof(FlatVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<const void*>(offsetof(FlatVertex, color)));
    glBindVertexArray(0);
    return drawer;
}

SceneDrawer::~SceneDrawer() {
    for (const GpuMesh& gpu : meshes) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertices);
        glDeleteBuffers(1, &gpu.indices);
    }
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &flatVao);
    glDeleteBuffers(1, &flatBuffer);
}

void SceneDrawer::SetFog(const glm::vec3& color, float start, float end) {
    fogColor = color;
    fogStart = start;
    // The shader divides by end minus start. With both at 50 the end becomes 50.001, which makes
    // the fog a sharp step instead of a division by zero. MayShow also uses this end as its
    // cut-off for lit meshes.
    fogEnd = std::max(end, start + 1e-3f);
}

// The size only supplies the aspect ratio; the viewport and the clearing of the targets are not
// touched here. The order of the passes is fixed: opaque meshes must fill the depth buffer before
// anything blended is tested against it.
void SceneDrawer::Draw(const SceneSnapshot& snapshot, const SceneSnapshot::View& view, ScreenSize size) {
    const Camera& camera = *view.camera;
    const float aspect = static_cast<float>(size.width) / static_cast<float>(std::max(size.height, 1));
    const float nearPlane = std::max(camera.nearPlane, 1e-3f);
    // Keeps the far plane beyond the near one whatever the camera holds, since equal planes would
    // make the projection divide by zero.
    const float farPlane = std::max(camera.farPlane, nearPlane * 2.0f);
    const glm::mat4 projection =
        camera.projection == Projection::Orthographic
            ? glm::ortho(-camera.orthographicHalfHeight * aspect, camera.orthographicHalfHeight * aspect,
                         -camera.orthographicHalfHeight, camera.orthographicHalfHeight, nearPlane, farPlane)
            : glm::perspective(glm::radians(std::clamp(camera.fieldOfViewDegrees, 1.0f, 179.0f)), aspect,
                               nearPlane, farPlane);
    const glm::mat4 viewProj = projection * ViewMatrix(view);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawMeshes(snapshot, view, viewProj, false);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target collects coverage: a surface with alpha 0.5
    // over an empty target leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones in front, but write no depth, so they do
    // not cut holes in each other when drawn out of order.
    glDepthMask(GL_FALSE);
    DrawMeshes(snapshot, view, viewProj, true);
    DrawFlat(snapshot, view, viewProj);
    // glClear obeys the depth mask, so leaving it off would stop a later clear of the depth buffer
    // from working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// One pass over the snapshot for either the opaque or the transparent materials. It sorts the
// visible meshes into batches by shape, uploads the view, light and fog values, then issues one
// instanced draw for each batch that is not empty.
void SceneDrawer::DrawMeshes(const SceneSnapshot& snapshot, const SceneSnapshot::View& view,
                             const glm::mat4& viewProj, bool transparent) {
    for (std::vector<Instance>& batch : batches) batch.clear();
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProj);
    // Materials are shared by many meshes: each one's colours are read once a pass.
    looks.clear();
    for (const SceneSnapshot::Mesh& mesh : snapshot.meshes) {
        if (mesh.material->transparent != transparent ||
            !MayShow(mesh.model, planes, !mesh.material->unlit, view.position, fogEnd) ||
            !view.camera->DrawsLayer(*mesh.layer))
            continue;
        auto [look, added] = looks.try_emplace(mesh.material);
        if (added) {
            look->second.color = MaterialColor(*mesh.material);
            look->second.emission = mesh.material->GetColor("_Emission", glm::vec4(0.0f));
            // The fourth emission component is not a colour: it carries the unlit flag that
            // litFragment tests against 0.5, so it is set after the material's own value has been
            // read.
            look->second.emission.w = mesh.material->unlit ? 1.0f : 0.0f;
        }
        batches[static_cast<size_t>(mesh.mesh)].push_back(
            {mesh.model, look->second.color, look->second.emission});
    }
    litProgram.Use();
    glUniformMatrix4fv(litProgram.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(litProgram.Uniform("uCameraPosition"), 1, glm::value_ptr(view.position));
    // Lights past the fourth in tree order are left out, both from direct light and from the
    // ambient sum.
    int lightCount = std::min(static_cast<int>(snapshot.lights.size()), maxLights);
    glm::vec3 directions[maxLights]{}, positions[maxLights]{}, colors[maxLights]{};
    float ranges[maxLights]{};
    glm::vec3 ambient(0.0f);
    for (int i = 0; i < lightCount; ++i) {
        const SceneSnapshot::LightSource& light = snapshot.lights[static_cast<size_t>(i)];
        directions[i] = light.direction;
        positions[i] = light.position;
        colors[i] = light.color;
        ranges[i] = light.range;
        // Each light adds 35% of its colour everywhere, without regard to range. One white light
        // of intensity 1 gives 0.35, and with the fixed 0.25 added at upload the ambient is 0.6;
        // the cap there stops many lights from pushing it above 1.
        ambient += light.color * 0.35f;
    }
    // With no light at all (the menus' skin preview) a plain white key light from above and in front, with
    // the ambient share any light gives, shows the models as a dim track does: their own colours, faces
    // shaded apart, rather than washed out to white or lost in black.
    if (lightCount == 0) {
        lightCount = 1;
        directions[0] = glm::normalize(glm::vec3(0.4f, -0.7f, 0.6f));
        // Its range stays 0, so the shader treats it as directional. A face turned straight to it
        // receives 0.3 direct plus 0.105 and 0.25 ambient, about 0.66 before the material's
        // emission.
        colors[0] = glm::vec3(unlitSceneKey);
        ambient = colors[0] * 0.35f;
    }
    glUniform1i(litProgram.Uniform("uLightCount"), lightCount);
    glUniform3fv(litProgram.Uniform("uLightDirection"), maxLights, glm::value_ptr(directions[0]));
    glUniform3fv(litProgram.Uniform("uLightPosition"), maxLights, glm::value_ptr(positions[0]));
    glUniform3fv(litProgram.Uniform("uLightColor"), maxLights, glm::value_ptr(colors[0]));
    glUniform1fv(litProgram.Uniform("uLightRange"), maxLights, ranges);
    glUniform3fv(litProgram.Uniform("uAmbient"), 1,
                 glm::value_ptr(glm::min(ambient + 0.25f, glm::vec3(1.0f))));
    glUniform3fv(litProgram.Uniform("uFogColor"), 1, glm::value_ptr(fogColor));
    glUniform2f(litProgram.Uniform("uFogRange"), fogStart, fogEnd);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (size_t i = 0; i < batches.size(); ++i) {
        const std::vector<Instance>& batch = batches[i];
        if (batch.empty()) continue;
        // The vertex arrays refer to the buffer by name, so new contents need no new attribute
        // setup. Respecifying the whole store also lets the driver keep the old data for a draw
        // still in progress. Binding a vertex array leaves the array buffer binding alone, so the
        // single bind before the loop is enough.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Instance)), batch.data(),
                     GL_STREAM_DRAW);
        glBindVertexArray(meshes[i].vao);
        glDrawElementsInstanced(GL_TRIANGLES, meshes[i].indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.size()));
    }
    glBindVertexArray(0);
}

// Builds both vertex lists completely before touching GL, then draws the ribbons first so that
// particles blend over them.
void SceneDrawer::DrawFlat(const SceneSnapshot& snapshot, const SceneSnapshot::View& view,
                           const glm::mat4& viewProj) {
    // The first two columns of the camera's rotation are its right and up axes in world space.
    // Quads built along them face the camera's view plane.
    const glm::vec3 right(view.rotation[0]);
    const glm::vec3 up(view.rotation[1]);
    particleVertices.clear();
    for (const SceneSnapshot::Emitter& emitter : snapshot.emitters) {
        if (!view.camera->DrawsLayer(*emitter.layer)) continue;
        for (const ParticleSystem::Particle& particle : emitter.system->Particles()) {
            // Size is the full edge of the quad, so each corner lies half of it from the centre
            // along both axes.
            const glm::vec3 x = right * (particle.size * 0.5f);
            const glm::vec3 y = up * (particle.size * 0.5f);
            const glm::vec3& p = particle.position;
            const FlatVertex a{p - x - y, {0, 0}, particle.color}, b{p - x + y, {0, 1}, particle.color},
                c{p + x + y, {1, 1}, particle.color}, d{p + x - y, {1, 0}, particle.color};
            particleVertices.insert(particleVertices.end(), {a, b, c, c, d, a});
        }
    }
    trailVertices.clear();
    for (const SceneSnapshot::Trail& entry : snapshot.trails) {
        if (!view.camera->DrawsLayer(*entry.layer)) continue;
        const std::vector<glm::vec3>& points = *entry.points;
        const size_t count = points.size();
        std::vector<FlatVertex> strip;
        strip.reserve(count * 2);
        for (size_t i = 0; i < count; ++i) {
            // A trail's oldest point comes first: its tail fades to the end colour and narrows.
            const float age = static_cast<float>(i) / static_cast<float>(count - 1);
            // Uses the neighbours on both sides for a smooth bend; at either end the point itself
            // stands in for the missing neighbour.
            const glm::vec3 tangent = points[std::min(i + 1, count - 1)] - points[i == 0 ? 0 : i - 1];
            // Perpendicular to both the ribbon and the line to the eye, so the flat side turns to
            // the camera at each point. The product vanishes when points coincide or the ribbon
            // runs straight at the eye, and the camera's right axis is used then.
            glm::vec3 side = glm::cross(tangent, view.position - points[i]);
            const float length = glm::length(side);
            side = length > 1e-6f ? side / length : right;
            // For a tapering trail of width 0.2, the half width grows from 0.035 at the oldest
            // point to 0.1 at the newest. A line keeps 0.1 throughout.
            const glm::vec3 half = side * (entry.width * (entry.tapers ? 0.35f + 0.65f * age : 1.0f) * 0.5f);
            const glm::vec4 color = glm::mix(entry.firstColor, entry.lastColor, age);
            strip.push_back({points[i] - half, {age, 0.0f}, color});
            strip.push_back({points[i] + half, {age, 1.0f}, color});
        }
        // Each point left two strip vertices, so segment i joins pairs i and i + 1 as two
        // triangles. Neighbouring segments share the same edge positions, which leaves no gap at
        // bends; n points give 6(n - 1) vertices.
        for (size_t i = 0; i + 1 < count; ++i) {
            const FlatVertex& a = strip[i * 2];
            const FlatVertex& b = strip[i * 2 + 1];
            const FlatVertex& c = strip[i * 2 + 3];
            const FlatVertex& d = strip[i * 2 + 2];
            trailVertices.insert(trailVertices.end(), {a, b, c, c, d, a});
        }
    }
    if (particleVertices.empty() && trailVertices.empty()) return;
    flatProgram.Use();
    glUniformMatrix4fv(flatProgram.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindVertexArray(flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
    // Both kinds go through the same buffer, each upload replacing the last, so every upload must
    // be followed by its draw before the next one.
    const auto drawAll = [](const std::vector<FlatVertex>& vertices) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(FlatVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    };
    if (!trailVertices.empty()) {
        glUniform1i(flatProgram.Uniform("uMode"), 1);
        drawAll(trailVertices);
    }
    if (!particleVertices.empty()) {
        glUniform1i(flatProgram.Uniform("uMode"), 0);
        drawAll(particleVertices);
    }
    glBindVertexArray(0);
}

}  // namespace engine
