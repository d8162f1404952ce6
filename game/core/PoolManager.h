#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "game/core/ObjectPool.h"
#include "game/core/Singleton.h"

namespace armory {

// The named pools of short-lived display objects (damage numbers, health bars, gold pop-ups), as
// listed in the pool list asset "pool". Callers activate what they get and hand it back with
// HideObject.
class PoolManager : public Singleton<PoolManager> {
public:
    static constexpr const char* kPoolListPath = "pool";

    PoolManager();

    // A free or new copy from the named pool; nullptr, logged, for a name no pool has.
    engine::SceneObject* GetObject(std::string_view poolName);
    // The same, placed at a world position and rotation.
    engine::SceneObject* GetObject(std::string_view poolName, const engine::Vector3& position,
                                   const engine::Quaternion& rotation);
    // Hides obj in the first pool that holds it; objects of no pool are left alone.
    void HideObject(engine::SceneObject* obj);
    void HideAllObject(std::string_view poolName);
    // Every pool forgets its copies; a new scene calls this before copies of the last one are reused.
    void InitAllPool();

    // nullptr for a name no pool has.
    const ObjectPool* FindPool(std::string_view poolName) const;

private:
    ObjectPool* Pool(std::string_view poolName);

    std::map<std::string, ObjectPool, std::less<>> poolDict;
};

}  // namespace armory
