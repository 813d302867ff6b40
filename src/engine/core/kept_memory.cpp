/*
 * Keeps freed blocks in linked lists, one per size step, that belong to the calling thread and so
 * need no lock. Taking pops the front block of the list for the rounded size and goes to the heap
 * when none waits; giving pushes the block back until the list is full. A block given on another
 * thread than the one that took it joins the giver's list.
 */
#include "engine/core/kept_memory.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// A waiting block holds the next one of its size, so that keeping it takes no memory of its own.
struct Free {
  Free* next;
};

struct Kept {
  Free* first = nullptr;
  size_t count = 0;
};

// Sizes 0 to 64 are step 1 and 65 is step 2, so index 0 of `bySize_` is never used.
size_t StepsOf(size_t size) { return std::max<size_t>(1, (size + kKeptSizeStep - 1) / kKeptSizeStep); }

class KeptMemory {
 public:
  static KeptMemory& OfThisThread() {
    thread_local KeptMemory memory;
    return memory;
  }
  ~KeptMemory() {
    closed_ = true;
    for (Kept& kept : bySize_) {
      while (Free* block = kept.first) {
        kept.first = block->next;
        ::operator delete(block);
      }
      kept.count = 0;
    }
  }

  void* Take(size_t size) {
    if (!Keeps(size)) return ::operator new(size);
    Kept& kept = bySize_[StepsOf(size)];
    // Takes the whole step, 128 bytes for 65, because the block may later serve any size of that
    // step.
    if (!kept.first) return ::operator new(StepsOf(size) * kKeptSizeStep);
    Free* block = kept.first;
    kept.first = block->next;
    --kept.count;
    return block;
  }

  void Give(void* block, size_t size) noexcept {
    if (!Keeps(size)) return ::operator delete(block);
    Kept& kept = bySize_[StepsOf(size)];
    if (kept.count >= kMostKeptOfASize) return ::operator delete(block);
    kept.first = new (block) Free{kept.first};
    ++kept.count;
  }

  void LayBy(size_t largest, size_t count) {
    // When nothing is kept, `Waiting` stays 0 and the loop below would never end. The cap on
    // `count` has the same reason: `Give` sends blocks beyond it to the heap.
    if (!Keeps(0)) return;
    count = std::min(count, kMostKeptOfASize);
    for (size_t steps = 1; steps <= StepsOf(std::min(largest, kLargestKept)); ++steps) {
      const size_t size = steps * kKeptSizeStep;
      while (Waiting(size) < count) Give(::operator new(size), size);
    }
  }

  size_t Waiting(size_t size) const { return Keeps(size) ? bySize_[StepsOf(size)].count : 0; }

 private:
  /// Memory given back while the thread ends, after this is gone, goes to the heap.
  bool Keeps(size_t size) const { return kKeepsMemory && !closed_ && size <= kLargestKept; }

  std::array<Kept, kLargestKept / kKeptSizeStep + 1> bySize_;
  bool closed_ = false;
};

}  // namespace

void* TakeKeptMemory(size_t size) { return KeptMemory::OfThisThread().Take(size); }
void GiveKeptMemory(void* block, size_t size) noexcept { KeptMemory::OfThisThread().Give(block, size); }
void LayByKeptMemory(size_t largest, size_t count) { KeptMemory::OfThisThread().LayBy(largest, count); }
size_t KeptBlocks(size_t size) { return KeptMemory::OfThisThread().Waiting(size); }

}  // namespace engine
