#pragma once

#include <cstdint>

namespace engine {

// Tells whether an object that a handle was made for is still alive. Every live object holds a
// slot with a generation number; when the object dies the generation moves on and the slot goes
// to the next object made, so a handle compares its own copy of slot and generation and reads
// empty once they no longer match. The table is four bytes a slot and stays small enough to be
// in cache however many objects come and go; handles cost no allocation and no reference count.
// Main thread only, like the objects.
class LifeTable {
public:
    struct Token {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    static Token Acquire();
    static void Release(Token token);
    static bool IsAlive(Token token) { return s_Generations[token.slot] == token.generation; }

private:
    static void Grow();

    // Never freed: objects that die while the program shuts down still find their slot.
    static inline std::uint32_t* s_Generations = nullptr;
    static inline std::uint32_t* s_FreeSlots = nullptr;
    static inline std::uint32_t s_Capacity = 0;
    static inline std::uint32_t s_Used = 0;  // slots ever handed out
    static inline std::uint32_t s_FreeCount = 0;
};

}  // namespace engine
