/*
 * Turns a loaded template into scene objects in three passes: create objects and components, apply
 * the fields, then link children to parents. The passes share lists in template order, so an index
 * in the template also finds the instance. Instantiate then attaches the single finished tree to a
 * parent or to the active scene.
 */
#include "engine/assets/Instantiate.h"

#include <cassert>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

std::vector<std::unique_ptr<SceneObject>> BuildDetached(const Template& source) {
    const std::vector<TemplateObject>& objects = source.Objects();
    std::vector<std::unique_ptr<SceneObject>> owned;
    // Plain pointers that stay valid while ownership moves from owned into the tree, since moving
    // a unique_ptr leaves the object where it is.
    std::vector<SceneObject*> instances;
    std::vector<Component*> components;  // every object's components, in template order
    owned.reserve(objects.size());
    instances.reserve(objects.size());

    for (const TemplateObject& object : objects) {
        auto instance = std::make_unique<SceneObject>(object.m_Name);
        instance->SetTag(object.m_Tag);
        instance->SetLayer(object.m_Layer);
        instance->SetActive(object.m_Active);
        Node& node = instance->GetNode();
        node.SetLocalPosition(object.m_Position);
        node.SetLocalRotation(object.m_Rotation);
        node.SetLocalScale(object.m_Scale);
        for (const TemplateComponent& component : object.m_Components)
            components.push_back(&instance->AddComponent(component.m_Type->Create()));
        instances.push_back(instance.get());
        owned.push_back(std::move(instance));
    }

    // Fields only once every component exists: references may point forwards in the tree.
    std::size_t next = 0;
    for (const TemplateObject& object : objects)
        for (const TemplateComponent& component : object.m_Components) {
            // Both loops must visit components in the same order as the first pass. With two
            // components on the first object and one on the second, next runs through 0 and 1,
            // then 2.
            Component& target = *components[next++];
            for (const TemplateField& field : component.m_Fields)
                field.m_Field->ApplyTo(target, field.m_Value, instances);
        }

    // Parents come first, so walking forwards keeps siblings in file order.
    std::vector<std::unique_ptr<SceneObject>> roots;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // A negative parent marks a root. Other parents are reached through instances, because
        // their entry in owned has already been moved from.
        const int parent = objects[i].m_Parent;
        if (parent < 0)
            roots.push_back(std::move(owned[i]));
        else
            instances[static_cast<std::size_t>(parent)]->AdoptChild(std::move(owned[i]));
    }
    return roots;
}

SceneObject& Instantiate(const Template& source, Node* parent) {
    std::vector<std::unique_ptr<SceneObject>> roots = BuildDetached(source);
    // The template must have exactly one root; with none, front() below would be undefined.
    assert(roots.size() == 1 && "scene files are built through SceneFiles");
    SceneObject& root = *roots.front();
    if (parent)
        parent->Owner().AdoptChild(std::move(roots.front()));
    else
        Engine::Current().Scenes().ActiveScene()->AdoptRoot(std::move(roots.front()));
    return root;
}

}  // namespace engine
