/*
 * Passes the component's life cycle on to the Common hooks, with a flag in the current GameRoot
 * deciding which instance does the booting.
 */
#include "src/core/Game.h"

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/core/GameRoot.h"
#include "src/gameplay/DesktopKeys.h"
#include "src/ui/framework/ScreenKeys.h"

namespace lumatrek {

namespace {

// Kept in a root slot rather than a static, so a new root boots afresh.
struct Booted {
    bool InitState = false;
};

}  // namespace

void Game::OnCreated() {
    bool& initState = GameRoot::Current().Slot<Booted>().InitState;
    if (initState) {
        engine::Engine::Current().GetScene().DestroyNow(Owner());
        return;
    }
    initState = true;
    owner = true;
    Owner().KeepAcrossScenes();
    Owner().Add<DesktopKeys>();
    Owner().Add<ScreenKeys>();
    Common::OnAwaken();
}

void Game::OnStarted() {
    Common::OnStarten();
}

void Game::OnAppPaused(bool paused) {
    if (owner) Common::OnApplicationPausen(paused);
}

void Game::OnDestroying() {
    if (owner) Common::OnDestroyen();
}

}  // namespace lumatrek
