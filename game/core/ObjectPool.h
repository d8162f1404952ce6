#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace armory {

// Copies of one template for reuse. A copy is free while its object is inactive; the pool never
// activates what it hands out: the caller activates, places and parents it, and hides it again
// through the pool manager when done.
struct ObjectPool {
    static constexpr int kDefaultMaxCount = 20;

    std::string Name;
    std::shared_ptr<const engine::Template> Template;
    int MaxCount = kDefaultMaxCount;
    // Oldest first. Copies die with their scene, so entries may read as empty.
    std::vector<engine::Ref<engine::SceneObject>> TemplateList;

    bool Contains(const engine::SceneObject* obj) const;
    // The oldest free copy, else a new one at the scene root. A full pool destroys its oldest copy
    // first, even when it is in use.
    engine::SceneObject* GetObject();
    void HideObject(engine::SceneObject* obj);
    void HideAllObject();
    // Forgets every copy (they belonged to an earlier scene).
    void InitPool();
};

}  // namespace armory
