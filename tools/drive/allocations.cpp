// Counts the heap allocations that the physics step makes, for `stats`: the engine's step and the contact callbacks it
// makes, on the game's thread. Every allocation of the program passes through here; only those made while the step
// runs are counted.
#include "drive/allocations.h"

#include <cstdlib>
#include <new>

#include "engine/core/phases.h"
#include "engine/scene/pose_writes.h"

// The sanitizers keep the allocator to themselves.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUAZRIG_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef QUAZRIG_COUNT_ALLOCATIONS
#define QUAZRIG_COUNT_ALLOCATIONS 1
#endif

namespace qz::drive {
namespace {

thread_local bool counting = false;
thread_local int uncounted = 0;
thread_local uint64_t counted = 0;
thread_local uint64_t countedInSteadySteps = 0;
thread_local uint64_t countedAtStepStart = 0;
thread_local uint64_t structureAtLastStepEnd = UINT64_MAX;

[[maybe_unused]] void Count() {
  if (counting && uncounted == 0) ++counted;
}

void BeginPhysicsStep() {
  counting = true;
  countedAtStepStart = counted;
}

// A step is steady when no object has been given a parent or a component since the step before it ended: nothing
// has appeared, left or moved house, so what the step needs it has needed before.
void EndPhysicsStep() {
  counting = false;
  const uint64_t structure = engine::StructureWrites();
  if (structure == structureAtLastStepEnd) countedInSteadySteps += counted - countedAtStepStart;
  structureAtLastStepEnd = structure;
}

}  // namespace

// Around every other hook of the phase, the physics step among them.
ENGINE_PHASE_HOOK(engine::Phase::Simulate, -1'000'000, BeginPhysicsStep);
ENGINE_PHASE_HOOK(engine::Phase::Simulate, 1'000'000, EndPhysicsStep);

Uncounted::Uncounted() { ++uncounted; }
Uncounted::~Uncounted() { --uncounted; }

bool CountsAllocations() { return QUAZRIG_COUNT_ALLOCATIONS; }
uint64_t PhysicsStepAllocations() { return counted; }
uint64_t SteadyPhysicsStepAllocations() { return countedInSteadySteps; }

}  // namespace qz::drive

#if QUAZRIG_COUNT_ALLOCATIONS
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

// C libraries (the collision library's trees among them) allocate here.
void* malloc(size_t size) {
  qz::drive::Count();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  qz::drive::Count();
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, size_t size) {
  qz::drive::Count();
  return __libc_realloc(pointer, size);
}
}

namespace {
void* Allocate(size_t size, size_t alignment) {
  qz::drive::Count();
  void* memory = alignment <= alignof(std::max_align_t) ? __libc_malloc(size ? size : 1)
                                                        : __libc_memalign(alignment, size ? size : 1);
  if (!memory) throw std::bad_alloc();
  return memory;
}
}  // namespace

void* operator new(size_t size) { return Allocate(size, 0); }
void* operator new[](size_t size) { return Allocate(size, 0); }
void* operator new(size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<size_t>(alignment)); }
void* operator new[](size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<size_t>(alignment)); }
void operator delete(void* memory) noexcept { free(memory); }
void operator delete[](void* memory) noexcept { free(memory); }
void operator delete(void* memory, size_t) noexcept { free(memory); }
void operator delete[](void* memory, size_t) noexcept { free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { free(memory); }
#endif
