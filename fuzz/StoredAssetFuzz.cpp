// The JSON assets the game stores among its resources and reads on first use: the level data, the panel
// configuration and the pool configuration. Any bytes at any of those paths give the asset or a logged
// line, and every lookup the game makes answers.
#include <cstddef>
#include <cstdint>

#include "engine/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFiles.h"
#include "src/config/SongConfigScriptObject.h"
#include "src/core/GameRoot.h"
#include "src/gameplay/PoolConfigScriptableObject.h"
#include "src/ui/framework/PanelConfigScriptObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const lumatrek::GameRoot gameRoot;
    static engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    const std::filesystem::path root = fuzzsupport::Scratch().Path() / "Resources";
    for (const std::string_view path :
         {lumatrek::SongConfigScriptObject::ResourcePath, lumatrek::PanelConfigScriptObject::assetPath,
          lumatrek::PoolConfigScriptableObject::assetPath}) {
        fuzzsupport::WriteInput(root / (std::string(path) + ".json"), data, size);
    }
    // A new root forgets the JSON read before.
    engine.GetResources().SetRoot(root);
    lumatrek::SongConfigScriptObject::Unload();
    lumatrek::PanelConfigScriptObject::Unload();
    lumatrek::PoolConfigScriptableObject::Unload();

    if (const lumatrek::SongConfigScriptObject* levels = lumatrek::SongConfigScriptObject::Instance()) {
        for (const lumatrek::SongConfigArr& song : levels->songConfigArr) {
            FUZZ_CHECK(levels->GetSongConfigArr(song.SongID) != nullptr);
        }
    }
    const lumatrek::PanelConfigScriptObject& panels = lumatrek::PanelConfigScriptObject::Instance();
    for (int32_t type = 0; type < 40; ++type)
        (void)panels.GetPanelConfigByType(static_cast<lumatrek::PanelType>(type));
    const lumatrek::PoolConfigScriptableObject& pools = lumatrek::PoolConfigScriptableObject::Instance();
    for (int32_t type = 0; type < 30; ++type) {
        (void)pools.GetConfigByType(static_cast<lumatrek::PoolType>(type));
        (void)pools.GetConfigByType(static_cast<lumatrek::EffectPoolType>(type));
    }
    return 0;
}
