// Counts the heap allocations that the physics step makes, for `stats`: the engine's step and the contact callbacks it
// makes, on the game's thread. The counting allocator tells of every allocation of the program; only those made while
// the step runs are counted.
#include "drive/allocations.h"

#include "allocations/counting_allocator.h"
#include "engine/core/phases.h"
#include "engine/scene/pose_writes.h"

namespace qz::drive {
namespace {

thread_local bool counting = false;
thread_local int uncounted = 0;
thread_local uint64_t counted = 0;
thread_local uint64_t countedInSteadySteps = 0;
thread_local uint64_t countedAtStepStart = 0;
thread_local uint64_t structureAtLastStepEnd = UINT64_MAX;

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

bool CountsAllocations() { return QUAZRIG_COUNTS_ALLOCATIONS; }
uint64_t PhysicsStepAllocations() { return counted; }
uint64_t SteadyPhysicsStepAllocations() { return countedInSteadySteps; }

}  // namespace qz::drive

void qz::CountAllocation() noexcept {
  if (drive::counting && drive::uncounted == 0) ++drive::counted;
}
