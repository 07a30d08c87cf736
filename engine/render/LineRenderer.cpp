/*
 * Keeps the points of a line within its set count, and loads and summarises its look. The points
 * come from calls, not from the properties.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/PropertyReader.h"
#include "engine/ui/Color.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0, since the cast would turn -1 into a huge size.
    points.resize(static_cast<size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) return;
    points[static_cast<size_t>(index)] = position;
}

void LineRenderer::Load(const nlohmann::json& properties) {
    const PropertyReader reader(properties, *this);
    width = reader.Float("width", width, 0.0f);
    color = reader.Color("color", color);
    // Read after "color", because the colour just loaded is the fallback here.
    endColor = reader.Color("endColor", color);
}

void LineRenderer::Describe(nlohmann::json& summary) const {
    summary["points"] = points.size();
    summary["width"] = width;
    summary["color"] = FormatColor(color);
}

}  // namespace engine
