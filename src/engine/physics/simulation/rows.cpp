#include "engine/physics/simulation/rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::physics {
namespace {

using Lanes = SolveScratch::Lanes;
using Twist4 = SolveScratch::Twist4;

Lanes Load(const RowVector& v) {
  Lanes lanes;
  std::memcpy(&lanes, &v, sizeof lanes);
  return lanes;
}
Lanes Load(Vec3 v) { return Lanes{v.x, v.y, v.z, 0.f}; }
Vec3 Store(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }
/// The sum in the order that `Dot` adds its three products, so that both give the same bits.
float SumOfThree(Lanes products) { return products[0] + products[1] + products[2]; }

void Store(Lanes lanes, RowVector& v) { std::memcpy(&v, &lanes, sizeof lanes); }

/// The speed that `row` sees after a unit impulse of `source`.
float Response(const Row& row, const Row& source) {
  return SumOfThree(Load(row.linear) * Load(source.linear)) * (source.pushA + source.pushB) +
         SumOfThree(Load(row.angularA) * Load(source.turnA)) + SumOfThree(Load(row.angularB) * Load(source.turnB));
}

/// `inverseInertia * arm`, a column at a time, each lane summed in the order of the product of a matrix and a vector.
Lanes Turn(const Mass& mass, Lanes arm) {
  return Load(mass.columns[0]) * arm[0] + Load(mass.columns[1]) * arm[1] + Load(mass.columns[2]) * arm[2];
}

/// `Row::Speed`, four lanes at a time.
float SpeedOf(const Row& row, const Twist4* twists) {
  const Twist4 &a = twists[row.a], &b = twists[row.b];
  return SumOfThree(Load(row.linear) * (a.linear - b.linear)) + SumOfThree(Load(row.angularA) * a.angular) -
         SumOfThree(Load(row.angularB) * b.angular);
}

/// A side that does not answer to impulses (`push` 0, and then `turn` 0 too) would only gain zeros.
inline void Apply(const Row& row, float impulse, Twist4* twists) {
  if (row.pushA > 0.f) {
    Twist4& a = twists[row.a];
    a.linear += Load(row.linear) * (row.pushA * impulse);
    a.angular += Load(row.turnA) * impulse;
  }
  if (row.pushB > 0.f) {
    Twist4& b = twists[row.b];
    b.linear -= Load(row.linear) * (row.pushB * impulse);
    b.angular -= Load(row.turnB) * impulse;
  }
}

}  // namespace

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

bool Solve(std::span<Row> rows, std::span<Twist> twists, int mostSweeps, SolveScratch& scratch) {
  constexpr float kSettledSpeed = 4e-3f;
  scratch.twists.resize(twists.size());
  Twist4* const padded = scratch.twists.data();
  for (size_t slot = 0; slot < twists.size(); ++slot) {
    padded[slot] = {Load(twists[slot].linear), Load(twists[slot].angular)};
  }
  for (const Row& row : rows) {
    if (row.impulse != 0.f) Apply(row, row.impulse, padded);
  }
  // The last sweep that still has to look at each slot: one that is settled costs nothing while others go on.
  scratch.unsettledUntil.assign(twists.size(), 0);
  int* const unsettledUntil = scratch.unsettledUntil.data();
  bool settled = false;
  for (int sweep = 0; sweep < mostSweeps && !settled; ++sweep) {
    settled = true;
    for (Row& row : rows) {
      if (unsettledUntil[row.a] < sweep && unsettledUntil[row.b] < sweep) continue;
      if (row.pressingCount > 0) {
        row.upper = 0.f;
        for (const Row& pressing : rows.subspan(row.firstPressing, row.pressingCount)) {
          row.upper += row.grip * pressing.impulse;
        }
        row.lower = -row.upper;
      }
      const float wanted = row.impulse + (row.target - SpeedOf(row, padded) - row.softness * row.impulse) * row.mass;
      const float impulse = Clamp(wanted, row.lower, row.upper);
      const float change = impulse - row.impulse;
      if (change == 0.f) continue;
      row.impulse = impulse;
      Apply(row, change, padded);
      if (std::abs(change) <= kSettledSpeed * row.mass) continue;
      settled = false;
      if (row.pushA > 0.f) unsettledUntil[row.a] = sweep + 1;
      if (row.pushB > 0.f) unsettledUntil[row.b] = sweep + 1;
    }
  }
  for (const Row& row : rows) {
    if (row.memory) *row.memory = row.impulse;
  }
  for (size_t slot = 0; slot < twists.size(); ++slot) {
    twists[slot] = {Store(padded[slot].linear), Store(padded[slot].angular)};
  }
  return settled;
}

}  // namespace engine::physics
