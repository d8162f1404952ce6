/*
 * Hands out inactive copies of a template and makes new ones when none is free. Being inactive is
 * the only mark of a free copy, so hiding one is what returns it to the pool.
 */
#include "game/core/ObjectPool.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"

namespace armory {

bool ObjectPool::Contains(const engine::SceneObject* obj) const {
    return obj && std::any_of(TemplateList.begin(), TemplateList.end(),
                              [obj](const engine::Ref<engine::SceneObject>& copy) { return copy == obj; });
}

engine::SceneObject* ObjectPool::GetObject() {
    for (const engine::Ref<engine::SceneObject>& copy : TemplateList)
        if (copy && !copy->ActiveSelf()) return copy.Get();
    if (!Template) return nullptr;
    // Emptied entries count towards MaxCount too. The empty check keeps front() valid when
    // MaxCount is 0, where one copy is still made.
    if (!TemplateList.empty() && static_cast<int>(TemplateList.size()) >= MaxCount) {
        if (engine::SceneObject* oldest = TemplateList.front().Get()) engine::SceneObject::Destroy(oldest);
        TemplateList.erase(TemplateList.begin());
    }
    engine::SceneObject& created = engine::Instantiate(*Template);
    TemplateList.emplace_back(&created);
    return &created;
}

void ObjectPool::HideObject(engine::SceneObject* obj) {
    if (Contains(obj)) obj->SetActive(false);
}

void ObjectPool::HideAllObject() {
    for (const engine::Ref<engine::SceneObject>& copy : TemplateList)
        if (copy && copy->ActiveSelf()) copy->SetActive(false);
}

void ObjectPool::InitPool() {
    // Template and MaxCount stay, so the pool refills through GetObject.
    TemplateList = {};
}

}  // namespace armory
