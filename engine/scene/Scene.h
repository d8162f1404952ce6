#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    bool Loaded() const { return m_Loaded; }
    const SceneObjectList& Roots() const { return m_Roots; }

    // Creates a root object (active at once: Awake and OnEnable of its components run when added).
    SceneObject& CreateRoot(std::string name);
    // Moves an existing tree in as a root; it becomes active in hierarchy if its flag is set.
    SceneObject& AdoptRoot(std::unique_ptr<SceneObject> root, int index = -1);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& root);
    SceneObject* FindRoot(std::string_view name) const;
    // "A/B/C" from a root.
    SceneObject* FindByPath(std::string_view path) const;
    // Depth-first search of the whole scene by object name.
    SceneObject* FindByName(std::string_view name) const;
    int RootIndex(const SceneObject& root) const;
    void MoveRoot(const SceneObject& root, int index);

    // Engine internals.
    void SetLoaded(bool loaded) { m_Loaded = loaded; }
    // Runs the destroy callbacks of every object and frees them, including objects those
    // callbacks create here.
    void DestroyAll();
    // The roots being destroyed, out of the list in one pass.
    std::vector<std::unique_ptr<SceneObject>> TakeDestroyedRoots();
    bool UnloadRequested() const { return m_UnloadRequested; }
    void RequestUnload() { m_UnloadRequested = true; }

private:
    std::string m_Name;
    bool m_Loaded = false;
    bool m_UnloadRequested = false;
    SceneObjectList m_Roots;
};

}  // namespace engine
