// Every `new` of the test programs passes through here; only those made while an `AllocationCount` lives on the
// same thread are counted.
#include "support/allocations.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUAZRIG_TEST_COUNTS_ALLOCATIONS 0
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUAZRIG_TEST_COUNTS_ALLOCATIONS 0
#endif
#ifndef QUAZRIG_TEST_COUNTS_ALLOCATIONS
#define QUAZRIG_TEST_COUNTS_ALLOCATIONS 1
#endif

namespace engine {
namespace {

thread_local int counting = 0;
thread_local uint64_t counted = 0;

}  // namespace

AllocationCount::AllocationCount() : start_(counted) { ++counting; }
AllocationCount::~AllocationCount() { --counting; }
uint64_t AllocationCount::made() const { return counted - start_; }
bool AllocationCount::Counts() { return QUAZRIG_TEST_COUNTS_ALLOCATIONS; }

}  // namespace engine

#if QUAZRIG_TEST_COUNTS_ALLOCATIONS
namespace {
void* Allocate(size_t size, size_t alignment) {
  if (engine::counting > 0) ++engine::counted;
  if (size == 0) size = 1;
  void* memory = alignment <= alignof(std::max_align_t)
                     ? std::malloc(size)
                     : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!memory) throw std::bad_alloc();
  return memory;
}
}  // namespace

void* operator new(size_t size) { return Allocate(size, 0); }
void* operator new[](size_t size) { return Allocate(size, 0); }
void* operator new(size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<size_t>(alignment)); }
void* operator new[](size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<size_t>(alignment)); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
#endif
