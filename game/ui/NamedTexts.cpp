/*
 * Gathers the text components of all objects with a given name by a recursive walk that appends to
 * one shared list.
 */
#include "game/ui/NamedTexts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace armory {

namespace {
void Collect(const engine::SceneObject& from, std::string_view name,
             std::vector<engine::Ref<engine::Text>>& out) {
    for (const auto& child : from.Children()) {
        // The starting object itself is not tested. A match without a text adds nothing, and the
        // walk still goes on below it.
        if (child->Name() == name)
            if (engine::Text* text = child->GetComponent<engine::Text>()) out.emplace_back(text);
        Collect(*child, name, out);
    }
}
}  // namespace

std::vector<engine::Ref<engine::Text>> NamedTexts::Below(const engine::SceneObject& from,
                                                         std::string_view name) {
    std::vector<engine::Ref<engine::Text>> texts;
    Collect(from, name, texts);
    return texts;
}

}  // namespace armory
