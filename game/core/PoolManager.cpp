/*
 * Builds the named pools once, from the pool list asset, and routes each request to the right
 * ObjectPool. Requests by name go through Pool, which logs an unknown name, while HideObject has
 * only the object and searches the pools for it. The pools keep their templates for the manager's
 * lifetime; InitAllPool drops only the copies.
 */
#include "game/core/PoolManager.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/core/ObjectPoolEntry.h"

namespace armory {

PoolManager::PoolManager() {
    engine::LoadResult<engine::Resources::TemplatePtr> list = engine::Resources::LoadTemplate(kPoolListPath);
    if (!list) {
        engine::Log::Error(list.Error());
        // Without the list there are no pools, so every later lookup by name misses.
        return;
    }
    // The entries are read off a copy that never joins a scene.
    const std::vector<std::unique_ptr<engine::SceneObject>> roots = engine::BuildDetached(*list.Value());
    for (const ObjectPoolEntry* entry : roots.front()->GetComponents<ObjectPoolEntry>()) {
        ObjectPool pool;
        pool.Name = entry->Name;
        pool.MaxCount = entry->MaxCount;
        engine::LoadResult<engine::Resources::TemplatePtr> source =
            engine::Resources::LoadTemplate(entry->Template.Path());
        if (source)
            pool.Template = source.Value();
        else
            engine::Log::Error(source.Error());
        // A pool whose template failed to load is still added: its name is found, but GetObject
        // gives nullptr. For a duplicate name emplace keeps the first entry.
        poolDict.emplace(pool.Name, std::move(pool));
    }
}

ObjectPool* PoolManager::Pool(std::string_view poolName) {
    const auto found = poolDict.find(poolName);
    if (found != poolDict.end()) return &found->second;
    engine::Log::Error("没有这个 " + std::string(poolName) + " 池子！");
    return nullptr;
}

// Unlike Pool, a miss here is not logged.
const ObjectPool* PoolManager::FindPool(std::string_view poolName) const {
    const auto found = poolDict.find(poolName);
    return found != poolDict.end() ? &found->second : nullptr;
}

engine::SceneObject* PoolManager::GetObject(std::string_view poolName) {
    ObjectPool* pool = Pool(poolName);
    return pool ? pool->GetObject() : nullptr;
}

engine::SceneObject* PoolManager::GetObject(std::string_view poolName, const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
    engine::SceneObject* obj = GetObject(poolName);
    if (!obj) return nullptr;
    // Placed before the caller activates it, so a reused copy does not appear at its previous
    // position.
    obj->GetNode().SetPosition(position);
    obj->GetNode().SetRotation(rotation);
    return obj;
}

void PoolManager::HideObject(engine::SceneObject* obj) {
    if (!obj) return;
    for (auto& [name, pool] : poolDict)
        if (pool.Contains(obj)) {
            pool.HideObject(obj);
            return;
        }
}

void PoolManager::HideAllObject(std::string_view poolName) {
    if (ObjectPool* pool = Pool(poolName)) pool->HideAllObject();
}

void PoolManager::InitAllPool() {
    for (auto& [name, pool] : poolDict) pool.InitPool();
}

}  // namespace armory
