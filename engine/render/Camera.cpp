/*
 * Loads a camera's projection settings from JSON, tells whether a layer is drawn and writes a
 * short summary of the state. Loading offers each field's present value as the fallback.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/PropertyReader.h"

namespace engine {

bool Camera::DrawsLayer(std::string_view layer) const {
    // The empty list needs its own test, because a search in it would match no layer.
    return cullingLayers.empty() ||
           std::find(cullingLayers.begin(), cullingLayers.end(), layer) != cullingLayers.end();
}

void Camera::Load(const nlohmann::json& properties) {
    const PropertyReader reader(properties, *this);
    projection = reader.Bool("orthographic", projection == Projection::Orthographic)
                     ? Projection::Orthographic
                     : Projection::Perspective;
    fieldOfViewDegrees = reader.Float("fieldOfView", fieldOfViewDegrees, 1.0f, 179.0f);
    orthographicHalfHeight = reader.Float("orthographicHalfHeight", orthographicHalfHeight, 0.0f);
    const float nearRead = reader.Float("near", nearPlane, 0.001f);
    const float farRead = reader.Float("far", farPlane, 0.001f);
    // The two planes are stored as a pair, only when far lies beyond near. With the defaults,
    // properties that name only a "near" of 2000 meet a far of 1000, so both old values stay.
    if (farRead > nearRead) {
        nearPlane = nearRead;
        farPlane = farRead;
    } else {
        reader.Reject("far", "beyond \"near\"");
    }
    depth = reader.Float("depth", depth);
    cullingLayers = reader.Texts("layers", cullingLayers);
}

void Camera::Describe(nlohmann::json& summary) const {
    summary["orthographic"] = projection == Projection::Orthographic;
    summary["fieldOfView"] = fieldOfViewDegrees;
    summary["depth"] = depth;
    summary["layers"] = cullingLayers;
}

}  // namespace engine
