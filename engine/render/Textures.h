// The engine's texture resources: PNG pictures among the built-in resources, read once and shared, and
// sprites cut from them by the sprite atlases.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/render/Texture.h"

namespace engine {

class Resources;

class Textures {
public:
    explicit Textures(Resources& resources) : resources(resources) {}

    // The picture at the resource file `file` ("Atlas/Game.png"), read on first use.
    [[nodiscard]] Result<std::shared_ptr<const Texture>> Load(std::string_view file);
    // The sprite `spriteName` of the atlas "Atlas/<atlasName>", on the atlas's texture.
    [[nodiscard]] Result<Sprite> LoadSprite(std::string_view atlasName, std::string_view spriteName);

private:
    Resources& resources;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> loaded;
};

}  // namespace engine
