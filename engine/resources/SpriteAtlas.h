// A sprite atlas: one texture and the named pixel rectangles cut from it. Stored as the JSON resource
// "Atlas/<name>": {"texture": "Atlas/<name>.png", "width": W, "height": H, "sprites": {"Gold": [x, y, w,
// h]}}, with x and y from the texture's top-left corner.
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

    // The sprite with its texture rectangle as fractions of the texture (measured like the pixels, from the
    // top-left corner), or nullopt.
    [[nodiscard]] std::optional<SpriteRef> Find(std::string_view spriteName) const;

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::string& TexturePath() const { return texture; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] const std::map<std::string, PixelRect, std::less<>>& Sprites() const { return sprites; }

private:
    std::string name;
    std::string texture;
    int width = 0;
    int height = 0;
    std::map<std::string, PixelRect, std::less<>> sprites;
};

}  // namespace engine
