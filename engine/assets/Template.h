#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentField.h"
#include "engine/assets/ComponentType.h"
#include "engine/assets/FieldValue.h"
#include "engine/math/MathTypes.h"

namespace engine {

// A tree of scene objects described in JSON, checked in full when it is loaded and then only
// read: instances are built from it without looking at JSON again.
//
// Template file (Resources/NAME.json), one object:
//   { "name": "MainView",            required
//     "tag": "Untagged", "layer": 5 or "UI" (a number or a layer name), "active": true,
//     "position": [0, 0, 0], "rotation": [0, 0, 0] (Euler degrees), "scale": [1, 1, 1],
//     "components": [ { "type": "Foo", "m_Speed": 2.5, "m_Target": "Panel/btnClose" } ],
//     "children": [ ...objects of the same shape... ] }
// Everything but "name" may be left out. Component entries hold "type" plus the fields the
// type describes; fields left out keep the component's own default.
//
// Field values by kind: bool, integer (also enums), number, string, [x, y], [x, y, z],
// colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1), arrays of integers, numbers or
// strings, resource paths ("Sprites/Gun_01", as a string), and references: a path of object
// names from the template root ("Panel/btnClose"; "." is the root itself; "" is empty). A
// reference to a component names the object that carries it.
//
// Scene files (Scenes/NAME.json) are { "name": "NAME", "roots": [ objects ] }; their
// reference paths start at the scene, with the name of a root.
struct TemplateField {
    const ComponentField* m_Field = nullptr;
    FieldValue m_Value;
};

struct TemplateComponent {
    const ComponentType* m_Type = nullptr;
    std::vector<TemplateField> m_Fields;
};

struct TemplateObject {
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_Active = true;
    Vector3 m_Position{0.0f};
    Quaternion m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_Scale{1.0f};
    int m_Parent = -1;  // index into Template::Objects(); -1 for a root
    std::vector<TemplateComponent> m_Components;
};

class Template {
public:
    Template(std::string source, std::vector<TemplateObject> objects)
        : m_Source(std::move(source)), m_Objects(std::move(objects)) {}

    // The file it was loaded from.
    const std::string& Source() const { return m_Source; }
    // Depth first: every parent comes before its children, siblings in file order. A template
    // file has one root (the first object); a scene file one per entry of "roots".
    const std::vector<TemplateObject>& Objects() const { return m_Objects; }
    const TemplateObject& Root() const { return m_Objects.front(); }

private:
    std::string m_Source;
    std::vector<TemplateObject> m_Objects;
};

}  // namespace engine
