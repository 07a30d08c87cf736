/*
 * Checks the JSON description of an atlas and turns its pixel rectangles into sprites with texture
 * coordinates. Load fetches the JSON through Resources and passes it to FromJson, which reads the
 * size first, then the sprites against that size, then the borders against the sprites. Any bad
 * entry fails the whole atlas, so Find works on checked numbers and tests nothing but the name.
 * The picture itself is not opened here.
 */
#include "engine/resources/SpriteAtlas.h"

#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine {

namespace {

// A whole number from 0 to SpriteAtlas::maxSide, or nullopt.
[[nodiscard]] std::optional<int> Pixels(const nlohmann::json* value) {
    // Numbers written with a fraction are refused, even 8.0, because the parser stores them as
    // floating point.
    if (value == nullptr || !(value->is_number_integer() || value->is_number_unsigned())) return std::nullopt;
    // Must come before the unsigned read below, where -1 would turn into a huge number.
    if (value->is_number_integer() && value->get<int64_t>() < 0) return std::nullopt;
    const uint64_t number = value->get<uint64_t>();
    // Compared while still 64 bits wide, so the cast to int cannot cut anything off. The limit
    // also keeps sums of two such numbers, at most 32768, well inside int.
    if (number > static_cast<uint64_t>(SpriteAtlas::maxSide)) return std::nullopt;
    return static_cast<int>(number);
}

// The pointer leads into the object passed in and is good only while that object lives; null
// stands for a missing key, which Pixels accepts.
[[nodiscard]] const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

}  // namespace

Result<std::shared_ptr<const SpriteAtlas>> SpriteAtlas::Load(Resources& resources, std::string_view name) {
    const std::string path = "Atlas/" + std::string(name);
    Result<std::shared_ptr<const nlohmann::json>> description = resources.LoadJson(path);
    if (!description) return Failure(description.Error());
    return FromJson(std::string(name), *description.Value());
}

Result<std::shared_ptr<const SpriteAtlas>> SpriteAtlas::FromJson(std::string name,
                                                                 const nlohmann::json& description) {
    // Built before the name is moved into the atlas, since later failures still need it.
    const std::string where = "the atlas " + name + " ";
    if (!description.is_object()) return Failure(where + "is not a JSON object");
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = std::move(name);
    const auto texture = description.find("texture");
    if (texture == description.end() || !texture->is_string()) return Failure(where + "names no texture");
    atlas->texture = texture->get<std::string>();
    const std::optional<int> width = Pixels(Member(description, "width"));
    const std::optional<int> height = Pixels(Member(description, "height"));
    // Zero passes Pixels, as it is a fair x or y, so the sides have to exclude it themselves. Find
    // divides by them.
    if (!width || !height || *width == 0 || *height == 0)
        return Failure(where + "needs a width and a height from 1 to " + std::to_string(maxSide));
    atlas->width = *width;
    atlas->height = *height;
    const auto sprites = description.find("sprites");
    if (sprites == description.end() || !sprites->is_object()) return Failure(where + "lists no sprites");
    for (const auto& [spriteName, rect] : sprites->items()) {
        // Stays empty when the value is not an array of four, so the one test below catches both a
        // wrong shape and a bad number.
        std::optional<int> numbers[4];
        if (rect.is_array() && rect.size() == 4) {
            for (size_t i = 0; i < 4; ++i) numbers[i] = Pixels(&rect[i]);
        }
        if (!numbers[0] || !numbers[1] || !numbers[2] || !numbers[3])
            return Failure(where + "sprite " + spriteName + " is not [x, y, w, h] in pixels");
        const PixelRect pixels{*numbers[0], *numbers[1], *numbers[2], *numbers[3]};
        if (pixels.width == 0 || pixels.height == 0)
            return Failure(where + "sprite " + spriteName + " is empty");
        // Touching the edge is allowed: in a texture 256 wide, x = 200 with width 56 ends at 256
        // and passes, while width 57 fails.
        if (pixels.x + pixels.width > atlas->width || pixels.y + pixels.height > atlas->height)
            return Failure(where + "sprite " + spriteName + " lies outside the texture");
        atlas->sprites.emplace(spriteName, pixels);
    }
    // Borders may be left out altogether, but when given they must belong to a sprite read above.
    const auto borders = description.find("borders");
    if (borders != description.end()) {
        if (!borders->is_object()) return Failure(where + "has borders that are not an object");
        for (const auto& [spriteName, edges] : borders->items()) {
            const auto sprite = atlas->sprites.find(spriteName);
            if (sprite == atlas->sprites.end())
                return Failure(where + "has borders for " + spriteName + ", which it does not list");
            std::optional<int> numbers[4];
            if (edges.is_array() && edges.size() == 4) {
                for (size_t i = 0; i < 4; ++i) numbers[i] = Pixels(&edges[i]);
            }
            if (!numbers[0] || !numbers[1] || !numbers[2] || !numbers[3])
                return Failure(where + "borders of " + spriteName +
                               " are not [left, bottom, right, top] in pixels");
            const glm::ivec4 border(*numbers[0], *numbers[1], *numbers[2], *numbers[3]);
            // x and z are left and right, y and w bottom and top, so each pair is held against the
            // side it shares. A sum equal to the side passes and leaves no middle part.
            if (border.x + border.z > sprite->second.width || border.y + border.w > sprite->second.height)
                return Failure(where + "borders of " + spriteName + " are wider than the sprite");
            atlas->borders.emplace(spriteName, border);
        }
    }
    // Handed out as const, so the checked atlas can be shared without its holders changing it.
    return std::shared_ptr<const SpriteAtlas>(std::move(atlas));
}

// Looks up the pixel rectangle and converts it to fractions, turning the vertical axis over on the
// way.
std::optional<SpriteRef> SpriteAtlas::Find(std::string_view spriteName) const {
    const auto found = sprites.find(spriteName);
    if (found == sprites.end()) return std::nullopt;
    const PixelRect& rect = found->second;
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    SpriteRef sprite;
    sprite.atlas = name;
    sprite.name = found->first;
    // Rows count down from the top in pixels, texture coordinates up from the bottom.
    sprite.uvMin =
        glm::vec2(static_cast<float>(rect.x), static_cast<float>(height - rect.y - rect.height)) / size;
    // In a texture 256 high, a sprite at y = 0 and 64 high runs from v = 192 / 256 = 0.75 up to
    // 256 / 256 = 1, the top row.
    sprite.uvMax =
        glm::vec2(static_cast<float>(rect.x + rect.width), static_cast<float>(height - rect.y)) / size;
    sprite.size = glm::vec2(static_cast<float>(rect.width), static_cast<float>(rect.height));
    // A sprite without listed borders keeps the border SpriteRef starts with.
    if (const auto border = borders.find(spriteName); border != borders.end())
        sprite.border = glm::vec4(border->second);
    return sprite;
}

}  // namespace engine
