/*
 * Builds the circle's vertices and triangles in local rectangle coordinates. BuildMesh first has
 * CacheData copy the rectangle, the sprite's UV window and the colour into members; AddVertex
 * depends on these to turn each point into a coloured, textured vertex. Load and Describe read and
 * write the four shape settings under the same JSON keys.
 */
#include "src/ui/framework/UICircleImage.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace lumatrek {

void UICircleImage::OnRectSizeChanged() {
    if (const engine::RectTransform* rect = Rect()) _rect = rect->LocalRect();
    // The clamped value replaces the field, so widening the rectangle later does not bring the old
    // thickness back.
    Thickness = std::clamp(Thickness, 0.0f, _rect.Size().x * 0.5f);
}

void UICircleImage::CacheData() {
    _color = color;
    if (const engine::RectTransform* rect = Rect()) _rect = rect->LocalRect();
    const glm::vec2 uvMin = sprite.IsSet() ? sprite.uvMin : glm::vec2(0.0f);
    const glm::vec2 uvMax = sprite.IsSet() ? sprite.uvMax : glm::vec2(1.0f);
    _uvMinX = uvMin.x;
    _uvMinY = uvMin.y;
    // UV per unit of length; a rectangle without width or height gets 0 instead of a division by
    // zero.
    _uvScaleX = _rect.Size().x > 0.0f ? (uvMax.x - uvMin.x) / _rect.Size().x : 0.0f;
    _uvScaleY = _rect.Size().y > 0.0f ? (uvMax.y - uvMin.y) / _rect.Size().y : 0.0f;
    _rectXMin = _rect.min.x;
    _rectXMax = _rect.max.x;
    _rectYMin = _rect.min.y;
    _rectYMax = _rect.max.y;
}

// Clamps the point to the rectangle, then maps it linearly: with x from -50 to 50 and U from 0 to
// 1 the scale is 0.01, so x = 25 gets U = 0.75.
void UICircleImage::AddVertex(engine::UiMesh& mesh, float x, float y) const {
    x = std::clamp(x, _rectXMin, _rectXMax);
    y = std::clamp(y, _rectYMin, _rectYMax);
    mesh.vertices.push_back(
        {{x, y}, {_uvMinX + (x - _rectXMin) * _uvScaleX, _uvMinY + (y - _rectYMin) * _uvScaleY}, _color});
}

void UICircleImage::BuildMesh(engine::UiMesh& mesh) {
    mesh.Clear();
    CacheData();
    if (Segements <= 0) return;
    // Counts rim points, not wedges: 0.5 of 100 Segements gives 50 points with 49 wedges between
    // them.
    const int n = static_cast<int>(std::ceil(FillPercent * static_cast<float>(Segements)));
    if (n <= 0) return;
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(Segements);
    const glm::vec2 size = _rect.Size();
    const float radius = std::min(size.x, size.y) * 0.5f;
    // The rectangle's centre, whatever the pivot: the pivot sits at the local origin.
    const glm::vec2 center = _rect.min + size * CenterPivot;
    const bool closed = FillPercent == 1.0f;
    const auto count = static_cast<uint32_t>(n);
    if (Fill) {
        AddVertex(mesh, center.x, center.y);
        for (int i = 0; i < n; ++i) {
            const float angle = static_cast<float>(i) * step;
            AddVertex(mesh, center.x + radius * std::cos(angle), center.y + radius * std::sin(angle));
        }
        // Vertex 0 is the centre, so the rim points run from 1 to count.
        for (uint32_t i = 1; i < count; ++i) mesh.AddTriangle(i, 0, i + 1);
        if (closed) mesh.AddTriangle(count, 0, 1);
        return;
    }
    const float inner = radius - Thickness;
    for (int i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i) * step;
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        AddVertex(mesh, center.x + inner * direction.x, center.y + inner * direction.y);
        AddVertex(mesh, center.x + radius * direction.x, center.y + radius * direction.y);
    }
    // Inner points have even indices and outer ones odd; two triangles fill the quad between pair
    // k and pair k + 1.
    for (uint32_t k = 0; k + 1 < count; ++k) {
        mesh.AddTriangle(2 * k + 1, 2 * k, 2 * k + 3);
        mesh.AddTriangle(2 * k, 2 * k + 2, 2 * k + 3);
    }
    // With 100 points the last pair is 198 and 199, joined here to the first pair, 0 and 1.
    if (closed) {
        mesh.AddTriangle(2 * count - 1, 2 * count - 2, 1);
        mesh.AddTriangle(2 * count - 2, 0, 1);
    }
}

void UICircleImage::Load(const nlohmann::json& properties) {
    engine::Image::Load(properties);
    // A key missing from the JSON leaves the field at its current value.
    FillPercent = properties.value("FillPercent", FillPercent);
    Fill = properties.value("Fill", Fill);
    Thickness = properties.value("Thickness", Thickness);
    Segements = properties.value("Segements", Segements);
}

void UICircleImage::Describe(nlohmann::json& summary) const {
    engine::Image::Describe(summary);
    summary["FillPercent"] = FillPercent;
    summary["Fill"] = Fill;
    summary["Thickness"] = Thickness;
    summary["Segements"] = Segements;
}

}  // namespace lumatrek
