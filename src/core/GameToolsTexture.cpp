// GameTools' sprite cutter: a sprite's pixels as a texture of their own.
#include <algorithm>
#include <string>

#include "src/core/GameTools.h"

namespace lumatrek {

std::shared_ptr<const engine::Texture> GameTools::TextureFromSprite(const engine::Sprite& sprite) {
    engine::Log& log = engine::Engine::Current().GetLog();
    if (sprite.texture == nullptr) {
        log.Error("the sprite has no texture");
        return nullptr;
    }
    const engine::Texture& texture = *sprite.texture;
    if (sprite.width <= 0 || sprite.height <= 0 || sprite.x < 0 || sprite.y < 0 ||
        sprite.x + sprite.width > texture.Width() || sprite.y + sprite.height > texture.Height()) {
        log.Error("the sprite lies outside its texture " + texture.Name());
        return nullptr;
    }
    // A strip as wide as its page is still only part of it: the page itself only when all of it is used.
    if (sprite.width == texture.Width() && sprite.height == texture.Height()) return sprite.texture;
    engine::PixelImage cut;
    cut.width = sprite.width;
    cut.height = sprite.height;
    cut.rgba.resize(static_cast<size_t>(cut.width) * static_cast<size_t>(cut.height) * 4);
    const std::vector<uint8_t>& from = texture.Pixels().rgba;
    const size_t rowBytes = static_cast<size_t>(cut.width) * 4;
    for (int row = 0; row < cut.height; ++row) {
        const size_t start = (static_cast<size_t>(sprite.y + row) * static_cast<size_t>(texture.Width()) +
                              static_cast<size_t>(sprite.x)) *
                             4;
        std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(start), rowBytes,
                    cut.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    engine::Result<std::shared_ptr<const engine::Texture>> made =
        engine::Texture::Make(texture.Name() + " (cut)", std::move(cut));
    return made ? made.Value() : nullptr;
}

}  // namespace lumatrek
