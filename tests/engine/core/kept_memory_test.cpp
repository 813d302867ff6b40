/*
 * Checks the per-thread store of returned memory blocks: sizes are grouped in steps of 64 bytes, a
 * returned block serves the next request of its step, and the number waiting is limited. Each test
 * runs on a fresh thread so that its counts start at zero.
 */
#include "engine/core/kept_memory.h"

#include <array>
#include <thread>
#include <vector>

#include "support/engine_test.h"

namespace engine {
namespace {

/// Each thread keeps its own blocks: on a new one, nothing waits yet.
template <class Body>
void OnANewThread(Body body) {
  // Joining at once keeps the captured locals alive and finishes the checks before the test
  // returns.
  std::thread(body).join();
}

TEST(KeptMemory, ABlockGivenBackIsWhatTheNextOfItsSizeTakes) {
  if (!kKeepsMemory) GTEST_SKIP() << "the sanitizer build gives every block to the heap";
  OnANewThread([] {
    // 200 and 250 both round up to 256, while 257 needs the step of 320.
    void* block = TakeKeptMemory(200);
    GiveKeptMemory(block, 200);
    EXPECT_EQ(KeptBlocks(200), 1u);
    EXPECT_EQ(TakeKeptMemory(250), block) << "the same step of 64 bytes";
    GiveKeptMemory(block, 250);
    void* larger = TakeKeptMemory(257);
    EXPECT_NE(larger, block);
    EXPECT_EQ(KeptBlocks(200), 1u);
    GiveKeptMemory(larger, 257);

    // Nothing at all still takes a block that can wait; beyond the largest size, none waits.
    GiveKeptMemory(TakeKeptMemory(0), 0);
    EXPECT_EQ(KeptBlocks(1), 1u);
    GiveKeptMemory(TakeKeptMemory(kLargestKept + 1), kLargestKept + 1);
    EXPECT_EQ(KeptBlocks(kLargestKept + 1), 0u);

    std::vector<void*> many;
    // All blocks are taken before any is returned; taking and returning in turn would reuse a
    // single one and never reach the limit.
    for (size_t i = 0; i < kMostKeptOfASize + 10; ++i) many.push_back(TakeKeptMemory(kLargestKept));
    for (void* each : many) GiveKeptMemory(each, kLargestKept);
    EXPECT_EQ(KeptBlocks(kLargestKept), kMostKeptOfASize);

    // A shared value and its count of holds come back as one block.
    using Value = std::array<char, 100>;
    // The temporary owner dies at the end of this statement, so the pointer serves only for
    // comparison.
    const Value* first = MakeKept<Value>().get();
    const auto second = MakeKept<Value>();
    EXPECT_EQ(second.get(), first);
    const void* items = nullptr;
    {
      const std::vector<int, KeptAllocator<int>> list(30);
      items = list.data();
    }
    void* again = TakeKeptMemory(30 * sizeof(int));
    EXPECT_EQ(again, items);
    GiveKeptMemory(again, 30 * sizeof(int));
  });
}

TEST(KeptMemory, LayingByTopsUpEverySizeToTheCount) {
  OnANewThread([] {
    GiveKeptMemory(TakeKeptMemory(128), 128);
    LayByKeptMemory(300, 3);
    // The second call adds nothing, because it fills up to 3 and does not add 3. 300 covers the
    // steps up to 320, so 321 has none.
    LayByKeptMemory(300, 3);
    const size_t laidBy = kKeepsMemory ? 3 : 0;
    for (const size_t size : {1, 64, 65, 128, 256, 320}) EXPECT_EQ(KeptBlocks(size), laidBy) << size;
    EXPECT_EQ(KeptBlocks(321), 0u);

    void* taken = TakeKeptMemory(64);
    // One of three blocks is in use, so one more is laid by.
    LayByKeptMemory(64, 3);
    EXPECT_EQ(KeptBlocks(64), laidBy) << "what is in use does not count";
    GiveKeptMemory(taken, 64);
    // Both arguments exceed their limits and are cut down to them.
    LayByKeptMemory(kLargestKept * 2, kMostKeptOfASize * 2);
    EXPECT_EQ(KeptBlocks(kLargestKept), kKeepsMemory ? kMostKeptOfASize : 0);
  });
}

}  // namespace
}  // namespace engine
