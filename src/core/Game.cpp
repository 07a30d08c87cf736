#include "src/core/Game.h"

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/core/DesktopKeys.h"

namespace lumatrek {

void Game::OnCreated() {
    if (InitState) {
        engine::Engine::Current().GetScene().DestroyNow(Owner());
        return;
    }
    InitState = true;
    owner = true;
    Owner().KeepAcrossScenes();
    Owner().Add<DesktopKeys>();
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
