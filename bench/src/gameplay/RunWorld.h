// The game's world for the run benchmarks: an engine on the built content (templates, pool configuration,
// tables) with the first scene's anchors, and a level asset of the benchmark's own.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/reflect/JsonFields.h"
#include "src/config/ConfigData.h"
#include "src/config/SongConfigScriptObject.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/Common.h"
#include "src/core/GameComponents.h"
#include "src/core/GameRoot.h"
#include "src/core/MonoUpdateManager.h"
#include "src/gameplay/BlockManager.h"
#include "src/gameplay/GameCtrl.h"
#include "tests/support/Files.h"
#include "tests/support/ScratchFolder.h"

namespace runbench {

namespace fs = std::filesystem;

// The build folder: the benchmark runs from <build>/bench.
inline fs::path BuildFolder() {
    // The link names the running binary; the first parent is its folder and the second the build
    // folder. If the link can't be read the result is an empty path, not an exception.
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

// `count` events spread evenly over `seconds`, of every kind the analyser writes, left and right.
inline std::vector<lumatrek::SongConfig> Level(int count, float seconds) {
    // Ten kinds against nine places: the pairing shifts each round and repeats only after 90
    // events.
    const int32_t kinds[] = {11, 11, 12, 13, 21, 11, 11, 13, 21, 11};
    const float places[] = {-1.8f, -1.2f, -0.6f, 0.0f, 0.6f, 1.2f, 1.8f, 1.0f, -1.0f};
    std::vector<lumatrek::SongConfig> events;
    for (int i = 0; i < count; ++i) {
        const int32_t kind = kinds[i % 10];
        const int32_t other = kind == 13 ? (i % 2 == 0 ? 3 : -3) : (kind == 21 ? (i % 3 == 0 ? 1 : -1) : 0);
        // Ids start at 1 and times at half a second. With 1,000 events over 200 seconds the
        // spacing is 0.2 s, so the last one falls at 0.5 + 199.8 = 200.3 s.
        events.push_back({i + 1, 0.5f + seconds * static_cast<float>(i) / static_cast<float>(count), kind,
                          places[i % 9], 0.6f, other});
    }
    return events;
}

// Builds a scratch resource root, loads the anchors from it and then pumps the table requests
// until they finish. The game's managers are process-wide singletons, so only one world should be
// alive at a time.
class RunWorld {
public:
    explicit RunWorld(const std::vector<lumatrek::SongConfigArr>& levels) {
        const fs::path built = BuildFolder() / "data";
        // Built content is linked, not copied. Configs is left out because a linked folder would
        // send the level file written below into the build's own data.
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "Resources")) {
            if (entry.path().filename() != "Configs")
                fs::create_directory_symlink(entry.path(), resources.Path() / entry.path().filename());
        }
        fs::create_directories(resources.Path() / "Configs");
        for (const char* name : {"PoolConfig.json", "PanelConfig.json"})
            fs::create_symlink(built / "Resources" / "Configs" / name, resources.Path() / "Configs" / name);
        lumatrek::SongConfigScriptObject asset;
        asset.songConfigArr = levels;
        testsupport::WriteFile(resources.Path() / "Configs" / "SongConfig.json",
                               engine::ToJson(asset).dump());
        std::ifstream in(built / "Resources" / "Scenes" / "Game.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        // Only the objects are wanted as anchors, so the root's components and the ADManager child
        // are dropped before the scene is written under a name of its own.
        scene.erase("components");
        nlohmann::json kept = nlohmann::json::array();
        for (const nlohmann::json& child : scene["children"])
            if (child.value("name", "") != "ADManager") kept.push_back(child);
        scene["children"] = kept;
        testsupport::WriteFile(resources.Path() / "Bench" / "Anchors.json", scene.dump());

        engine.GetLog().SetPrinting(false);
        engine.GetResources().SetRoot(resources.Path());
        engine.App().SetStreamingAssetsPath(built / "StreamingAssets");
        engine.App().SetPersistentDataPath(data.Path());
        lumatrek::RegisterGameComponents(engine.Registry());
        // The asset is held statically, so one left by an earlier world has to go before this
        // world's levels can be read.
        lumatrek::SongConfigScriptObject::Unload();
        anchorsLoaded = engine.LoadScene("Bench/Anchors").Ok();
        lumatrek::Common::OnAwaken();
        engine.GetLog().SetPrinting(false);
        lumatrek::ConfigData::Instance().RequestTables();
        // Nothing else drives the loading here, so the manager is stepped by hand. The limit of
        // 100 steps keeps a missing table from hanging the benchmark; Ready() then returns false.
        for (int i = 0; i < 100 && !lumatrek::ConfigData::Instance().AllTablesArrived(); ++i)
            lumatrek::AssetBundleManager::Instance().OnUpdaten();
    }
    ~RunWorld() {
        // The destructor body runs before the members are destroyed, so the level is ended while
        // the engine still exists.
        lumatrek::BlockManager::Instance().GameEnd();
        lumatrek::SongConfigScriptObject::Unload();
    }

    // The constructor does not report failure, so callers must check this before starting a run.
    [[nodiscard]] bool Ready() const {
        return anchorsLoaded && lumatrek::ConfigData::Instance().AllTablesArrived();
    }

    // Members are destroyed in reverse order: the engine goes first, then the root, and the
    // folders it was pointed at last.
    testsupport::ScratchFolder resources;
    testsupport::ScratchFolder data;
    const lumatrek::GameRoot root;
    engine::Engine engine;
    bool anchorsLoaded = false;
};

}  // namespace runbench
