/*
 * Owns a scene's root objects in sibling order and lets them be adopted, detached, reordered,
 * searched and destroyed. Ownership moves as unique_ptr, so an object keeps its address while it
 * changes lists. Name searches starting here pass over roots that are being destroyed. DestroyAll
 * repeats three steps until the list is empty: mark the present roots, run their callbacks, then
 * free them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"

namespace engine {

Scene::~Scene() { m_Roots.clear(); }

SceneObject& Scene::CreateRoot(std::string name) {
    return AdoptRoot(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& Scene::AdoptRoot(std::unique_ptr<SceneObject> root, int index) {
    SceneObject& ref = *root;
    ref.SetParentPointer(nullptr);
    ref.SetSceneRecursive(this);
    // A negative or too large index appends.
    if (index < 0 || index >= static_cast<int>(m_Roots.size())) m_Roots.push_back(std::move(root));
    else m_Roots.insert(m_Roots.begin() + index, std::move(root));
    // Comes last, so that parent, scene and list position are already in place when the tree
    // becomes active.
    ref.RefreshActiveInHierarchy();
    return ref;
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& root) {
    auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [&](const auto& r) { return r.get() == &root; });
    // Not a root of this scene: null tells the caller that nothing was detached.
    if (it == m_Roots.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    m_Roots.erase(it);
    return owned;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : m_Roots)
        if (root->Name() == name && !root->IsDestroying()) return root.get();
    return nullptr;
}

SceneObject* Scene::FindByPath(std::string_view path) const {
    // "A/B/C" looks up root "A" and passes "B/C" on to FindChild. Without a slash, substr takes
    // the whole path and the root itself is the answer.
    const std::size_t slash = path.find('/');
    SceneObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

namespace {
SceneObject* FindDepthFirst(SceneObject& object, std::string_view name) {
    // An inactive object ends the search of its whole branch. FindRoot, by contrast, also returns
    // inactive roots.
    if (object.IsDestroying() || !object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (SceneObject* found = FindDepthFirst(*child, name)) return found;
    return nullptr;
}
}  // namespace

SceneObject* Scene::FindByName(std::string_view name) const {
    for (const auto& root : m_Roots)
        if (SceneObject* found = FindDepthFirst(*root, name)) return found;
    return nullptr;
}

int Scene::RootIndex(const SceneObject& root) const {
    for (std::size_t i = 0; i < m_Roots.size(); ++i)
        if (m_Roots[i].get() == &root) return static_cast<int>(i);
    return -1;
}

void Scene::MoveRoot(const SceneObject& root, int index) {
    const int from = RootIndex(root);
    if (from < 0) return;
    std::unique_ptr<SceneObject> owned = std::move(m_Roots[static_cast<std::size_t>(from)]);
    m_Roots.erase(m_Roots.begin() + from);
    // The index applies to the list without the moved root: from A, B, C, moving A to 1 gives B,
    // A, C, and moving it to 2 appends it after C.
    if (index < 0 || index >= static_cast<int>(m_Roots.size())) m_Roots.push_back(std::move(owned));
    else m_Roots.insert(m_Roots.begin() + index, std::move(owned));
}

void Scene::DestroyAll() {
    // Rounds: OnDisable and OnDestroy may create objects, and while a scene dies it is still
    // where new objects go; those die in the next round.
    while (!m_Roots.empty()) {
        // Callbacks may add or remove roots, which would invalidate iterators into m_Roots, so the
        // round walks its own list of references.
        std::vector<Ref<SceneObject>> round;
        round.reserve(m_Roots.size());
        for (const auto& root : m_Roots) round.emplace_back(root.get());
        // All first, so that no callback can move a root that has not been reached yet.
        for (const auto& root : m_Roots) root->MarkDestroying();
        {
            // As for the objects destroyed in a frame: their routines are destroyed together
            // once the callbacks are over, while the objects still live.
            std::optional<RoutineScheduler::CallScope> routines;
            if (Engine::HasCurrent()) routines.emplace(Engine::Current().Routines());
            for (const Ref<SceneObject>& ref : round) {
                SceneObject* root = ref.Get();
                // An earlier callback may have left this reference empty, or its object may no
                // longer be a root of this scene.
                if (!root || root->GetScene() != this || root->Parent()) continue;
                root->RefreshActiveInHierarchy();
                root->RunDestroyCallbacks();
            }
        }
        // Stays outside the block above, so the call scope closes before the objects are freed.
        // They leave m_Roots first and are destroyed from the temporary vector.
        TakeDestroyedRoots().clear();
    }
}

std::vector<std::unique_ptr<SceneObject>> Scene::TakeDestroyedRoots() {
    std::vector<std::unique_ptr<SceneObject>> taken;
    SceneObject::TakeDestroyed(m_Roots, taken);
    return taken;
}

}  // namespace engine
