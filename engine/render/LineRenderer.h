// A line through points a component sets (world positions, in order), drawn as a ribbon that fades from
// `color` at the first point to `endColor` at the last. The data only: the platform renderer reads it.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Component.h"

namespace engine {

class LineRenderer final : public Component {
public:
    static constexpr std::string_view typeName = "LineRenderer";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    // New points start at the origin; points beyond the count are dropped.
    void SetPositionCount(int count);
    [[nodiscard]] int PositionCount() const { return static_cast<int>(points.size()); }
    // An index outside the line is ignored.
    void SetPosition(int index, const glm::vec3& position);
    [[nodiscard]] const std::vector<glm::vec3>& Points() const { return points; }

    float width = 0.1f;
    glm::vec4 color{1.0f};
    glm::vec4 endColor{1.0f};

    // "width", "color", "endColor" (left out: "color").
    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

private:
    std::vector<glm::vec3> points;
};

}  // namespace engine
