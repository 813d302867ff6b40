#pragma once

#include <cstdint>

namespace qz::drive {

/// False in a build whose sanitizers own the allocator: then nothing is counted.
bool CountsAllocations();
/// Heap allocations made in the physics steps so far, on the game's thread.
uint64_t PhysicsStepAllocations();

}  // namespace qz::drive
