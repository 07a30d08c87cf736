/*
 * Owns the loaded scene and passes the run's calls on to it through curScene, which points into
 * sceneDic and is null between runs.
 */
#include "src/gameplay/SceneManager.h"

#include <algorithm>

#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"

namespace lumatrek {

namespace {

constexpr int32_t lastVariant = 2;

}  // namespace

void SceneManager::Init() {
    Singleton::Init();
    sceneDic.clear();
    curScene = nullptr;
}

void SceneManager::LoadSceneByID(int32_t id) {
    GameEnd();
    if (id == -1) id = UserDataManager::Instance().Record().sceneId;
    auto scene = std::make_unique<Scene>(id);
    // Taken before the move; the scene keeps its address when the map takes ownership.
    curScene = scene.get();
    sceneDic.insert_or_assign(id, std::move(scene));
    RefreshScene();
    curScene->ResetPostion();
}

void SceneManager::RefreshScene() {
    if (curScene == nullptr) return;
    // One star gives variant 1, and five stars give 2, the last one.
    curScene->ChangeSceneColor(std::min(GameCtrl::Instance().StarCount(), lastVariant));
}

void SceneManager::PlayEffect(int32_t effectType) {
    if (curScene != nullptr) curScene->PlayEffect(effectType);
}

void SceneManager::OnUpdaten() {
    if (curScene != nullptr) curScene->OnUpdaten();
}

void SceneManager::GameEnd() {
    // Disposed while the scenes still exist, since clearing the map destroys them.
    for (const auto& [id, scene] : sceneDic) scene->Dispose();
    sceneDic.clear();
    curScene = nullptr;
}

void SceneManager::Dispose() {
    GameEnd();
}

}  // namespace lumatrek
