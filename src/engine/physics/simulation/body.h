#pragma once

#include <optional>
#include <span>

#include "engine/physics/collision/pose.h"

namespace engine::physics {

struct Link;
struct Solid;

/// The simulation's side of a `RigidBody`.
struct Body {
  Vec3 Centre() const { return pose.ToWorld(localCentre); }
  glm::mat3 InverseInertia() const;
  /// Spreads the mass evenly through those of `solids` that are on this body and are no triggers.
  void FitMassTo(std::span<Solid* const> solids);
  /// Drops what was asked for since the last step.
  void ForgetRequests();
  bool HasMove() const { return shift || heading; }
  /// Brings it back into the steps, to rest again only after `kStepsToSleep` more steps of rest.
  void Disturb() {
    asleep = false;
    restingSteps = 0;
  }

  // Settings
  float mass = 1.f;
  float drag = 0.f;
  float angularDrag = 0.f;
  float maxAngularVelocity = 7.f;
  bool useGravity = true;
  bool kinematic = false;
  bool continuous = false;
  bool freezeRotation = false;
  bool detectCollisions = true;

  // What its colliders make of it
  Vec3 localCentre{0.f};
  glm::mat3 inverseUnitInertia{1.f};
  bool massIsStale = true;

  Pose pose;
  Twist velocity;         ///< Its own, about the centre; moves leave it alone.
  Vec3 lastStepVelocity;  ///< How it really went, moves included.
  bool touching = false;  ///< It had a contact in the last step.
  /// Left out of the steps: it rested, touching only what stood still or rested too, and nothing has disturbed it
  /// since. It stands still, and reports its contacts as the last step that it took did.
  bool asleep = false;
  int restingSteps = 0;  ///< Steps in a row in which it rested.
  bool driven = false;   ///< It has been given a move: what drives it may stop for a while, but never sleeps.
  Twist restingPush;     ///< What was added to its velocity in the step it fell asleep: a steady push keeps it so.

  // Asked for since the last step
  Twist velocityChange;
  std::optional<Vec3> shift;      ///< A move, from wherever it is carried to.
  std::optional<Quat> heading;    ///< A move to this rotation.
  std::optional<Pose> carriedTo;  ///< Where a moving parent has taken it.

  // Valid within a step
  const Link* mount = nullptr;  ///< Its first joint to another body.
  Body* leader = nullptr;       ///< The moved body that takes it along; itself if it is the one.
  int slot = 0;
  Pose start;
  Pose unhindered;  ///< Where it would end if it met nothing.
  float turn = 0.f;
};

}  // namespace engine::physics
