/*
 * Looks sprites up in a cache of atlases keyed by name, filling an entry the first time its name
 * is asked for. A null entry marks an atlas that failed to load, so a lookup there ends quietly
 * while a missing sprite in a loaded atlas is logged each time.
 */
#include "src/gameplay/AtlasManager.h"

#include "engine/Engine.h"

namespace lumatrek {

std::optional<engine::SpriteRef> AtlasManager::LoadSprite(const std::string& atlasName,
                                                          const std::string& imgName) {
    if (!spriteDic.contains(atlasName)) LoadSpriteByAtlasName(atlasName);
    // The find cannot miss: LoadSpriteByAtlasName stores an entry under this name on failure too.
    const std::shared_ptr<const engine::SpriteAtlas>& atlas = spriteDic.find(atlasName)->second;
    if (!atlas) return std::nullopt;
    std::optional<engine::SpriteRef> sprite = atlas->Find(imgName);
    if (!sprite)
        engine::Engine::Current().GetLog().Error("the sprite is not in the atlas" + atlasName + "/" +
                                                 imgName);
    return sprite;
}

void AtlasManager::LoadSpriteByAtlasName(const std::string& atlasName) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Result<std::shared_ptr<const engine::SpriteAtlas>> atlas =
        engine::SpriteAtlas::Load(engine.GetResources(), atlasName);
    if (!atlas) engine.GetLog().Error("the atlas cannot be loaded" + atlasName + ": " + atlas.Error());
    // A miss is kept too, so the resources are not searched again for every sprite of that atlas.
    spriteDic.insert_or_assign(atlasName, atlas ? std::move(atlas).Value() : nullptr);
}

void AtlasManager::Dispose() {
    // Remembered misses go as well, so the next request for such an atlas tries the load again.
    spriteDic.clear();
}

}  // namespace lumatrek
