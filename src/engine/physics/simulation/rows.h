#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/simulation/lanes.h"

namespace engine::physics {

/// The solver knows bodies by slot. This one stands for everything that does not move.
inline constexpr int kFixedSlot = 0;

/// A slot's velocity, padded for the rows' work.
struct SlotTwist {
  SlotTwist() = default;
  SlotTwist(const Twist& twist) : linear(twist.linear), angular(twist.angular) {}
  operator Twist() const { return {linear, angular}; }
  Vec3 At(Vec3 arm) const { return Twist(*this).At(arm); }

  PaddedVec3 linear, angular;
};

/// How a slot answers to impulses. The default does not.
struct Mass {
  Mass() = default;
  Mass(Vec3 centre, float inverseMass = 0.f, const glm::mat3& inverseInertia = glm::mat3(0.f))
      : centre(centre), inverseMass(inverseMass) {
    SetInverseInertia(inverseInertia);
  }
  glm::mat3 InverseInertia() const { return {columns[0], columns[1], columns[2]}; }
  void SetInverseInertia(const glm::mat3& inverseInertia) {
    for (int i = 0; i < 3; ++i) columns[i] = inverseInertia[i];
  }

  Vec3 centre{0.f};
  float inverseMass = 0.f;
  std::array<PaddedVec3, 3> columns;  ///< Of the inverse inertia, padded for the rows' work.
};

/// One demand on two slots: that their relative speed in one direction be `target`, by an impulse within bounds.
struct Row {
  Row() = default;
  /// The speed of A's point against B's along `direction`; the arms run from each centre to its point.
  Row(int a, int b, Vec3 direction, Vec3 armA, Vec3 armB)
      : linear(direction), angularA(Cross(armA, direction)), angularB(Cross(armB, direction)), a(a), b(b) {}
  /// The speed of A's turn against B's about `axis`.
  Row(int a, int b, Vec3 axis) : angularA(axis), angularB(axis), a(a), b(b) {}

  float Speed(std::span<const SlotTwist> twists) const;
  /// Bounds a friction row by the impulses of the rows that press it.
  void BoundByPressing(std::span<const Row> rows);
  /// The impulse that a sweep gives this row: what meets its target against `twists`, within its bounds.
  float SweptImpulse(std::span<const SlotTwist> twists) const;
  /// Works out the response; needed once the direction is final.
  void Prepare(std::span<const Mass> masses);
  /// Takes out of this row whatever `lock`, a prepared row without bounds on the same slots, already settles.
  /// Returns the share of the lock taken out, which a row of the same direction with another target takes out too.
  float MakeIndependentOf(const Row& lock);

  // What a sweep reads, in one place: the directions, the response to a unit impulse, and the bounds.
  PaddedVec3 linear, angularA, angularB;
  PaddedVec3 turnA, turnB;
  int a = kFixedSlot, b = kFixedSlot;
  float impulse = 0.f;
  float target = 0.f;
  float softness = 0.f;  ///< Speed given up for each unit of impulse; makes a spring.
  float mass = 0.f;
  float pushA = 0.f, pushB = 0.f;
  float lower = -kInfinity, upper = kInfinity;
  // Friction: the bounds are `grip` times the impulses of these rows.
  float grip = 0.f;
  int firstPressing = 0, pressingCount = 0;
  /// Its bounds are those of the row before it, which has the same slots, grip and pressing rows.
  bool boundsAsBefore = false;
  /// Kept by `Solve` in the first of a run of rows on the same two slots: the index just past the run.
  int runEnd = 0;

  // Read only when the row is built and once it is solved
  float scaleA = 1.f, scaleB = 1.f;
  float* memory = nullptr;  ///< Where the velocity pass keeps the impulse, for the next step to start from.
};

/// Changes `twists` until they meet the rows, starting from the impulses that the rows hold. False if the sweeps
/// ran out first. `scratch` is the caller's, kept so that a step needs no new memory.
bool Solve(std::span<Row> rows, std::span<SlotTwist> twists, int mostSweeps, std::vector<int>& scratch);

}  // namespace engine::physics
