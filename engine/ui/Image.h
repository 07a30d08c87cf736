// A sprite drawn over the rectangle: whole, nine-sliced (corners keep their pixel size, edges and centre
// stretch) or filled to a fraction along one axis (progress bars; a sprite with borders is nine-sliced over
// the filled part, so a bar keeps its rounded ends, one without has its texture cut with the fill).
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite named by its atlas and its name; the texture rectangle (v up from the texture's bottom) is the
// whole texture, its size and borders unknown, until an atlas fills them in.
struct SpriteRef {
    std::string atlas;
    std::string name;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    // In pixels; zero while unknown.
    glm::vec2 size{0.0f};
    // Nine-slice edges in pixels: left, bottom, right, top; all zero for a sprite without them.
    glm::vec4 border{0.0f};
    [[nodiscard]] bool IsSet() const { return !name.empty(); }
    [[nodiscard]] bool HasBorder() const {
        return border != glm::vec4(0.0f) && size.x > 0.0f && size.y > 0.0f;
    }
    [[nodiscard]] bool operator==(const SpriteRef&) const = default;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    static constexpr std::string_view typeName = "Image";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0: fills from the left (or bottom), 1: from the right (or top).
    int fillOrigin = 0;

    [[nodiscard]] float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    void BuildSliced(UiMesh& mesh, const engine::Rect& area) const;

    float fillAmount = 1.0f;
};

}  // namespace engine
