// The counting allocator tells of every allocation of the test programs; only those made while an
// `AllocationCount` lives on the same thread are counted.
#include "support/allocations.h"

#include "allocations/counting_allocator.h"

namespace engine {
namespace {

thread_local int counting = 0;
thread_local uint64_t counted = 0;

}  // namespace

AllocationCount::AllocationCount() : start_(counted) { ++counting; }
AllocationCount::~AllocationCount() { --counting; }
uint64_t AllocationCount::made() const { return counted - start_; }
bool AllocationCount::Counts() { return QUAZRIG_COUNTS_ALLOCATIONS; }

}  // namespace engine

void qz::CountAllocation() noexcept {
  if (engine::counting > 0) ++engine::counted;
}
