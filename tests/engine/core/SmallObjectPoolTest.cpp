#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/SmallObjectPool.h"

using engine::SmallObjectPool;

namespace {

TEST(SmallObjectPoolTest, FreedBlocksAreHandedOutAgainInThePoolsOrder) {
    if (!SmallObjectPool::kPooled) GTEST_SKIP() << "sanitizer builds take blocks from the global heap";
    constexpr std::size_t kSize = 176;
    // Enough to fill whatever holes earlier users left and to span arenas: afterwards no free
    // block of this size comes before the last one taken.
    std::vector<void*> blocks;
    for (int i = 0; i < 3000; ++i) blocks.push_back(SmallObjectPool::Allocate(kSize));
    for (const std::size_t index : {2900, 10, 1500}) SmallObjectPool::Deallocate(blocks[index], kSize);
    // The holes fill front to back, whatever order they were freed in.
    for (const std::size_t index : {10, 1500, 2900}) EXPECT_EQ(SmallObjectPool::Allocate(kSize), blocks[index]);
    for (void* block : blocks) SmallObjectPool::Deallocate(block, kSize);
}

TEST(SmallObjectPoolTest, BlocksOfEverySizeAreAlignedAndApart) {
    // Sizes across every class and past the largest one, enough of them to need several arenas.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> sizes(1, SmallObjectPool::kMaxBlockSize + 200);
    std::vector<std::pair<std::uint8_t*, std::size_t>> blocks;
    for (int i = 0; i < 20000; ++i) {
        const std::size_t size = sizes(random);
        auto* block = static_cast<std::uint8_t*>(SmallObjectPool::Allocate(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u) << "size " << size;
        std::memset(block, static_cast<int>(i & 0xff), size);
        blocks.emplace_back(block, size);
        // Free every third one at once, so later blocks land in the holes.
        if (i % 3 == 0) {
            SmallObjectPool::Deallocate(block, size);
            blocks.pop_back();
        }
    }
    std::shuffle(blocks.begin(), blocks.end(), random);
    for (auto& [block, size] : blocks) {
        const std::uint8_t first = block[0];
        EXPECT_TRUE(std::all_of(block, block + size, [first](std::uint8_t b) { return b == first; }))
            << "a block of " << size << " bytes was written over";
        SmallObjectPool::Deallocate(block, size);
    }
}

}  // namespace
