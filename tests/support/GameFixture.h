// An engine set up as the game sets itself up: the built resources (the content of the source tree with the
// generated templates), a scratch data folder, the game's component types, and a fresh game root, so that
// no service state passes from one case to the next.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "src/core/GameComponents.h"
#include "src/core/GameRoot.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        engine.GetResources().SetRoot(std::filesystem::path(LUMATREK_BUILD_DIR) / "data/Resources");
        engine.App().SetPersistentDataPath(data.Path() / "persistent");
        engine.App().SetStreamingAssetsPath(data.Path() / "streaming");
        lumatrek::RegisterGameComponents(engine.Registry());
    }

    // One frame tick of 1/90 s, the game's frame rate.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 90.0);
    }

    ScratchFolder data;
    lumatrek::GameRoot root;
    engine::Engine engine;
    LogCapture capture{engine.GetLog()};
};

}  // namespace testsupport
