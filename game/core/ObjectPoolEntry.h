#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/scene/Component.h"
#include "game/core/ObjectPool.h"

namespace armory {

// One pool of the pool list asset ("pool"): the asset's root object carries one entry per pool.
//   { "type": "ObjectPoolEntry", "Name": "ShowDamage", "Template": "Prefabs/ShowDamage", "MaxCount": 30 }
// Only read when the pool manager starts; never placed in a scene.
class ObjectPoolEntry : public engine::Component {
public:
    std::string Name;
    engine::ResourcePath Template;
    int MaxCount = ObjectPool::kDefaultMaxCount;
};

}  // namespace armory
