#pragma once

#include <span>
#include <vector>

#include "engine/physics/collision/pose.h"

namespace engine::physics {

/// The solver knows bodies by slot. This one stands for everything that does not move.
inline constexpr int kFixedSlot = 0;

/// How a slot answers to impulses. The default does not.
struct Mass {
  Vec3 centre{0.f};
  float inverseMass = 0.f;
  glm::mat3 inverseInertia{0.f};
};

/// One demand on two slots: that their relative speed in one direction be `target`, by an impulse within bounds.
struct Row {
  /// The speed of A's point against B's along `direction`; the arms run from each centre to its point.
  static Row Along(int a, int b, Vec3 direction, Vec3 armA, Vec3 armB) {
    return {a, b, direction, Cross(armA, direction), Cross(armB, direction)};
  }
  static Row About(int a, int b, Vec3 axis) { return {a, b, Vec3(0.f), axis, axis}; }

  float Speed(std::span<const Twist> twists) const {
    return Dot(linear, twists[a].linear - twists[b].linear) + Dot(angularA, twists[a].angular) -
           Dot(angularB, twists[b].angular);
  }
  /// Works out the response; needed once the direction is final.
  void Prepare(std::span<const Mass> masses);
  /// Takes out of this row whatever `lock`, a prepared row without bounds on the same slots, already settles.
  /// Returns the share of the lock taken out, which a row of the same direction with another target takes out too.
  float MakeIndependentOf(const Row& lock);

  int a = kFixedSlot, b = kFixedSlot;
  Vec3 linear, angularA, angularB;
  float target = 0.f;
  float lower = -kInfinity, upper = kInfinity;
  float softness = 0.f;  ///< Speed given up for each unit of impulse; makes a spring.
  float scaleA = 1.f, scaleB = 1.f;
  float impulse = 0.f;
  float* memory = nullptr;  ///< Where the impulse is kept for the next step to start from.

  // Friction: the bounds are `grip` times the impulses of these rows.
  float grip = 0.f;
  int firstPressing = 0, pressingCount = 0;

  // The response to a unit impulse
  float pushA = 0.f, pushB = 0.f;
  Vec3 turnA, turnB;
  float mass = 0.f;
};

/// Changes `twists` until they meet the rows, starting from the impulses that the rows hold. False if the sweeps
/// ran out first. `scratch` is the caller's, kept so that a step needs no new memory.
bool Solve(std::span<Row> rows, std::span<Twist> twists, int mostSweeps, std::vector<int>& scratch);

}  // namespace engine::physics
