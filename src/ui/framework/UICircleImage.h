// A UI image whose mesh is a filled circle or an annulus, which can be cut down to a pie slice or an arc.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"

namespace lumatrek {

class UICircleImage final : public engine::Image {
public:
    static constexpr std::string_view typeName = "UICircleImage";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    static constexpr float CenterPivot = 0.5f;

    // Fraction of the full turn that is drawn.
    float FillPercent = 1.0f;
    // True: a solid disc (a fan from the centre); false: a ring Thickness wide.
    bool Fill = true;
    float Thickness = 10.0f;
    // Segments of a full turn.
    int Segements = 100;

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnRectSizeChanged() override;
    void BuildMesh(engine::UiMesh& mesh) override;

private:
    void CacheData();
    void AddVertex(engine::UiMesh& mesh, float x, float y) const;

    engine::Rect _rect;
    float _rectXMin = 0.0f;
    float _rectXMax = 0.0f;
    float _rectYMin = 0.0f;
    float _rectYMax = 0.0f;
    float _uvMinX = 0.0f;
    float _uvMinY = 0.0f;
    float _uvScaleX = 0.0f;
    float _uvScaleY = 0.0f;
    glm::vec4 _color{1.0f};
};

}  // namespace lumatrek
