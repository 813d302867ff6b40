#pragma once

#include <cstdint>

namespace engine {

/// Counts the heap allocations that this thread makes while it lives, for tests of code that must take no memory
/// once it is set up. The sanitizers keep the allocator to themselves: there `Counts()` is false and nothing is
/// counted.
class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  uint64_t made() const;
  static bool Counts();

 private:
  uint64_t start_;
};

}  // namespace engine
