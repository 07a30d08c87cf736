/*
 * Builds a scene from its template and moves it with the character while its decor streams past.
 * Init gathers the groups and the decor's template places, ChangeSceneColor picks a variant and
 * fills the two parallel lists moveItemArr and posArr, and OnUpdaten then moves root, backdrop and
 * decor in each frame. No decor moves until a variant has been shown. Objects are held through
 * handles and checked before use, so an absent group or piece is skipped.
 */
#include "src/gameplay/Scene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "src/config/ConfigData.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"
#include "src/gameplay/PlayerManager.h"

namespace lumatrek {

namespace {

// Decor speed towards the camera, relative to the character, and where a piece leaves and re-enters.
constexpr float moveSpeed = 30.0f;
constexpr float leaveZ = -50.0f;
// From here to leaveZ are 150 units, so at 30 units a second a piece comes round again after five
// seconds.
constexpr float enterZ = 100.0f;
constexpr float backdropScale = 10.0f;

void LogMissing(const std::string& text, const std::string& name) {
    engine::Engine::Current().GetLog().Error(text + name);
}

}  // namespace

// sceneObj must be set before Init, which reads the root from it. When the path is empty or
// loading fails it stays empty, and OnUpdaten returns at once.
Scene::Scene(int32_t id) : sceneID(id) {
    const std::string path = ConfigData::Instance().GetSceneTemplatePath(id);
    engine::SceneObject* made = path.empty() ? nullptr : GameTools::ResourceLoad<engine::SceneObject>(path);
    if (made == nullptr) return;
    made->GetTransform().AttachTo(Common::SceneTrans(), true);
    sceneObj = made;
    Init();
}

// Appends to templateZ without clearing it, so it must run once per loaded template; the
// constructor already does that.
void Scene::Init() {
    engine::SceneObject* root = sceneObj.Get();
    if (root == nullptr) return;
    // Children are matched by position, not by name: child 0 fills slot 0. A missing child is
    // logged and its slot stays empty, while the others are still taken.
    const auto collect = [&](const char* groupName,
                             std::array<engine::Handle<engine::SceneObject>, Length>& out) {
        const engine::Transform* group = root->GetTransform().FindByPath(groupName);
        if (group == nullptr) {
            LogMissing("the scene group is not exist", std::string(groupName));
            return;
        }
        for (size_t i = 0; i < out.size(); ++i) {
            if (i < group->ChildCount()) {
                out[i] = &group->ChildAt(i).Owner();
            } else {
                LogMissing("the scene variant is not exist",
                           std::string(groupName) + "/" + std::to_string(i));
            }
        }
    };
    collect("Move", moveTransArr);
    collect("ENV", bgTransArr);
    collect("Floor", floorTransArr);
    collect("Effect", effectTransArr);
    // Read before any scrolling, because MoveUpdate overwrites the pieces' own z and the template
    // places could not be recovered later.
    for (size_t i = 0; i < moveTransArr.size(); ++i) {
        const engine::SceneObject* decor = moveTransArr[i].Get();
        if (decor == nullptr) continue;
        const engine::Transform& group = decor->GetTransform();
        for (size_t piece = 0; piece < group.ChildCount(); ++piece)
            templateZ[i].push_back(group.ChildAt(piece).LocalPosition().z);
    }
    for (const engine::Handle<engine::SceneObject>& background : bgTransArr) {
        engine::SceneObject* alive = background.Get();
        if (alive == nullptr) continue;
        engine::Transform* backdrop = alive->GetTransform().FindByPath("Bg_002");
        if (backdrop == nullptr) {
            LogMissing("the backdrop is not exist", alive->Name() + "/Bg_002");
            continue;
        }
        backdrop->SetLocalScale(glm::vec3(Common::AspectRatio() * backdropScale));
    }
}

// An index out of range is logged and changes nothing. Showing the current variant again still
// restarts its decor but plays no effect.
void Scene::ChangeSceneColor(int32_t index) {
    if (index < 0 || index >= Length) {
        LogMissing("the scene variant is not exist", std::to_string(index));
        return;
    }
    const auto variant = static_cast<size_t>(index);
    bgTrans = bgTransArr[variant];
    if (engine::SceneObject* background = bgTrans.Get())
        bgLocalPos = background->GetTransform().LocalPosition();
    for (size_t i = 0; i < static_cast<size_t>(Length); ++i) {
        const bool shown = i == variant;
        // The effect groups are left out because they are chosen by effect, with the variant as a
        // child inside each.
        for (const auto* groups : {&bgTransArr, &moveTransArr, &floorTransArr}) {
            if (engine::SceneObject* group = (*groups)[i].Get()) group->SetActiveFlag(shown);
        }
    }
    moveItemArr.clear();
    posArr.clear();
    if (engine::SceneObject* decor = moveTransArr[variant].Get()) {
        const engine::Transform& group = decor->GetTransform();
        const std::vector<float>& start = templateZ[variant];
        // Both bounds are needed: pieces added after Init have no template place and are not
        // streamed.
        for (size_t i = 0; i < group.ChildCount() && i < start.size(); ++i) {
            engine::Transform& piece = group.ChildAt(i);
            moveItemArr.emplace_back(&piece.Owner());
            posArr.push_back(start[i]);
            piece.SetLocalPosition(glm::vec3(piece.LocalPosition().x, piece.LocalPosition().y, start[i]));
        }
    }
    variantShown = true;
    // colorIndex starts at 0, so a new scene opening on variant 0 plays nothing, while one opening
    // on variant 2 does.
    if (index == colorIndex) return;
    // Set before PlayEffect, which uses it to pick the child to play.
    colorIndex = index;
    PlayEffect(0);
}

// The argument picks the group and colorIndex the child within it. A bad index is logged; an
// absent group or child is passed over silently.
void Scene::PlayEffect(int32_t effectTransIndex) {
    if (effectTransIndex < 0 || effectTransIndex >= Length) {
        LogMissing("the scene effect is not exist", std::to_string(effectTransIndex));
        return;
    }
    const engine::SceneObject* group = effectTransArr[static_cast<size_t>(effectTransIndex)].Get();
    if (group == nullptr || static_cast<size_t>(colorIndex) >= group->GetTransform().ChildCount()) return;
    const engine::SceneObject& effects =
        group->GetTransform().ChildAt(static_cast<size_t>(colorIndex)).Owner();
    for (engine::ParticleSystem* system : effects.GetAllInTree<engine::ParticleSystem>()) {
        system->Stop();
        system->Clear();
        system->Play();
    }
}

// Reads PlayerManager's positions, so when run before its OnUpdaten it follows those of the
// previous frame. The root stays at x 0, which lets the camera's world x serve as the backdrop's
// local x as long as the root is neither turned nor scaled.
void Scene::OnUpdaten() {
    engine::SceneObject* root = sceneObj.Get();
    if (root == nullptr) return;
    const PlayerManager& players = PlayerManager::Instance();
    root->GetTransform().SetWorldPosition(glm::vec3(0.0f, 0.0f, players.PlayerPos().z));
    if (engine::SceneObject* background = bgTrans.Get()) {
        background->GetTransform().SetLocalPosition(
            glm::vec3(players.CameraPos().x, bgLocalPos.y, bgLocalPos.z));
    }
    if (variantShown) MoveUpdate();
}

void Scene::MoveUpdate() {
    const float step = moveSpeed * engine::Engine::Current().GetClock().FrameDelta();
    for (size_t i = 0; i < moveItemArr.size(); ++i) {
        posArr[i] -= step;
        if (posArr[i] <= leaveZ) posArr[i] = enterZ;
        engine::SceneObject* piece = moveItemArr[i].Get();
        if (piece == nullptr) continue;
        glm::vec3 position = piece->GetTransform().LocalPosition();
        position.z = posArr[i];
        piece->GetTransform().SetLocalPosition(position);
    }
}

void Scene::ResetPostion() {
    if (engine::SceneObject* root = sceneObj.Get()) root->GetTransform().SetWorldPosition(glm::vec3(0.0f));
}

// The object lives until the frame ends, but the handles are dropped now, so an OnUpdaten later in
// the same frame does nothing.
void Scene::Dispose() {
    if (engine::SceneObject* root = sceneObj.Get())
        engine::Engine::Current().GetScene().DestroyAtFrameEnd(*root);
    sceneObj.Reset();
    bgTransArr = {};
    floorTransArr = {};
    moveTransArr = {};
    effectTransArr = {};
    templateZ = {};
    bgTrans.Reset();
    moveItemArr.clear();
    posArr.clear();
    variantShown = false;
}

}  // namespace lumatrek
