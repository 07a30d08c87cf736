// An engine with the anchors of the first scene built by hand (containers, cameras, the four audio
// sources), a scratch resources folder the test writes its templates into, tables written by the test,
// the timer service stepping in this engine's dispatcher, and the gameplay services emptied around each
// case.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "src/config/TableFixture.h"
#include "src/core/Common.h"
#include "src/core/MonoUpdateManager.h"
#include "src/core/TimerManager.h"
#include "src/gameplay/AtlasManager.h"
#include "src/gameplay/EffectManager.h"
#include "src/gameplay/GamePoolManager.h"
#include "src/gameplay/PlayerManager.h"
#include "src/gameplay/PoolConfigScriptableObject.h"
#include "src/gameplay/SceneManager.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"

namespace gameplaytest {

// A 16-bit mono WAV of `frames` frames of a quiet square wave at 8000 Hz.
inline std::string Wav(int frames) {
    const auto le = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return out;
    };
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    std::string wav = "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
                      le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(dataBytes, 4);
    for (int i = 0; i < frames; ++i) wav += le((i / 8) % 2 == 0 ? 3000u : static_cast<uint16_t>(-3000), 2);
    return wav;
}

class ServicesFixture : public configtest::TableFixture {
protected:
    static constexpr float SoundSeconds = 0.2f;

    ServicesFixture() {
        engine.GetResources().SetRoot(resources.Path());
        BuildAnchors();
        lumatrek::Common::OnAwaken();
        engine.GetLog().SetPrinting(false);
        // The character service takes this engine's camera, and its start place, on first use.
        static_cast<void>(lumatrek::PlayerManager::Instance().CameraPos());
        // Every sound the services play, so that no test leaves a remembered miss behind for the next.
        for (const char* sound : {"coin", "Shoot2", "Click_002"})
            Resource(std::string("Audio/") + sound, Wav(static_cast<int>(SoundSeconds * 8000)), "wav");
    }
    void Resource(const std::string& path, const std::string& content,
                  const std::string& extension = "json") {
        testsupport::WriteFile(resources.Path() / (path + "." + extension), content);
    }

    // The five tables with the given skins and scenes (and one song of each id in `songs`, built in).
    void LoadTables(const std::vector<lumatrek::PlayerConfigure>& skins,
                    const std::vector<lumatrek::SceneConfigure>& scenes,
                    const std::vector<int32_t>& songs = {}) {
        std::vector<lumatrek::SongConfigure> songTable;
        for (const int32_t id : songs) {
            lumatrek::SongConfigure song;
            song.id = id;
            song.songName = "song" + std::to_string(id);
            song.inLocal = 1;
            song.sceneId = 1;
            song.speed = 15;
            songTable.push_back(song);
        }
        WriteTable(songTable);
        WriteTable(skins);
        WriteTable(scenes);
        WriteTable(std::vector<lumatrek::SceneColorConfigure>{{{}, 1, {"#FF0000"}}});
        WriteTable(std::vector<lumatrek::LanguageConfigure>{{{}, 1, {"开始", "Start"}}});
        lumatrek::ConfigData::Instance().RequestTables();
        PumpUntil([] { return lumatrek::ConfigData::Instance().AllTablesArrived(); });
        ASSERT_TRUE(lumatrek::ConfigData::Instance().AllTablesArrived());
    }

    // Frame ticks of `seconds` each.
    void Step(int ticks, double seconds = 1.0 / 90.0) {
        for (int i = 0; i < ticks; ++i) engine.Tick(seconds);
    }

    [[nodiscard]] engine::SceneObject* Find(const std::string& path) { return engine.GetScene().Find(path); }

    testsupport::ScratchFolder resources;

private:
    void BuildAnchors() {
        engine::Scene& scene = engine.GetScene();
        engine::SceneObject& game = scene.Create("Game");
        const auto child = [&scene](engine::SceneObject& parent, const char* name) -> engine::SceneObject& {
            return scene.Create(name, &parent.GetTransform());
        };
        engine::SceneObject& ui = child(game, "UIRoot");
        for (const char* layer : {"FirstLayer", "SecondLayer", "ThirdLayer"}) child(ui, layer);
        child(ui, "UICamera").Add<engine::Camera>();
        engine::SceneObject& audio = child(game, "Audio");
        for (const char* source : {"BGMAudio", "ClipAudio", "SoundAudio", "Audio"})
            child(audio, source).Add<engine::AudioSource>();
        for (const char* container : {"Scenes", "Players", "Effects", "Blocks"}) child(game, container);
        engine::SceneObject& camera = child(game, "Camera");
        camera.Add<engine::Camera>();
        camera.GetTransform().SetLocalPosition(lumatrek::Common::CameraOriginPos);
        child(game, "DisplayCamera").Add<engine::Camera>();
    }
};

}  // namespace gameplaytest
