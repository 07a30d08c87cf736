/*
 * Serves scene objects by kind from two maps, one for object kinds and one for effect kinds,
 * through shared templates. A request goes to Take, which searches the pool of that kind and,
 * finding nothing free, has Make load a template and park it through SetParentByType; the
 * argument's type picks the overload and with it the container. There is no taken flag, so a
 * caller must move an object away from HidePos before it asks for the next. Removal detaches the
 * entries from the map first and then destroys the objects that are still alive.
 */
#include "src/gameplay/GamePoolManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"
#include "src/gameplay/PoolConfigScriptableObject.h"

namespace lumatrek {

namespace {

// Capacity reserved for a pool when it gets its first object, not a limit: a twenty-first object
// still goes in and the vector grows.
constexpr size_t poolRoom = 20;
constexpr size_t effectPoolRoom = 10;
// Squared distance from HidePos within which an effect object counts as parked.
constexpr float effectDisValue = 4.0f;

// Compares squares, so the limit passed in must be squared as well. With 4, an object 1.9 units
// from HidePos gives 3.61 and counts as parked; at exactly 2 units it gives 4 and does not.
[[nodiscard]] bool Parked(const glm::vec3& position, float squaredDistance) {
    const glm::vec3 offset = position - Common::HidePos;
    return glm::dot(offset, offset) < squaredDistance;
}

}  // namespace

void GamePoolManager::Init() {
    Singleton::Init();
    // Forgets the entries without destroying their objects.
    poolDic.clear();
    effectDic.clear();
    // Read the configuration now, so that a missing asset is reported when the pools start.
    static_cast<void>(PoolConfigScriptableObject::Instance());
}

template <class Kind>
engine::SceneObject* GamePoolManager::Make(Kind kind) {
    const auto* config = PoolConfigScriptableObject::Instance().GetConfigByType(kind);
    if (config == nullptr) {
        engine::Engine::Current().GetLog().Error("the poolClassConfig is null==========" + NameOf(kind));
        return nullptr;
    }
    engine::SceneObject* made = GameTools::ResourceLoad<engine::SceneObject>(config->path);
    if (made != nullptr) SetParentByType(kind, made);
    return made;
}

template <class Kind, class Position>
engine::SceneObject* GamePoolManager::Take(std::map<Kind, Pool>& pools, Kind kind, size_t room,
                                           Position position) {
    const auto found = pools.find(kind);
    if (found != pools.end()) {
        Pool& pool = found->second;
        for (size_t i = 0; i < pool.size();) {
            // An object destroyed with its parent elsewhere leaves the pool when the search meets it.
            if (!pool[i].Alive()) {
                // The erase shifts the later entries down, so i must stay: with a dead entry at
                // index 1, the former entry 2 is tested next at index 1.
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            // The search ends at the first match, so dead entries behind it stay in the pool, and
            // in PoolCount, until a later search gets that far.
            if (position(*pool[i].object)) return pool[i].object;
            ++i;
        }
    }
    engine::SceneObject* made = Make(kind);
    if (made == nullptr) return nullptr;
    // The map entry is made only after Make has succeeded, so a kind that cannot be loaded leaves
    // no empty pool behind.
    Pool& pool = pools[kind];
    if (pool.capacity() < room) pool.reserve(room);
    pool.push_back({made, made});
    return made;
}

engine::SceneObject* GamePoolManager::GetObjByPoolType(PoolType poolType) {
    return Take(poolDic, poolType, poolRoom, [](const engine::SceneObject& object) {
        return Parked(object.GetTransform().LocalPosition(), Common::DisValue);
    });
}

engine::SceneObject* GamePoolManager::GetEffectObjByType(EffectPoolType effectPoolType) {
    return Take(effectDic, effectPoolType, effectPoolRoom, [](const engine::SceneObject& object) {
        // Park writes HidePos as a local position while this test reads the world position, so the
        // effects container must stay near the world origin, unturned and unscaled, for parked
        // effects to be found.
        return Parked(object.GetTransform().WorldPosition(), effectDisValue);
    });
}

namespace {

void Park(engine::SceneObject* childObj, engine::Transform* container) {
    if (childObj == nullptr) return;
    engine::Transform& transform = childObj->GetTransform();
    // Read before the parent changes, because the world rotation may differ afterwards. Position,
    // rotation and scale are all set after attaching, since they are relative to the new parent.
    const glm::quat rotation = transform.WorldRotation();
    transform.AttachTo(container, false);
    transform.SetLocalPosition(Common::HidePos);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

void GamePoolManager::SetParentByType(PoolType /*poolType*/, engine::SceneObject* childObj) {
    Park(childObj, Common::BlockTrans());
}

void GamePoolManager::SetParentByType(EffectPoolType /*effectPoolType*/, engine::SceneObject* childObj) {
    Park(childObj, Common::EffectTrans());
}

void GamePoolManager::DestroyEntries(const Pool& pool) {
    engine::Scene& scene = engine::Engine::Current().GetScene();
    for (const Entry& entry : pool) {
        // Asked right before each destruction, so an object that vanished along with an earlier
        // one is skipped and its raw pointer is not used.
        if (entry.Alive()) scene.DestroyNow(*entry.object);
    }
}

template <class Kind>
void GamePoolManager::DestroyAll(std::map<Kind, Pool>& pools, Kind kind) {
    const auto found = pools.find(kind);
    if (found == pools.end()) return;
    // Taken out first: destroying may reach code that asks this pool again.
    const Pool pool = std::move(found->second);
    pools.erase(found);
    DestroyEntries(pool);
}

void GamePoolManager::DestroyPool(PoolType poolType) {
    DestroyAll(poolDic, poolType);
}

void GamePoolManager::DestroyPool(EffectPoolType effectPoolType) {
    DestroyAll(effectDic, effectPoolType);
}

void GamePoolManager::ClearDestroyObj(PoolType poolType) {
    DestroyAll(poolDic, poolType);
}

void GamePoolManager::ClearDestroyObj(EffectPoolType effectPoolType) {
    const auto found = effectDic.find(effectPoolType);
    if (found == effectDic.end()) return;
    // Living entries, parked or taken, stay in their order. A pool left empty keeps its place in
    // the map and counts 0, as a missing one does.
    std::erase_if(found->second, [](const Entry& entry) { return !entry.Alive(); });
}

void GamePoolManager::Dispose() {
    const std::map<PoolType, Pool> pools = std::move(poolDic);
    // A moved-from map has no specified content, so it is emptied explicitly before destruction
    // can lead back here.
    poolDic.clear();
    for (const auto& [kind, pool] : pools) DestroyEntries(pool);
}

size_t GamePoolManager::PoolCount(PoolType poolType) const {
    const auto found = poolDic.find(poolType);
    return found != poolDic.end() ? found->second.size() : 0;
}

size_t GamePoolManager::PoolCount(EffectPoolType effectPoolType) const {
    const auto found = effectDic.find(effectPoolType);
    return found != effectDic.end() ? found->second.size() : 0;
}

}  // namespace lumatrek
