#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentField.h"
#include "engine/scene/Component.h"

namespace engine {

// A component type known by name: how to make one and which fields templates may set.
class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();
    // Throws a null pointer of the concrete type; see Is().
    using PointerThrower = void (*)();

    ComponentType(std::string name, Factory factory, std::vector<ComponentField> fields,
                  PointerThrower thrower);

    const std::string& Name() const { return m_Name; }
    std::unique_ptr<Component> Create() const { return m_Factory(); }
    const ComponentField* FindField(std::string_view name) const;

    // Whether components of this type are a U, checked before any component exists (templates
    // are validated at load time). A thrown T* is caught by a handler for U* exactly when T
    // derives publicly from U, which is the conversion a Ref<U> field needs.
    template <class U>
    bool Is() const {
        try {
            m_Thrower();
        } catch (U*) {
            return true;
        } catch (...) {
        }
        return false;
    }

private:
    std::string m_Name;
    Factory m_Factory;
    std::vector<ComponentField> m_Fields;
    PointerThrower m_Thrower;
};

}  // namespace engine
