/*
 * Slots come from a stack of released ones first, then from the unused end of the table, which
 * doubles when full.
 */
#include "engine/core/LifeTable.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

namespace engine {

LifeTable::Token LifeTable::Acquire() {
    if (s_FreeCount > 0) {
        const std::uint32_t slot = s_FreeSlots[--s_FreeCount];
        // A slot released at generation 0 comes back with 1, so older handles to it stay empty.
        return {slot, s_Generations[slot]};
    }
    if (s_Used == s_Capacity) Grow();
    const std::uint32_t slot = s_Used++;
    // realloc leaves added memory unset, so a first-time slot needs its generation written.
    s_Generations[slot] = 0;
    return {slot, 0};
}

void LifeTable::Release(Token token) {
    ++s_Generations[token.slot];
    s_FreeSlots[s_FreeCount++] = token.slot;
}

void LifeTable::Grow() {
    if (s_Capacity == std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    const std::uint32_t capacity =
        s_Capacity == 0 ? 4096 : static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{s_Capacity} * 2,
                                                                                     std::numeric_limits<std::uint32_t>::max()));
    // Both grow together: a free list never holds more slots than were handed out.
    auto* generations = static_cast<std::uint32_t*>(std::realloc(s_Generations, capacity * sizeof(std::uint32_t)));
    if (!generations) throw std::bad_alloc();
    s_Generations = generations;
    auto* freeSlots = static_cast<std::uint32_t*>(std::realloc(s_FreeSlots, capacity * sizeof(std::uint32_t)));
    if (!freeSlots) throw std::bad_alloc();
    s_FreeSlots = freeSlots;
    // Raised last: if either realloc fails, the old capacity still holds for both arrays and a
    // later call can retry.
    s_Capacity = capacity;
}

}  // namespace engine
