#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

namespace engine {

void Camera::Load(const nlohmann::json& properties) {
    projection = properties.value("orthographic", false) ? Projection::Orthographic : Projection::Perspective;
    fieldOfViewDegrees = properties.value("fieldOfView", fieldOfViewDegrees);
    orthographicHalfHeight = properties.value("orthographicHalfHeight", orthographicHalfHeight);
    nearPlane = properties.value("near", nearPlane);
    farPlane = properties.value("far", farPlane);
    depth = properties.value("depth", depth);
}

void Camera::Describe(nlohmann::json& summary) const {
    summary["orthographic"] = projection == Projection::Orthographic;
    summary["depth"] = depth;
}

}  // namespace engine
