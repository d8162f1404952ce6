#pragma once

#include <cstddef>
#include <new>

#include "engine/core/LifeTable.h"
#include "engine/core/SmallObjectPool.h"

namespace engine {

class Tween;

// Base of everything a weak handle can point at. The life token expires when the object is
// destroyed, which is what lets handles read as empty instead of dangling. Objects come from the
// small-object pool: levels make and destroy them by the thousand.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The virtual destructor hands the sized delete the size of the object actually made.
    static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SmallObjectPool::Deallocate(block, size); }
    // Over-aligned types are rare here; they take the global heap's aligned blocks.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* block, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

    LifeTable::Token LifeToken() const { return m_Life; }
    // Whether timed work for this object (its tweens) runs this frame: scene objects and
    // components only while they are active in the hierarchy and not being destroyed.
    virtual bool TakesPartInFrame() const { return true; }

private:
    friend class TweenManager;
    // The tweens made for this object, oldest first, linked through themselves; the tween manager
    // keeps the list, and the object lets go of it when it dies.
    mutable Tween* m_FirstTween = nullptr;
    mutable Tween* m_LastTween = nullptr;
    const LifeTable::Token m_Life = LifeTable::Acquire();
};

}  // namespace engine
