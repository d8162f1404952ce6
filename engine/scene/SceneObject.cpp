/*
 * Keeps the scene tree in step with itself: each parent owns its children and components, while
 * every object carries a parent pointer, a scene pointer and an active-in-hierarchy flag derived
 * from its own switch and its parent's state. Adoption sets the pointers first and then refreshes
 * the flag, and a changed flag notifies the components before it spreads to the children. Those
 * callbacks may alter the tree, so the walks tolerate change under their feet. Destruction runs in
 * separate steps: marking, callbacks, and then taking the marked objects out of the lists. Lookups
 * by name, path or tag go through the loaded scenes in order.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Cuts the first segment off path: "A/B/C" returns "A" and leaves "B/C". Without a slash the whole
// text is returned and path becomes empty, which ends the caller's loop.
std::string_view NextSegment(std::string_view& path) {
    const std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return segment;
}
}  // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

const std::string& SceneObject::SharedTag(std::string_view tag) {
    // Never destroyed, and a set's members keep their address: objects may hold a tag to the end.
    static auto* const tags = new std::set<std::string, std::less<>>();
    // The transparent std::less<> lets the set be searched by string_view, so a string is built
    // only for a tag not seen before.
    auto it = tags->find(tag);
    if (it == tags->end()) it = tags->emplace(tag).first;
    return *it;
}

// Runs for each new object as the default of m_Tag; the static reference saves the set lookup
// after the first call.
const std::string& SceneObject::UntaggedTag() {
    static const std::string& untagged = SharedTag("Untagged");
    return untagged;
}

SceneObject::~SceneObject() {
    // Children go first so that nothing below outlives the object it hangs from.
    m_Children.clear();
    // Members die in reverse order of declaration, so without these explicit clears the components
    // would go before the children.
    m_Components.clear();
}

SceneObject& SceneObject::Create(std::string name, Node* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject& ref = *object;
    // The list takes ownership here, and adoption may already run activation callbacks before the
    // caller gets the reference.
    if (parent) parent->Owner().AdoptChild(std::move(object));
    else Engine::Current().Scenes().ActiveScene()->AdoptRoot(std::move(object));
    return ref;
}

void SceneObject::Destroy(SceneObject* object, float delaySeconds) {
    if (object) Engine::Current().QueueDestroy(*object, delaySeconds);
}

void SceneObject::Destroy(Component* component) {
    if (component) Engine::Current().QueueDestroy(*component);
}

// Works on whole trees: given a child, it climbs to the root and moves that. Nothing happens if
// the root is in no scene, is already persistent or is being destroyed.
void SceneObject::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->m_Parent) root = root->m_Parent;
    Scene* scene = root->m_Scene;
    Scene& persistent = Engine::Current().Scenes().PersistentScene();
    if (!scene || scene == &persistent || root->m_Destroying) return;
    persistent.AdoptRoot(scene->DetachRoot(*root));
}

// The first match wins, and the persistent scene is searched last.
SceneObject* SceneObject::FindByName(std::string_view name) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        if (SceneObject* found = scene->FindByName(name)) return found;
    return nullptr;
}

SceneObject* SceneObject::FindByPath(std::string_view path) {
    // One leading slash is optional: "/A/B" finds the same object as "A/B".
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        if (SceneObject* found = scene->FindByPath(path)) return found;
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    std::vector<SceneObject*> stack;
    // Pushed in reverse so that they pop in list order. With roots A and B, and C under A, the
    // result order is A, C, B.
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (auto it = scene->Roots().rbegin(); it != scene->Roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Skips the whole subtree too, since its children are never pushed.
        if (!o->m_ActiveInHierarchy) continue;
        if (*o->m_Tag == tag) found.push_back(o);
        for (auto it = o->m_Children.rbegin(); it != o->m_Children.rend(); ++it) stack.push_back(it->get());
    }
    return found;
}

void SceneObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    // Only the object's own switch changed; under an inactive parent the derived flag stays false
    // and no callback runs.
    RefreshActiveInHierarchy();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const std::string_view segment = NextSegment(path);
        // Empty segments are ignored, so "A//B" and "A/B" mean the same.
        if (segment.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->m_Children)
            if (child->m_Name == segment && !child->m_Destroying) {
                next = child.get();
                break;
            }
        current = next;
    }
    // A path without a real segment never leaves this object, and that counts as not found.
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    std::string path = m_Name;
    for (const SceneObject* p = m_Parent; p; p = p->m_Parent) path = p->m_Name + "/" + path;
    return path;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner is bound before registration or any callback, since the component's own lookups go
    // through it.
    ref.BindOwner(*this);
    Engine::Current().Register(ref);
    // Added to an object on its way out: it goes with it, never having woken.
    if (m_Destroying) ref.MarkDestroying();
    m_Components.push_back(std::move(component));
    // Comes after the push, so a callback that looks through this object's components finds the
    // new one. On an inactive object, Activate does this later.
    if (m_ActiveInHierarchy) ref.NotifyActivated();
    return ref;
}

bool SceneObject::IsComponentDestroying(const Component& component) { return component.IsDestroying(); }

// Returns null if child is not a direct child. The detached object keeps its old scene pointer and
// active flag until AdoptChild on its new parent updates them.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    auto it = std::find_if(m_Children.begin(), m_Children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == m_Children.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    m_Children.erase(it);
    owned->m_Parent = nullptr;
    return owned;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
    SceneObject& ref = *child;
    ref.m_Parent = this;
    ref.SetSceneRecursive(m_Scene);
    if (m_Destroying) ref.MarkDestroying();
    // A negative index or one past the last child appends. With three children, index 1 inserts
    // before the second, while -1 and 3 both append.
    if (index < 0 || index >= static_cast<int>(m_Children.size())) m_Children.push_back(std::move(child));
    else m_Children.insert(m_Children.begin() + index, std::move(child));
    // Must come last: it reads the parent and scene set above, and its callbacks may look at the
    // child list.
    ref.RefreshActiveInHierarchy();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    m_Scene = scene;
    for (auto& child : m_Children) child->SetSceneRecursive(scene);
}

void SceneObject::RefreshActiveInHierarchy() {
    // A root has no parent to ask, so belonging to a scene stands in for an active parent.
    const bool parentActive = m_Parent ? m_Parent->m_ActiveInHierarchy : (m_Scene != nullptr);
    const bool shouldBeActive = m_ActiveSelf && parentActive && !m_Destroying;
    // An unchanged flag ends the walk here, so components are not notified twice and the subtree
    // is left alone.
    if (shouldBeActive == m_ActiveInHierarchy) return;
    if (shouldBeActive) Activate();
    else Deactivate();
}

void SceneObject::Activate() {
    // Set before the callbacks so they see the new state, and so a nested switch-off can stop the
    // loop.
    m_ActiveInHierarchy = true;
    // Index loop: Awake may add components, or switch this object off again.
    for (std::size_t i = 0; i < m_Components.size() && m_ActiveInHierarchy; ++i)
        if (!m_Components[i]->IsDestroying()) m_Components[i]->NotifyActivated();
    RefreshChildren();
}

void SceneObject::Deactivate() {
    m_ActiveInHierarchy = false;
    // Unlike in Activate, components being destroyed are notified here as well.
    for (std::size_t i = 0; i < m_Components.size() && !m_ActiveInHierarchy; ++i)
        m_Components[i]->NotifyDeactivated();
    RefreshChildren();
}

void SceneObject::RefreshChildren() {
    if (m_Children.empty()) return;
    // The callbacks may move children in and out of this list: walk the children there were,
    // each only while it still hangs here. Children adopted meanwhile were refreshed on adoption.
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.emplace_back(child.get());
    const bool active = m_ActiveInHierarchy;
    for (const Ref<SceneObject>& ref : children) {
        // The nested switch has already refreshed the children for the newer state, so carrying on
        // would only repeat it.
        if (m_ActiveInHierarchy != active) return;  // a callback switched this object again
        SceneObject* child = ref.Get();
        if (child && child->m_Parent == this) child->RefreshActiveInHierarchy();
    }
}

void SceneObject::PrefetchComponentList() const {
    Prefetch(m_Components.data());
}

void SceneObject::PrefetchComponents() const {
    // Reads the pointers in the list, so PrefetchComponentList should run some time before. Only
    // the Component base part is requested, not a derived class's further members.
    for (const auto& component : m_Components) PrefetchBytes(component.get(), sizeof(Component));
}

// Sets flags through the whole subtree without running callbacks or freeing anything.
void SceneObject::MarkDestroying() {
    m_Destroying = true;
    for (auto& c : m_Components) c->MarkDestroying();
    for (auto& child : m_Children) child->MarkDestroying();
}

void SceneObject::RunDestroyCallbacks() {
    // Index loops: a tree being destroyed cannot lose members (they refuse to move), only gain
    // new ones, which are marked and visited too.
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->RunDestroyCallbacks();
    for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->NotifyDestroyed();
}

void SceneObject::RemoveDestroyedComponents() {
    std::erase_if(m_Components, [](const auto& c) { return c->IsDestroying(); });
}

void SceneObject::TakeDestroyedChildren(std::vector<std::unique_ptr<SceneObject>>& out) {
    TakeDestroyed(m_Children, out);
}

// Compacts the list in one pass. With x and y marked, [A, x, B, y] becomes [A, B] while x and y
// move to out, whose owner decides when they are freed.
void SceneObject::TakeDestroyed(SceneObjectList& list, std::vector<std::unique_ptr<SceneObject>>& out) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The test below touches every object, so one further ahead is requested early.
        if (i + kPrefetchDistance < list.size()) Prefetch(list[i + kPrefetchDistance].get());
        if (list[i]->m_Destroying) {
            out.push_back(std::move(list[i]));
        } else {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        }
    }
    // The slots past kept have all been moved from, so shrinking frees no object.
    list.resize(kept);
}

}  // namespace engine
