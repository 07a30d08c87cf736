// A camera: how a view of the scene is projected. Rendering reads it; the game only places and tunes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"

namespace engine {

enum class Projection { Perspective, Orthographic };

class Camera final : public Component {
public:
    static constexpr std::string_view typeName = "Camera";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    Projection projection = Projection::Perspective;
    float fieldOfViewDegrees = 60.0f;
    float orthographicHalfHeight = 5.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    // Cameras draw in ascending depth; the higher one draws over the lower.
    float depth = 0.0f;
    // Names of the layers this camera draws; empty draws every layer.
    std::vector<std::string> cullingLayers;

    [[nodiscard]] bool DrawsLayer(std::string_view layer) const;

    // "orthographic", "fieldOfView", "orthographicHalfHeight", "near", "far", "depth", "layers".
    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;
};

}  // namespace engine
