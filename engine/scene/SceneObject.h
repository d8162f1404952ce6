#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene;
class SceneObject;

// A scene object's children or components. Most objects have one or two of either, so the lists
// come from the small-object pool, next to the objects made around the same time.
using SceneObjectList = std::vector<std::unique_ptr<SceneObject>, PoolAllocator<std::unique_ptr<SceneObject>>>;
using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

// An object in a scene: a name, a tag, a layer, an active flag, a node in the scene tree and
// the components that give it behaviour. It owns its components and its children.
class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject() override;

    // Creates an object at the root of the active scene, or under parent.
    static SceneObject& Create(std::string name, Node* parent = nullptr);
    // Marks the object for destruction at the end of the frame (or after delay seconds).
    static void Destroy(SceneObject* object, float delaySeconds = 0.0f);
    static void Destroy(Component* component);
    // Keeps a root object alive across scene switches.
    static void DontDestroyOnLoad(SceneObject& object);
    // Every live object with this name / tag in the loaded scenes, depth first.
    static SceneObject* FindByName(std::string_view name);
    static SceneObject* FindByPath(std::string_view path);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return *m_Tag; }
    void SetTag(std::string_view tag) { m_Tag = &SharedTag(tag); }
    bool CompareTag(std::string_view tag) const { return *m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsDestroying() const { return m_Destroying; }
    bool TakesPartInFrame() const override { return m_ActiveInHierarchy && !m_Destroying; }

    Node& GetNode() { return m_Node; }
    const Node& GetNode() const { return m_Node; }
    SceneObject* Parent() const { return m_Parent; }
    const SceneObjectList& Children() const { return m_Children; }
    Scene* GetScene() const { return m_Scene; }
    // "A/B/C": path from one of this object's children downwards.
    SceneObject* FindChild(std::string_view path) const;
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(*c)) found.push_back(t);
        return found;
    }
    // Self first, then children depth first; inactive objects only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : m_Children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->m_Parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const ComponentList& Components() const { return m_Components; }

    // Engine internals (scene tree maintenance).
    // Ask for the component list, then for the components it names, ahead of a destroy.
    void PrefetchComponentList() const;
    void PrefetchComponents() const;
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    void AdoptChild(std::unique_ptr<SceneObject> child, int index = -1);
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy();
    void RunDestroyCallbacks();
    void MarkDestroying();
    void SetParentPointer(SceneObject* parent) { m_Parent = parent; }
    void RemoveDestroyedComponents();
    // Moves the children that are being destroyed into out, keeping the others in order; one
    // pass however many go.
    void TakeDestroyedChildren(std::vector<std::unique_ptr<SceneObject>>& out);
    static void TakeDestroyed(SceneObjectList& list, std::vector<std::unique_ptr<SceneObject>>& out);

private:
    static const std::string& SharedTag(std::string_view tag);
    static const std::string& UntaggedTag();
    Component& Attach(std::unique_ptr<Component> component);
    static bool IsComponentDestroying(const Component& component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (const auto& child : m_Children) child->CollectInChildren<T>(found, includeInactive);
    }
    void Activate();
    void Deactivate();
    void RefreshChildren();

    // The flags and the transform first: tweens and frame passes read them for every object.
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
    int m_Layer = 0;
    Node m_Node{*this};
    SceneObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr;
    std::string m_Name;
    // Tags are few and shared by many objects: each object points at the one copy of its tag.
    const std::string* m_Tag = &UntaggedTag();
    SceneObjectList m_Children;
    ComponentList m_Components;
};

}  // namespace engine
// Component's lookups forward to the scene object, so they are defined once both are complete.

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return m_Owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_Owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_Owner->GetComponentInParent<T>();
}

}  // namespace engine
