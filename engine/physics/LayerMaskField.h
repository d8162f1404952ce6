#pragma once

#include <string>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/physics/LayerMask.h"

namespace engine {

// Templates write a layer set as a list of layer names: "m_LayerMask": ["Enemy", "Map"].
template <>
struct FieldCodec<LayerMask> {
    static constexpr FieldKind kKind = FieldKind::StringList;
    static LayerMask Read(const FieldValue& value, InstanceObjects) {
        return LayerMask::FromNames(std::get<std::vector<std::string>>(value));
    }
};

}  // namespace engine
