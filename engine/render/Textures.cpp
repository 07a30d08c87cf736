/*
 * Reads PNG pictures into textures shared by file name, and pairs them with atlas rectangles to
 * make sprites. LoadSprite takes the rectangle and picture path from the atlas, then goes through
 * Load, so sprites of one atlas share one texture.
 */
#include "engine/render/Textures.h"

#include "engine/render/PngFile.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"

namespace engine {

Result<std::shared_ptr<const Texture>> Textures::Load(std::string_view file) {
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    Result<PixelImage> read = ReadPng(resources.Root() / file);
    if (!read) return Failure("the texture " + std::string(file) + " cannot be read: " + read.Error());
    Result<std::shared_ptr<const Texture>> made = Texture::Make(std::string(file), std::move(read).Value());
    if (!made) return Failure(made.Error());
    // Reached only on success, so a file that failed is read again at the next call.
    loaded.emplace(std::string(file), made.Value());
    return made;
}

Result<Sprite> Textures::LoadSprite(std::string_view atlasName, std::string_view spriteName) {
    const Result<std::shared_ptr<const SpriteAtlas>> atlas = SpriteAtlas::Load(resources, atlasName);
    if (!atlas) return Failure(atlas.Error());
    const auto rect = atlas.Value()->Sprites().find(spriteName);
    if (rect == atlas.Value()->Sprites().end())
        return Failure("the atlas " + std::string(atlasName) + " has no sprite " + std::string(spriteName));
    Result<std::shared_ptr<const Texture>> texture = Load(atlas.Value()->TexturePath());
    if (!texture) return Failure(texture.Error());
    // The atlas checked its rectangles against the size written in its JSON; only when the real
    // picture has that size do they surely lie inside it.
    if (texture.Value()->Width() != atlas.Value()->Width() ||
        texture.Value()->Height() != atlas.Value()->Height())
        return Failure("the texture of the atlas " + std::string(atlasName) + " is not the size it gives");
    return Sprite{texture.Value(), rect->second.x, rect->second.y, rect->second.width, rect->second.height};
}

}  // namespace engine
