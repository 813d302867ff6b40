#include "engine/physics/collision/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace engine::physics {
namespace {

// Each block starts with a header that says how large it is. A block that the library took before these functions
// were installed has none, and goes back to the heap as it came.
constexpr uint64_t kMark = 0x6b6570742d626c6bull;
constexpr size_t kHeader = 16;
constexpr size_t kGrain = 16;
constexpr size_t kLargestKept = 256;

struct Header {
  uint64_t mark;
  uint64_t size;
};
struct FreeBlock {
  FreeBlock* next;
};

// Never destroyed: the library frees blocks until the very end.
std::mutex& Guard() {
  static auto* guard = new std::mutex;
  return *guard;
}
std::array<FreeBlock*, kLargestKept / kGrain + 1> freeBlocks{};

void* Take(size_t size) {
  const size_t rounded = (size + kGrain - 1) / kGrain * kGrain;
  if (rounded <= kLargestKept) {
    const std::lock_guard lock(Guard());
    if (FreeBlock*& first = freeBlocks[rounded / kGrain]) {
      FreeBlock* block = first;
      first = block->next;
      return block;
    }
  }
  auto* header = static_cast<Header*>(std::malloc(kHeader + rounded));
  if (!header) throw std::bad_alloc();
  *header = {kMark, rounded};
  return reinterpret_cast<char*>(header) + kHeader;
}

void Give(void* memory) {
  if (!memory) return;
  auto* header = reinterpret_cast<Header*>(static_cast<char*>(memory) - kHeader);
  if (header->mark != kMark) return std::free(memory);
  if (header->size > kLargestKept) return std::free(header);
  const std::lock_guard lock(Guard());
  FreeBlock*& first = freeBlocks[header->size / kGrain];
  first = new (memory) FreeBlock{first};
}

}  // namespace

void KeepCollisionMemory() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    btAlignedAllocSetCustom(Take, Give);
    // Room for a busy fight's small blocks from the start: a tree that grows past its largest size so far, as a
    // collider is switched back on among more than ever before, would otherwise take a node from the heap in a step.
    constexpr size_t kBlocksAtFirst = 2048, kLargestAtFirst = 128;
    static std::array<void*, kBlocksAtFirst> taken;
    for (size_t size = kGrain; size <= kLargestAtFirst; size += kGrain) {
      for (void*& block : taken) block = Take(size);
      for (void* block : taken) Give(block);
    }
  });
}

// Before the program's first shape, so that nearly every block comes from here.
[[maybe_unused]] const bool kKeptFromTheStart = (KeepCollisionMemory(), true);

}  // namespace engine::physics
