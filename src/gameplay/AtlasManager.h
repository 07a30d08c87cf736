// Finds UI sprites by atlas and sprite name. Each atlas is loaded from the resources on first use; a
// missing atlas is noted as missing, so it is not searched for again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "src/core/Singleton.h"

namespace lumatrek {

class AtlasManager final : public Singleton<AtlasManager> {
public:
    // The sprite, reading the atlas on first use; nullopt when the atlas or the sprite is missing.
    [[nodiscard]] std::optional<engine::SpriteRef> LoadSprite(const std::string& atlasName,
                                                              const std::string& imgName);
    // Reads "Atlas/<atlasName>" and keeps it under the name, also when nothing was found (logged).
    void LoadSpriteByAtlasName(const std::string& atlasName);
    // Forgets every atlas.
    void Dispose() override;

    // Whether the name has an entry (a found atlas or a remembered miss).
    [[nodiscard]] bool Holds(const std::string& atlasName) const { return spriteDic.contains(atlasName); }

private:
    friend class Singleton<AtlasManager>;
    AtlasManager() = default;

    std::map<std::string, std::shared_ptr<const engine::SpriteAtlas>, std::less<>> spriteDic;
};

}  // namespace lumatrek
