#include "engine/physics/simulation/rows.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::physics {
namespace {

using namespace lanes;

/// The speed that `row` sees after a unit impulse of `source`.
float Response(const Row& row, const Row& source) {
  return SumOfThree(Load(row.linear) * Load(source.linear)) * (source.pushA + source.pushB) +
         SumOfThree(Load(row.angularA) * Load(source.turnA)) + SumOfThree(Load(row.angularB) * Load(source.turnB));
}

/// `inverseInertia * arm`.
Lanes Turn(const Mass& mass, Lanes arm) {
  return Times(Load(mass.columns[0]), Load(mass.columns[1]), Load(mass.columns[2]), ToVec3(arm));
}

/// A side that does not answer to impulses (`push` 0, and then `turn` 0 too) would only gain zeros.
inline void Apply(const Row& row, float impulse, SlotTwist* twists) {
  if (row.pushA > 0.f) {
    SlotTwist& a = twists[row.a];
    Store(Load(a.linear) + Load(row.linear) * (row.pushA * impulse), a.linear);
    Store(Load(a.angular) + Load(row.turnA) * impulse, a.angular);
  }
  if (row.pushB > 0.f) {
    SlotTwist& b = twists[row.b];
    Store(Load(b.linear) - Load(row.linear) * (row.pushB * impulse), b.linear);
    Store(Load(b.angular) - Load(row.turnB) * impulse, b.angular);
  }
}

}  // namespace

float Row::Speed(std::span<const SlotTwist> twists) const {
  const SlotTwist &onA = twists[a], &onB = twists[b];
  return SumOfThree(Load(linear) * (Load(onA.linear) - Load(onB.linear))) +
         SumOfThree(Load(angularA) * Load(onA.angular)) - SumOfThree(Load(angularB) * Load(onB.angular));
}

void Row::BoundByPressing(std::span<const Row> rows) {
  upper = 0.f;
  for (const Row& pressing : rows.subspan(firstPressing, pressingCount)) upper += grip * pressing.impulse;
  lower = -upper;
}

float Row::SweptImpulse(std::span<const SlotTwist> twists) const {
  return Clamp(impulse + (target - Speed(twists) - softness * impulse) * mass, lower, upper);
}

void Row::Prepare(std::span<const Mass> masses) {
  pushA = masses[a].inverseMass * scaleA;
  pushB = masses[b].inverseMass * scaleB;
  // Only bodies answer to impulses, and they always answer to a push: what has no mass to push has no inertia.
  Store(pushA > 0.f ? Turn(masses[a], Load(angularA) * scaleA) : Lanes{}, turnA);
  Store(pushB > 0.f ? Turn(masses[b], Load(angularB) * scaleB) : Lanes{}, turnB);
  const float response = Response(*this, *this);
  mass = response > 1e-9f ? 1.f / (response + softness) : 0.f;
}

float Row::MakeIndependentOf(const Row& lock) {
  const float share = Response(*this, lock) * lock.mass;
  Store(Load(linear) - Load(lock.linear) * share, linear);
  Store(Load(angularA) - Load(lock.angularA) * share, angularA);
  Store(Load(angularB) - Load(lock.angularB) * share, angularB);
  target -= lock.target * share;
  return share;
}

bool Solve(std::span<Row> rows, std::span<SlotTwist> twists, int mostSweeps, std::vector<int>& scratch) {
  constexpr float kSettledSpeed = 4e-3f;
  for (const Row& row : rows) {
    if (row.impulse != 0.f) Apply(row, row.impulse, twists.data());
  }
  // The last sweep that still has to look at each slot: one that is settled costs nothing while others go on.
  scratch.assign(twists.size(), 0);
  int* const unsettledUntil = scratch.data();
  bool settled = mostSweeps > 0;
  const auto look = [&](Row& row, int sweep) {
    if (row.pressingCount > 0) {
      // A row on the same slots as the one before is looked at right after it, with the same pressing impulses.
      if (row.boundsAsBefore) {
        row.upper = (&row)[-1].upper;
        row.lower = -row.upper;
      } else {
        row.BoundByPressing(rows);
      }
    }
    const float impulse = row.SweptImpulse(twists);
    const float change = impulse - row.impulse;
    if (change == 0.f) return;
    row.impulse = impulse;
    Apply(row, change, twists.data());
    if (std::abs(change) <= kSettledSpeed * row.mass) return;
    settled = false;
    if (row.pushA > 0.f) unsettledUntil[row.a] = sweep + 1;
    if (row.pushB > 0.f) unsettledUntil[row.b] = sweep + 1;
  };

  // The first sweep looks at every row. A contact's rows and a joint's come together, on the same two slots, and a
  // later sweep looks at all of such a run or at none, so the first sweep marks where each run ends.
  const int count = static_cast<int>(rows.size());
  if (mostSweeps > 0 && count > 0) {
    Row* runStart = rows.data();
    for (int i = 0, a = runStart->a, b = runStart->b; i < count; ++i) {
      Row& row = rows[i];
      if (row.a != a || row.b != b) {
        runStart->runEnd = i;
        runStart = &row;
        a = row.a;
        b = row.b;
      }
      look(row, 0);
    }
    runStart->runEnd = count;
  }
  for (int sweep = 1; sweep < mostSweeps && !settled; ++sweep) {
    settled = true;
    for (int first = 0, end = 0; first < count; first = end) {
      end = rows[first].runEnd;
      if (unsettledUntil[rows[first].b] < sweep && unsettledUntil[rows[first].a] < sweep) continue;
      // Once one row of a run is looked at, its slots stay unsettled for the rest of the sweep.
      for (Row& row : rows.subspan(first, end - first)) look(row, sweep);
    }
  }
  return settled;
}

}  // namespace engine::physics
