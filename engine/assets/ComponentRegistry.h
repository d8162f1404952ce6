#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentType.h"

namespace engine {

class Component;

// Every component type templates can name, process-wide. Types register themselves with
// ARMORY_COMPONENT at static-initialisation time; lookups happen once the game runs.
class ComponentRegistry {
public:
    template <class T>
    static bool Register(std::string name, void (*describe)(ComponentFields<T>&)) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "templates create components without arguments");
        ComponentFields<T> fields(name);
        describe(fields);
        Add(ComponentType(
            std::move(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            std::move(fields).Take(), [] { throw static_cast<T*>(nullptr); }));
        return true;
    }

    // nullptr when no type of that name is registered.
    static const ComponentType* Find(std::string_view name);
    static std::unique_ptr<Component> CreateComponent(std::string_view name);

private:
    static void Add(ComponentType type);
};

}  // namespace engine

// Registers a component under its class name and describes its fields; used once in the
// component's .cpp, inside the component's namespace:
//
//     ARMORY_COMPONENT(Foo) { fields.Add("m_Speed", &Foo::m_Speed); }
#define ARMORY_COMPONENT(Type)                                                                     \
    ARMORY_COMPONENT_FIELDS_DECLARATION(Type);                                                     \
    [[maybe_unused]] static const bool kArmoryRegistered##Type =                                   \
        ::engine::ComponentRegistry::Register<Type>(                                               \
            #Type, [](::engine::ComponentFields<Type>& fields) { ArmoryDescribeFields(fields); }); \
    ARMORY_COMPONENT_FIELDS_DECLARATION(Type)

// Describes the fields of a base class that is not registered itself (it may be abstract);
// the registered types derived from it take them with fields.Include<Type>().
#define ARMORY_COMPONENT_FIELDS(Type) ARMORY_COMPONENT_FIELDS_DECLARATION(Type)

// In the class body: lets the description name private fields, and lets types derived from
// this one Include its fields from other files.
#define ARMORY_COMPONENT_ACCESS(Type) friend ARMORY_COMPONENT_FIELDS_DECLARATION(Type)

#define ARMORY_COMPONENT_FIELDS_DECLARATION(Type) \
    void ArmoryDescribeFields([[maybe_unused]] ::engine::ComponentFields<Type>& fields)
