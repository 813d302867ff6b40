#include "game/skills/effects/effect_memory.h"

#include <algorithm>
#include <array>

namespace qz {
namespace {

constexpr size_t kSizeStep = 64;
constexpr size_t kLargestKept = 1024;
/// What is laid by: blocks up to the size of the largest effect, as many of each as a fight holds at once.
constexpr size_t kLargestLaidBy = 512;
constexpr int kLaidByOfASize = 8;
constexpr int kMostKeptOfASize = 256;

/// A block given back holds the next one of its size, so that keeping it takes no memory of its own.
struct Free {
  Free* next;
};

struct Kept {
  Free* first = nullptr;
  int count = 0;
};

struct EffectMemory {
  ~EffectMemory() {
    for (Kept& kept : bySize) {
      while (Free* block = kept.first) {
        kept.first = block->next;
        ::operator delete(block);
      }
    }
  }

  std::array<Kept, kLargestKept / kSizeStep + 1> bySize;
  bool laidBy = false;
};

EffectMemory& OfThisThread() {
  thread_local EffectMemory memory;
  return memory;
}

size_t ClassOf(size_t size) { return std::max<size_t>(1, (size + kSizeStep - 1) / kSizeStep); }

}  // namespace

void* TakeEffectMemory(size_t size) {
  if (size > kLargestKept) return ::operator new(size);
  Kept& kept = OfThisThread().bySize[ClassOf(size)];
  if (!kept.first) return ::operator new(ClassOf(size) * kSizeStep);
  Free* block = kept.first;
  kept.first = block->next;
  --kept.count;
  return block;
}

void GiveEffectMemory(void* block, size_t size) noexcept {
  if (size > kLargestKept) return ::operator delete(block);
  Kept& kept = OfThisThread().bySize[ClassOf(size)];
  if (kept.count >= kMostKeptOfASize) return ::operator delete(block);
  kept.first = new (block) Free{kept.first};
  ++kept.count;
}

void LayByEffectMemory() {
  EffectMemory& memory = OfThisThread();
  if (memory.laidBy) return;
  memory.laidBy = true;
  for (size_t sizeClass = 1; sizeClass <= ClassOf(kLargestLaidBy); ++sizeClass) {
    for (int i = 0; i < kLaidByOfASize; ++i) {
      GiveEffectMemory(::operator new(sizeClass * kSizeStep), sizeClass * kSizeStep);
    }
  }
}

}  // namespace qz
