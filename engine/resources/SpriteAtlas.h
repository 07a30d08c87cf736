// A sprite atlas: one texture and the named pixel rectangles cut from it. Stored as the JSON resource
// "Atlas/<name>": {"texture": "Atlas/<name>.png", "width": W, "height": H, "sprites": {"Gold": [x, y, w,
// h]}, "borders": {"Panel": [left, bottom, right, top]}}, with x and y from the texture's top-left corner;
// the optional borders (pixels) mark the nine-slice sprites' edges that keep their size.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/Result.h"
#include "engine/ui/Image.h"

namespace engine {

class Resources;

class SpriteAtlas {
public:
    // The largest texture side accepted, in pixels.
    static constexpr int maxSide = 16384;

    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // The atlas resource "Atlas/<name>"; a failure says whether it is missing or what is wrong with it.
    [[nodiscard]] static Result<std::shared_ptr<const SpriteAtlas>> Load(Resources& resources,
                                                                         std::string_view name);
    // From the JSON description; every rectangle must lie inside the texture.
    [[nodiscard]] static Result<std::shared_ptr<const SpriteAtlas>> FromJson(
        std::string name, const nlohmann::json& description);

    // The sprite with its texture rectangle as fractions of the texture, measured from the bottom-left corner
    // like the canvas (so the texture's top row is v = 1), its pixel size and borders; or nullopt.
    [[nodiscard]] std::optional<SpriteRef> Find(std::string_view spriteName) const;

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::string& TexturePath() const { return texture; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] const std::map<std::string, PixelRect, std::less<>>& Sprites() const { return sprites; }
    // Nine-slice borders by sprite name: left, bottom, right, top in pixels.
    [[nodiscard]] const std::map<std::string, glm::ivec4, std::less<>>& Borders() const { return borders; }

private:
    std::string name;
    std::string texture;
    int width = 0;
    int height = 0;
    std::map<std::string, PixelRect, std::less<>> sprites;
    std::map<std::string, glm::ivec4, std::less<>> borders;
};

}  // namespace engine
