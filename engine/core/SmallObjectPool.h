#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_USES_GLOBAL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_USES_GLOBAL_HEAP 1
#endif
#endif

// Memory for the engine's many small objects that come and go every frame: scene objects,
// components, their lists, routine frames and tweens. Blocks are grouped by size, and each size
// hands out its first free block, front to back: arenas in the order they were made, blocks by
// address within each. Objects made one after another therefore lie together however often
// others were made and destroyed before, the memory in use stays dense, and freeing touches only
// the block freed. A general heap instead scatters them over time, and a frame that destroys
// thousands of objects then waits on memory for most of its time.
//
// Engine objects live on the main thread, and so does this pool. Builds with AddressSanitizer
// take every block from the global heap instead, so that each use after free is still caught.
class SmallObjectPool {
public:
    // Larger requests go to the global heap.
    static constexpr std::size_t kMaxBlockSize = 512;
    static constexpr std::size_t kGranularity = 16;
#ifdef ENGINE_POOL_USES_GLOBAL_HEAP
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif

    static void* Allocate(std::size_t size);
    // size must be the size that was asked for.
    static void Deallocate(void* block, std::size_t size) noexcept;

private:
    class SizeClass;
    class Arena;
    static SizeClass& ClassFor(std::size_t size);
};

// For the standard library's allocating helpers (std::allocate_shared and the like).
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(SmallObjectPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { SmallObjectPool::Deallocate(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
