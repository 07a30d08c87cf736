// An engine set up for the run: the game's built templates, pool configuration and tables, the anchors of
// the first scene (without its start-up component), a level asset written by the test, and the run's
// services emptied before and after each case. Without a loaded character the character's position is the
// character root's, so a test places "the character" by moving the root.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonFields.h"
#include "src/config/ConfigData.h"
#include "src/config/ConfigManager.h"
#include "src/config/SongConfigScriptObject.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/Common.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/gameplay/BlockManager.h"
#include "src/gameplay/EffectManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/gameplay/GamePoolManager.h"
#include "src/gameplay/PlayerManager.h"
#include "src/gameplay/SceneManager.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "support/Files.h"
#include "support/GameFixture.h"

namespace runtest {

namespace fs = std::filesystem;

// Songs of the real catalogue and their speeds (units per second).
inline constexpr int32_t SongAt14 = 1081;
inline constexpr int32_t SongAt20 = 1083;
// In the song table but given no level by the tests.
inline constexpr int32_t SongWithoutLevel = 1090;

inline lumatrek::SongConfig Event(float time, lumatrek::BlockKind kind = lumatrek::BlockKind::Plain,
                                  float posx = 0.0f, int32_t other = 0, float strength = 0.5f) {
    return {0, time, static_cast<int32_t>(kind), posx, strength, other};
}

class RunFixture : public testsupport::GameFixture {
protected:
    // `withAdverts` keeps the ad manager of the first scene.
    explicit RunFixture(bool withAdverts = false) {
        const fs::path built = fs::path(LUMATREK_BUILD_DIR) / "data";
        const fs::path resources = scratch.Path();
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "Resources")) {
            if (entry.path().filename() != "Configs")
                fs::create_directory_symlink(entry.path(), resources / entry.path().filename());
        }
        fs::create_directories(resources / "Configs");
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "Resources" / "Configs")) {
            if (entry.path().filename() != "SongConfig.json")
                fs::create_symlink(entry.path(), resources / "Configs" / entry.path().filename());
        }
        WriteAnchorScene(built / "Resources" / "Scenes" / "Game.json", withAdverts);
        engine.GetResources().SetRoot(resources);
        engine.App().SetStreamingAssetsPath(built / "StreamingAssets");
        EXPECT_TRUE(engine.LoadScene("Test/Anchors"));
        lumatrek::Common::OnAwaken();
        // The panels the run opens and closes go through the panel manager, as after the game's start-up.
        lumatrek::UIPanelManager::Instance().StartUp();
        for (int i = 0; i < 100 && !lumatrek::ConfigData::Instance().AllTablesArrived(); ++i)
            lumatrek::AssetBundleManager::Instance().OnUpdaten();
        EXPECT_TRUE(lumatrek::ConfigData::Instance().AllTablesArrived());
        lumatrek::MessageManager::AddListener<int32_t, int32_t>(
            "OnHandleScore", [this](int32_t, int32_t count) { counts.push_back(count); });
        capture.Clear();
    }
    // The level asset with these songs' events, read afresh on its next use.
    void WriteLevels(const std::vector<lumatrek::SongConfigArr>& levels) {
        lumatrek::SongConfigScriptObject asset;
        asset.songConfigArr = levels;
        testsupport::WriteFile(scratch.Path() / "Configs" / "SongConfig.json", engine::ToJson(asset).dump());
        engine.GetResources().SetRoot(scratch.Path());
        lumatrek::SongConfigScriptObject::Unload();
    }
    // Lays out one song's events with the level manager alone.
    lumatrek::BlockManager& LayOut(int32_t songId, const std::vector<lumatrek::SongConfig>& events) {
        WriteLevels({{songId, events}});
        lumatrek::BlockManager& blocks = lumatrek::BlockManager::Instance();
        EXPECT_TRUE(blocks.LoadConfigBySongID(songId));
        return blocks;
    }

    // A run of the song made ready (its level, scenery and character set up) as a song row does it.
    void ReadyRun(int32_t songId, const std::vector<lumatrek::SongConfig>& events) {
        WriteLevels({{songId, events}});
        lumatrek::GameCtrl::Instance().GameReady(songId, lumatrek::CallBack());
        ASSERT_EQ(lumatrek::GameCtrl::Instance().GameState, lumatrek::GameState::GameReady);
    }

    // The character at world x and z: the root goes to z, and the character (or, with none loaded, the
    // root) sideways to x.
    static void PlaceCharacter(float x, float z) {
        lumatrek::Player* player = lumatrek::PlayerManager::Instance().CurPlayer();
        lumatrek::Common::PlayerTrans()->SetWorldPosition({player != nullptr ? 0.0f : x, 0.0f, z});
        if (player != nullptr) player->SetLocalPos({x, player->LocalPos().y, 0.0f});
    }

    // The hit counts the run controller broadcasts with the score, in order (-1 for a miss).
    std::vector<int32_t>& HeardCounts() { return counts; }

    // One frame tick of `seconds`, then the level's own step at run clock `time`.
    void StepLevel(float time, double seconds = 1.0 / 90.0) {
        engine.Tick(seconds);
        lumatrek::BlockManager::Instance().OnUpdaten(time);
    }

    testsupport::ScratchFolder scratch;

private:
    std::vector<int32_t> counts;

    // The first scene's anchors without the start-up component (and, unless wanted, the ad manager).
    void WriteAnchorScene(const fs::path& gameScene, bool withAdverts) const {
        std::ifstream in(gameScene);
        nlohmann::json scene = nlohmann::json::parse(in);
        scene.erase("components");
        nlohmann::json kept = nlohmann::json::array();
        for (const nlohmann::json& child : scene["children"])
            if (withAdverts || child.value("name", "") != "ADManager") kept.push_back(child);
        scene["children"] = kept;
        testsupport::WriteFile(scratch.Path() / "Test" / "Anchors.json", scene.dump());
    }
};

}  // namespace runtest
