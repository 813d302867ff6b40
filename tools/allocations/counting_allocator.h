#pragma once

// A program that links the counting allocator hears of each of its heap allocations, `malloc` and `new` alike,
// through its own `CountAllocation`, and counts those it wants. The sanitizers keep the allocator to themselves:
// there nothing passes through it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUAZRIG_COUNTS_ALLOCATIONS 0
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUAZRIG_COUNTS_ALLOCATIONS 0
#endif
#ifndef QUAZRIG_COUNTS_ALLOCATIONS
#define QUAZRIG_COUNTS_ALLOCATIONS 1
#endif

namespace qz {

/// Called on each allocation of the thread that makes it; each program that links the counting allocator defines it.
void CountAllocation() noexcept;

}  // namespace qz
