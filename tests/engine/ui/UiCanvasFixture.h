// Two 1080 x 1920 canvases side by side in the scene (the second drawn above the first) on a screen of
// the same size, and helpers to build rectangle objects on them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasScaler.h"

namespace testsupport {

class UiCanvasFixture : public ::testing::Test {
protected:
    UiCanvasFixture() {
        engine.App().SetScreen({1080, 1920});
        lower = &MakeCanvas("Lower");
        upper = &MakeCanvas("Upper");
    }

    engine::SceneObject& MakeCanvas(const std::string& name) {
        engine::SceneObject& canvas = engine.GetScene().Create(name);
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;
        return canvas;
    }
    // A centred rectangle of `size` at `position` (canvas units from the parent's centre).
    template <class... Components>
    engine::SceneObject& MakeRect(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                                  glm::vec2 position = glm::vec2(0.0f)) {
        engine::SceneObject& object = engine.GetScene().Create(name, &parent.GetTransform());
        engine::RectTransform& rect = object.Add<engine::RectTransform>();
        rect.SetSizeOffset(size);
        rect.SetAnchoredPosition(position);
        (object.Add<Components>(), ...);
        return object;
    }

    engine::Engine engine;
    engine::SceneObject* lower = nullptr;
    engine::SceneObject* upper = nullptr;
};

}  // namespace testsupport
