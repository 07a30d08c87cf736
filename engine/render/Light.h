// A light of the 3D scene: a direction (the object's forward axis) or a point, with colour and strength.
// The data only; the platform renderer lights with it.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/object/Component.h"

namespace engine {

enum class LightKind { Directional, Point };

inline constexpr std::string_view lightKindNames[] = {"Directional", "Point"};

class Light final : public Component {
public:
    static constexpr std::string_view typeName = "Light";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    LightKind kind = LightKind::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    // How far a point light reaches.
    float range = 10.0f;

    // "kind" ("Directional" | "Point"), "color", "intensity", "range".
    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;
};

}  // namespace engine
