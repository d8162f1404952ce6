#include "engine/core/SmallObjectPool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <new>
#include <vector>

namespace engine {

namespace {
// Arenas are aligned to their size, so a block finds its arena by masking its address.
constexpr std::size_t kArenaBytes = std::size_t{256} * 1024;
constexpr std::size_t kArenaHeaderBytes = 64;
constexpr std::size_t kClassCount = SmallObjectPool::kMaxBlockSize / SmallObjectPool::kGranularity;
constexpr std::size_t kBitsPerWord = 64;

// The lowest set bit among words, or words.size() * 64 when none is set; starts at word first.
std::size_t FirstSetBit(const std::vector<std::uint64_t>& words, std::size_t first = 0) {
    for (std::size_t w = first; w < words.size(); ++w)
        if (words[w] != 0) return w * kBitsPerWord + static_cast<std::size_t>(std::countr_zero(words[w]));
    return words.size() * kBitsPerWord;
}

void SetBit(std::vector<std::uint64_t>& words, std::size_t bit) {
    words[bit / kBitsPerWord] |= std::uint64_t{1} << (bit % kBitsPerWord);
}

void ClearBit(std::vector<std::uint64_t>& words, std::size_t bit) {
    words[bit / kBitsPerWord] &= ~(std::uint64_t{1} << (bit % kBitsPerWord));
}
}  // namespace

// One aligned run of equal blocks. Which blocks are free is a two-level bitmap: a set bit in
// m_Free is a free block, a set bit in m_Summary a word of m_Free that has one. Finding the lowest
// free block reads at most a few summary words whatever the arena holds.
class SmallObjectPool::Arena {
public:
    Arena(SizeClass& owner, std::size_t index, std::size_t blockSize)
        : m_Owner(owner), m_Index(index), m_BlockSize(blockSize),
          m_BlockCount((kArenaBytes - kArenaHeaderBytes) / blockSize),
          m_Memory(static_cast<std::byte*>(::operator new(kArenaBytes, std::align_val_t{kArenaBytes}))),
          m_FreeCount(m_BlockCount) {
        *reinterpret_cast<Arena**>(m_Memory) = this;
        m_Free.assign((m_BlockCount + kBitsPerWord - 1) / kBitsPerWord, ~std::uint64_t{0});
        if (const std::size_t tail = m_BlockCount % kBitsPerWord)
            m_Free.back() = (std::uint64_t{1} << tail) - 1;
        m_Summary.assign((m_Free.size() + kBitsPerWord - 1) / kBitsPerWord, 0);
        for (std::size_t w = 0; w < m_Free.size(); ++w) SetBit(m_Summary, w);
    }
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { ::operator delete(m_Memory, std::align_val_t{kArenaBytes}); }

    static Arena& Of(void* block) {
        const auto base = reinterpret_cast<std::uintptr_t>(block) & ~(std::uintptr_t{kArenaBytes} - 1);
        return **reinterpret_cast<Arena**>(base);
    }

    SizeClass& Owner() const { return m_Owner; }
    std::size_t Index() const { return m_Index; }
    bool Full() const { return m_FreeCount == 0; }

    // The lowest free block; the arena must not be full.
    void* Take() {
        const std::size_t word = FirstSetBit(m_Summary);
        const std::size_t block = word * kBitsPerWord + static_cast<std::size_t>(std::countr_zero(m_Free[word]));
        ClearBit(m_Free, block);
        if (m_Free[word] == 0) ClearBit(m_Summary, word);
        --m_FreeCount;
        return m_Memory + kArenaHeaderBytes + block * m_BlockSize;
    }

    void Give(void* pointer) {
        const auto offset = static_cast<std::size_t>(static_cast<std::byte*>(pointer) - m_Memory);
        const std::size_t block = (offset - kArenaHeaderBytes) / m_BlockSize;
        SetBit(m_Free, block);
        SetBit(m_Summary, block / kBitsPerWord);
        ++m_FreeCount;
    }

private:
    SizeClass& m_Owner;
    const std::size_t m_Index;
    const std::size_t m_BlockSize;
    const std::size_t m_BlockCount;
    std::byte* const m_Memory;
    std::size_t m_FreeCount;
    std::vector<std::uint64_t> m_Free;
    std::vector<std::uint64_t> m_Summary;
};

// The arenas of one block size, in the order they were made; blocks come from the first arena
// that has a free one, so the pool fills from the front and frees leave holes that are filled
// first.
class SmallObjectPool::SizeClass {
public:
    void SetBlockSize(std::size_t blockSize) { m_BlockSize = blockSize; }

    void* Take() {
        std::size_t arena = FirstSetBit(m_WithFree, m_FirstWord);
        if (arena >= m_Arenas.size()) {
            arena = m_Arenas.size();
            m_Arenas.push_back(std::make_unique<Arena>(*this, arena, m_BlockSize));
            if (m_WithFree.size() * kBitsPerWord <= arena) m_WithFree.push_back(0);
            SetBit(m_WithFree, arena);
        }
        m_FirstWord = arena / kBitsPerWord;
        Arena& from = *m_Arenas[arena];
        void* block = from.Take();
        if (from.Full()) ClearBit(m_WithFree, arena);
        return block;
    }

    void Give(Arena& arena, void* block) {
        if (arena.Full()) {
            SetBit(m_WithFree, arena.Index());
            m_FirstWord = std::min(m_FirstWord, arena.Index() / kBitsPerWord);
        }
        arena.Give(block);
    }

private:
    std::size_t m_BlockSize = 0;
    std::vector<std::unique_ptr<Arena>> m_Arenas;
    std::vector<std::uint64_t> m_WithFree;  // a bit per arena that has a free block
    std::size_t m_FirstWord = 0;            // no word of m_WithFree before it has a bit set
};

SmallObjectPool::SizeClass& SmallObjectPool::ClassFor(std::size_t size) {
    // Never destroyed: objects freed while the program shuts down still find their class.
    static std::array<SizeClass, kClassCount>* const classes = [] {
        auto* made = new std::array<SizeClass, kClassCount>();
        for (std::size_t i = 0; i < kClassCount; ++i) (*made)[i].SetBlockSize((i + 1) * kGranularity);
        return made;
    }();
    const std::size_t index = size == 0 ? 0 : (size - 1) / kGranularity;
    return (*classes)[index];
}

void* SmallObjectPool::Allocate(std::size_t size) {
    if (!kPooled || size > kMaxBlockSize) return ::operator new(size);
    return ClassFor(size).Take();
}

void SmallObjectPool::Deallocate(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size > kMaxBlockSize) {
        ::operator delete(block);
        return;
    }
    Arena& arena = Arena::Of(block);
    arena.Owner().Give(arena, block);
}

}  // namespace engine
