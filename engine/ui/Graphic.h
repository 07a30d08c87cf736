// Base of the drawn user-interface controls: a colour, whether the pointer can hit it, and its mesh in
// the local space of its rectangle.
#pragma once

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    // Whether the pointer's hit test sees this graphic.
    bool raycastTarget = true;

    [[nodiscard]] RectTransform* Rect() const;
    // The mesh as it is to be drawn now; tells the graphic first when its rectangle has changed size.
    const UiMesh& Mesh();

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnCreated() override;
    // Once on creation and whenever the rectangle's size differs from the last time.
    virtual void OnRectSizeChanged() {}
    virtual void BuildMesh(UiMesh& mesh) = 0;

private:
    void CheckRectSize();

    UiMesh mesh;
    glm::vec2 lastSize{-1.0f};
};

}  // namespace engine
