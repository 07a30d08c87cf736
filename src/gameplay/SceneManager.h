// Picks the scenery of a run: builds the scene with the run's scene id and switches to the variant that
// matches the stars earned so far.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "src/core/Singleton.h"
#include "src/gameplay/Scene.h"

namespace lumatrek {

class SceneManager final : public Singleton<SceneManager> {
public:
    // Replaces every loaded scene with scene `id` (-1: the saved scene), on variant min(stars, 2), at the
    // origin.
    void LoadSceneByID(int32_t id);
    // Shows variant min(GameCtrl's star count, 2) of the current scene.
    void RefreshScene();
    void PlayEffect(int32_t effectType);
    void OnUpdaten();
    // Destroys every loaded scene.
    void GameEnd();
    void Dispose() override;

    [[nodiscard]] Scene* CurScene() const { return curScene; }

protected:
    void Init() override;

private:
    friend class Singleton<SceneManager>;
    SceneManager() = default;

    std::map<int32_t, std::unique_ptr<Scene>> sceneDic;
    Scene* curScene = nullptr;
};

}  // namespace lumatrek
