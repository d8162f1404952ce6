/*
 * Gathers the UI parts of an object and works out the state it hands down. For each object the
 * walk calls Of, which sorts the components by role, and then Inherit, which combines the parent's
 * state with the object's group. The roles are cached by dynamic type in a map that all calls
 * share.
 */
#include "engine/ui/UiTreeWalk.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

enum class UiRole : std::uint8_t { None, Rect, Graphic, Mask, Group };

// What part a component plays depends on its type alone, so it is worked out once per type:
// the casts would otherwise be most of the cost of a frame's UI walk.
UiRole RoleOf(const Component& component) {
    // Filled without a lock, so the walk has to stay on one thread.
    static std::unordered_map<const std::type_info*, UiRole> roles;
    const std::type_info* type = &typeid(component);
    if (const auto known = roles.find(type); known != roles.end()) return known->second;
    UiRole role = UiRole::None;
    if (dynamic_cast<const RectTransform*>(&component))
        role = UiRole::Rect;
    else if (dynamic_cast<const Graphic*>(&component))
        role = UiRole::Graphic;
    else if (dynamic_cast<const Mask*>(&component))
        role = UiRole::Mask;
    else if (dynamic_cast<const CanvasGroup*>(&component))
        role = UiRole::Group;
    // None is stored too, so types without a UI role also skip the casts next time.
    roles.emplace(type, role);
    return role;
}

}  // namespace

UiNodeParts UiNodeParts::Of(const SceneObject& object) {
    UiNodeParts parts;
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        if (component->IsDestroying()) continue;
        const UiRole role = RoleOf(*component);
        if (role == UiRole::Rect) {
            // Taken before the Enabled check below: a disabled RectTransform still counts.
            if (!parts.m_Rect) parts.m_Rect = static_cast<RectTransform*>(component);
            continue;
        }
        if (!component->Enabled()) continue;
        if (role == UiRole::Graphic && !parts.m_Graphic)
            parts.m_Graphic = static_cast<Graphic*>(component);
        else if (role == UiRole::Mask && !parts.m_Mask)
            parts.m_Mask = static_cast<Mask*>(component);
        else if (role == UiRole::Group && !parts.m_Group)
            parts.m_Group = static_cast<CanvasGroup*>(component);
    }
    return parts;
}

UiNodeState UiTreeWalk::Inherit(const UiNodeState& parent, const UiNodeParts& parts, const RectFrame& frame) {
    // The clip is copied as it is; UiTreeWalk::Visit narrows it afterwards if the object has a
    // mask.
    UiNodeState state = parent;
    state.m_Frame = frame;
    if (parts.m_Group) {
        // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group can stop raycasts for
        // its subtree but cannot turn them back on below one that did.
        state.m_Alpha *= parts.m_Group->Alpha();
        state.m_BlocksRaycasts = state.m_BlocksRaycasts && parts.m_Group->BlocksRaycasts();
    }
    return state;
}

}  // namespace engine
