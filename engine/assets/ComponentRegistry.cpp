#include "engine/assets/ComponentRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/assets/EngineComponents.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {

// Built on first use: registrations run during static initialisation in any order.
// Map nodes stay put, so templates can keep pointers to the types and their fields.
std::map<std::string, ComponentType, std::less<>>& Types() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

// What lookups read: by then the engine's own types are in as well.
const std::map<std::string, ComponentType, std::less<>>& RegisteredTypes() {
    [[maybe_unused]] static const bool engineTypes = (RegisterEngineComponents(), true);
    return Types();
}

}  // namespace

void ComponentRegistry::Add(ComponentType type) {
    const std::string name = type.Name();
    if (!Types().try_emplace(name, std::move(type)).second) {
        std::fprintf(stderr, "Component type '%s' is registered twice\n", name.c_str());
        std::abort();
    }
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto& types = RegisteredTypes();
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::CreateComponent(std::string_view name) {
    const ComponentType* type = Find(name);
    return type ? type->Create() : nullptr;
}

}  // namespace engine
