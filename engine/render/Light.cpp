/*
 * Loads a light's settings from JSON, with the present values as fallbacks, and summarises its
 * kind, colour and intensity.
 */
#include "engine/render/Light.h"

#include <nlohmann/json.hpp>

#include "engine/render/PropertyReader.h"
#include "engine/ui/Color.h"

namespace engine {

void Light::Load(const nlohmann::json& properties) {
    const PropertyReader reader(properties, *this);
    kind = reader.Choice("kind", kind, lightKindNames);
    color = reader.Color("color", color);
    intensity = reader.Float("intensity", intensity, 0.0f);
    range = reader.Float("range", range, 0.0f);
}

void Light::Describe(nlohmann::json& summary) const {
    // The enumerator's number indexes the names, so lightKindNames must keep the order of
    // LightKind.
    summary["kind"] = lightKindNames[static_cast<size_t>(kind)];
    summary["color"] = FormatColor(color);
    summary["intensity"] = intensity;
}

}  // namespace engine
