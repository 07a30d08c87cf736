/*
 * Records where the owner has been. Each drawn late frame first drops the expired points from the
 * front, then may add the present position at the back. Points and times are parallel lists, so
 * every change must touch both.
 */
#include "engine/render/LineTrail.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/render/PropertyReader.h"
#include "engine/ui/Color.h"

namespace engine {

void LineTrail::Clear() {
    points.clear();
    times.clear();
}

void LineTrail::OnDeactivated() {
    Clear();
}

void LineTrail::OnLateFrame() {
    // A trail nobody sees keeps no points.
    if (!Engine::Current().IsDrawn()) return;
    const float now = Engine::Current().GetClock().GameTime();
    // Points are oldest first, so the expired ones are a prefix.
    const auto kept =
        std::find_if(times.begin(), times.end(), [&](float passed) { return now - passed <= time; });
    // Counted before the erase below, which invalidates `kept`; the same number then leaves both
    // lists.
    const auto expired = kept - times.begin();
    times.erase(times.begin(), kept);
    points.erase(points.begin(), points.begin() + expired);

    const glm::vec3 position = OwnerTransform().WorldPosition();
    // Measured from the last stored point, not the last frame, so slow steps add up: with 0.1,
    // steps of 0.04 along a straight line store a point at the third.
    if (!points.empty() && glm::distance(points.back(), position) < minDistance) return;
    points.push_back(position);
    times.push_back(now);
}

void LineTrail::Load(const nlohmann::json& properties) {
    const PropertyReader reader(properties, *this);
    time = reader.Float("time", time, 0.0f);
    minDistance = reader.Float("minDistance", minDistance, 0.0f);
    width = reader.Float("width", width, 0.0f);
    color = reader.Color("color", color);
    endColor = reader.Color("endColor", glm::vec4(glm::vec3(color), 0.0f));
}

void LineTrail::Describe(nlohmann::json& summary) const {
    summary["points"] = points.size();
    summary["time"] = time;
    summary["color"] = FormatColor(color);
}

}  // namespace engine
