#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Passes over thousands of objects that lie wherever there was room when they were made wait on
// memory for each one. Asking for the object a few steps ahead lets those waits overlap.
inline constexpr std::size_t kPrefetchDistance = 8;

inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

// Every cache line of the bytes from address on.
inline void PrefetchBytes(const void* address, std::size_t bytes) {
    constexpr std::uintptr_t kLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(address) & ~(kLine - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(address) + bytes;
    for (std::uintptr_t line = first; line < end; line += kLine) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace engine
