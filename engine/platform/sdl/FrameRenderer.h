// Draws one whole frame of the engine's scene into the current GL framebuffer: the 3D views of the
// perspective cameras in ascending depth (each later one over the earlier ones), then the user interface.
// Orthographic cameras are the interface's own and draw nothing here.
#pragma once

#include <memory>
#include <string>

#include "engine/Result.h"
#include "engine/loop/Application.h"
#include "engine/platform/sdl/SceneDrawer.h"
#include "engine/platform/sdl/UiDrawer.h"

namespace engine {

class Scene;

class FrameRenderer {
public:
    [[nodiscard]] static Result<std::unique_ptr<FrameRenderer>> Create(const std::string& fontFile);

    void Draw(Scene& scene, ScreenSize size);
    [[nodiscard]] const SceneSnapshot& LastSnapshot() const { return snapshot; }
    [[nodiscard]] UiDrawer& Ui() { return *ui; }

private:
    FrameRenderer() = default;

    std::unique_ptr<SceneDrawer> scene;
    std::unique_ptr<UiDrawer> ui;
    SceneSnapshot snapshot;
};

}  // namespace engine
