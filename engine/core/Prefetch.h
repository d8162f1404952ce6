#pragma once

#include <cstddef>

namespace engine {

// Passes over thousands of objects that lie wherever there was room when they were made wait on
// memory for each one. Asking for the object a few steps ahead lets those waits overlap.
inline constexpr std::size_t kPrefetchDistance = 8;

inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

}  // namespace engine
