// Reusable scene objects per pool kind (blocks, obstacles, diamonds, reward markers, effects), made from
// the templates the pool configuration names. Where an object stands is its state: parked at
// Common::HidePos it is free, anywhere else it is taken; giving one back means parking it again. An entry
// whose object was destroyed elsewhere is dropped and never handed out.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "src/core/Singleton.h"
#include "src/gameplay/PoolType.h"

namespace lumatrek {

class GamePoolManager final : public Singleton<GamePoolManager> {
public:
    // A free object of the pool, judged by its local position; a new one when none is free. nullptr (logged)
    // when the configuration has no entry for the kind or its template is missing. The object is returned
    // where it is parked: asking again before moving it gives the same object.
    engine::SceneObject* GetObjByPoolType(PoolType poolType);
    // The same for an effect pool, judged by the object's world position.
    engine::SceneObject* GetEffectObjByType(EffectPoolType effectPoolType);
    // Parks a new object: under the blocks container (object pools) or the effects container (effect pools),
    // at HidePos, with its world rotation as local rotation and scale 1.
    void SetParentByType(PoolType poolType, engine::SceneObject* childObj);
    void SetParentByType(EffectPoolType effectPoolType, engine::SceneObject* childObj);
    // Removes the pool, destroying its surviving objects right away.
    void DestroyPool(PoolType poolType);
    void DestroyPool(EffectPoolType effectPoolType);
    // Object pools: as DestroyPool. Effect pools: drops the entries whose object no longer exists.
    void ClearDestroyObj(PoolType poolType);
    void ClearDestroyObj(EffectPoolType effectPoolType);
    // Destroys every object of every object pool and forgets them; effect pools stay.
    void Dispose() override;

    // Entries of the pool, destroyed ones included until they are dropped; 0 when there is no such pool.
    [[nodiscard]] size_t PoolCount(PoolType poolType) const;
    [[nodiscard]] size_t PoolCount(EffectPoolType effectPoolType) const;

protected:
    void Init() override;

private:
    friend class Singleton<GamePoolManager>;
    GamePoolManager() = default;

    // The handle reports destruction; the raw pointer makes the free test cheap once the handle says the
    // object lives (a level lays out a thousand blocks, each search walks the pool).
    struct Entry {
        engine::Handle<engine::SceneObject> handle;
        engine::SceneObject* object = nullptr;
        [[nodiscard]] bool Alive() const { return !handle.Weak().expired() && !object->IsDestroyed(); }
    };
    using Pool = std::vector<Entry>;

    template <class Kind, class Position>
    engine::SceneObject* Take(std::map<Kind, Pool>& pools, Kind kind, size_t room, Position position);
    template <class Kind>
    engine::SceneObject* Make(Kind kind);
    template <class Kind>
    static void DestroyAll(std::map<Kind, Pool>& pools, Kind kind);
    static void DestroyEntries(const Pool& pool);

    std::map<PoolType, Pool> poolDic;
    std::map<EffectPoolType, Pool> effectDic;
};

}  // namespace lumatrek
