// One run's surroundings, built from a scene template: backdrop, floor and moving decor in three variants
// each, plus the scene's particle effects. It moves along with the character, scrolls the decor toward the
// camera and keeps the backdrop behind the camera when it moves sideways.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"

namespace lumatrek {

class Scene {
public:
    static constexpr int32_t Length = 3;

    // Instantiates the template of scene `id` (from the scene table) under the scenery container, keeping
    // its world position, then Init. A missing template is logged and leaves an empty scene.
    explicit Scene(int32_t id);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Takes the variant groups of "ENV", "Floor", "Move" and "Effect" and scales each backdrop "Bg_002" to
    // Common::AspectRatio() x 10.
    void Init();
    // Shows variant `index` (0..2) and restarts the decor from its template places; a change of variant
    // plays the variant-change effect.
    void ChangeSceneColor(int32_t index);
    // Restarts every particle system of effect group `effectTransIndex` for the variant shown.
    void PlayEffect(int32_t effectTransIndex);
    // Follows the character along the track, the camera sideways, and streams the decor.
    void OnUpdaten();
    void ResetPostion();
    // Destroys the scenery at the end of the frame.
    void Dispose();

    [[nodiscard]] int32_t SceneID() const { return sceneID; }
    [[nodiscard]] int32_t ColorIndex() const { return colorIndex; }
    [[nodiscard]] engine::SceneObject* SceneObj() const { return sceneObj.Get(); }
    // The current local z of each decor piece of the variant shown.
    [[nodiscard]] const std::vector<float>& PosArr() const { return posArr; }

private:
    void MoveUpdate();

    int32_t sceneID = 0;
    engine::Handle<engine::SceneObject> sceneObj;
    std::array<engine::Handle<engine::SceneObject>, Length> bgTransArr;
    std::array<engine::Handle<engine::SceneObject>, Length> floorTransArr;
    std::array<engine::Handle<engine::SceneObject>, Length> moveTransArr;
    std::array<engine::Handle<engine::SceneObject>, Length> effectTransArr;
    engine::Handle<engine::SceneObject> bgTrans;
    glm::vec3 bgLocalPos{0.0f};
    std::vector<engine::Handle<engine::SceneObject>> moveItemArr;
    std::vector<float> posArr;
    // The template's z of every decor piece, per variant: each showing restarts the stream from them.
    std::array<std::vector<float>, Length> templateZ;
    int32_t colorIndex = 0;
    bool variantShown = false;
};

}  // namespace lumatrek
