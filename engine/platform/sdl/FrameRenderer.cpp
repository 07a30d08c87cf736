/*
 * Turns a scene into one frame: Create builds the 3D and interface drawers, and Draw clears the
 * target, refreshes the snapshot, draws its perspective views and puts the interface on top. Both
 * need a current GL context.
 */
#include "engine/platform/sdl/FrameRenderer.h"

#include <epoxy/gl.h>

#include "engine/object/Scene.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Behind everything when no camera's scenery covers the screen.
constexpr glm::vec3 backdrop{0.04f, 0.04f, 0.08f};

}  // namespace

Result<std::unique_ptr<FrameRenderer>> FrameRenderer::Create(const std::string& fontFile) {
    std::unique_ptr<FrameRenderer> renderer(new FrameRenderer());
    Result<std::unique_ptr<SceneDrawer>> scene = SceneDrawer::Create();
    if (!scene) return Failure(scene.Error());
    renderer->scene = std::move(scene).Value();
    Result<std::unique_ptr<UiDrawer>> ui = UiDrawer::Create(fontFile);
    if (!ui) return Failure(ui.Error());
    renderer->ui = std::move(ui).Value();
    renderer->scene->SetFog(backdrop, 45.0f, 140.0f);
    return renderer;
}

void FrameRenderer::Draw(Scene& scene, ScreenSize size) {
    glViewport(0, 0, size.width, size.height);
    // glClear obeys the scissor box and the depth mask, so state left by earlier drawing could
    // keep part of the old frame or its depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    snapshot.Collect(scene);
    bool first = true;
    for (const SceneSnapshot::View& view : snapshot.cameras) {
        if (view.camera->projection == Projection::Orthographic) continue;
        // Depth left by the earlier view could otherwise hide the later one.
        if (!first) glClear(GL_DEPTH_BUFFER_BIT);
        first = false;
        this->scene->Draw(snapshot, view, size);
    }
    ui->Draw(scene, size);
}

}  // namespace engine
