/*
 * Looks a sprite up by atlas and name, and on a miss stores a reference made from those names;
 * null images are ignored.
 */
#include "src/ui/panels/SpriteSwap.h"

#include <optional>

#include "src/gameplay/AtlasManager.h"

namespace lumatrek {

void ShowSprite(engine::Image* image, const std::string& atlasName, const std::string& imgName) {
    if (image == nullptr) return;
    const std::optional<engine::SpriteRef> sprite = AtlasManager::Instance().LoadSprite(atlasName, imgName);
    image->sprite = sprite ? *sprite : engine::SpriteRef{atlasName, imgName};
}

}  // namespace lumatrek
