// The tests that must take no memory trust this count: it must see what is allocated, by `new` and by `malloc`.
#include "support/allocations.h"

#include <cstdlib>
#include <thread>

#include "support/engine_test.h"

namespace engine {
namespace {

void AllocateOnceEachWay() {
  int* volatile number = new int(7);
  delete number;
  void* volatile block = std::malloc(24);
  std::free(block);
}

TEST(AllocationCountTest, CountsWhatItsThreadAllocatesWhileItLivesAndNothingElse) {
  if (!AllocationCount::Counts()) GTEST_SKIP() << "the sanitizers keep the allocator";
  AllocateOnceEachWay();
  const AllocationCount count;
  EXPECT_EQ(count.made(), 0u);
  AllocateOnceEachWay();
  EXPECT_EQ(count.made(), 2u);
  std::thread other;
  const uint64_t beforeTheThread = count.made();
  other = std::thread([] {
    AllocateOnceEachWay();
    AllocateOnceEachWay();
  });
  const uint64_t madeToStartIt = count.made() - beforeTheThread;
  other.join();
  EXPECT_EQ(count.made() - beforeTheThread, madeToStartIt) << "another thread's allocations are its own";
}

}  // namespace
}  // namespace engine
