#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// A set of layers, one bit per layer number. Rays and cameras take one.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : m_Bits(bits) {}

    // The layers of these names; an unknown name is logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names) { return FromNames(names); }
    template <class Names>
    static LayerMask FromNames(const Names& names) {
        LayerMask mask;
        for (const auto& name : names) mask = mask | FromName(name);
        return mask;
    }
    static constexpr LayerMask Everything() { return LayerMask(~std::uint32_t{0}); }
    static constexpr LayerMask Nothing() { return LayerMask(); }
    static constexpr LayerMask Of(int layer) {
        return layer < 0 || layer >= 32 ? LayerMask() : LayerMask(std::uint32_t{1} << layer);
    }

    constexpr std::uint32_t Bits() const { return m_Bits; }
    constexpr bool Contains(int layer) const { return (m_Bits & Of(layer).m_Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(m_Bits | other.m_Bits); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(m_Bits & other.m_Bits); }
    constexpr LayerMask operator~() const { return LayerMask(~m_Bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static LayerMask FromName(std::string_view name);

    std::uint32_t m_Bits = 0;
};

}  // namespace engine
