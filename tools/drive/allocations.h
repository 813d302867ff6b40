#pragma once

#include <cstdint>

namespace qz::drive {

/// False in a build whose sanitizers own the allocator: then nothing is counted.
bool CountsAllocations();
/// Heap allocations made in the physics steps so far, on the game's thread.
uint64_t PhysicsStepAllocations();
/// Of those, the ones made in steady steps: those that begin and end with the world's objects, their parents and
/// their components as the step before left them.
uint64_t SteadyPhysicsStepAllocations();

/// While one lives, what its thread allocates is the scripted player's own, as in its listeners of the game's bus,
/// and is not counted.
class Uncounted {
 public:
  Uncounted();
  ~Uncounted();
  Uncounted(const Uncounted&) = delete;
  Uncounted& operator=(const Uncounted&) = delete;
};

}  // namespace qz::drive
