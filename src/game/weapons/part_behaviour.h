#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"
#include "game/weapons/axis.h"

namespace engine {
class RigidBody;
struct Contact;
}  // namespace engine

namespace qz {

class QZPart;
class QZRobot;

/// A behaviour's answer to whether an impact may hurt, and how much.
struct QueryResult {
  float damageMultiplier = 1.f;

  static constexpr QueryResult Default() { return {}; }
};

/// A snapshot of a rigid body.
struct RigidbodyState {
  Ref<RigidBody> rigidbody;
  Vec3 position{0.f};
  Quat rotation = kNoRotation;
  Vec3 velocity{0.f};
  Vec3 angularVelocity{0.f};

  void UpdateState() { UpdateState(rigidbody); }
  /// Copies from `body`, which it does not keep.
  void UpdateState(Ref<RigidBody> body);
};

/// The base of every weapon and of the hazards that fight like one: it names the part that deals the damage and the
/// body that moves, and wakes each weapon at its own random moment.
class PartBehaviour : public Component {
 public:
  /// Seconds of the random start delay.
  static RangeFloatValue& DelayRandomRange();

  float AttackCycleTime() const { return attackCycleTime; }
  Ref<QZPart> QzPart() const { return qzPart; }
  void SetQzPart(Ref<QZPart> part) { qzPart = part; }
  Ref<RigidBody> Rb() const { return rb; }
  /// Whether the part is a hazard of the stage rather than a robot's.
  bool IsObstacle() const;

  /// The sum of the frame's unit directions, not normalised.
  static Vec3 GetAxis(const std::vector<QZAxis>& axes, const SceneObject& frame);
  virtual Vec3 GetRigidbodyAxes() const;
  virtual float GetRandomDelayTime() const;
  /// Asked by impact colliders before every hit; false suppresses it.
  virtual bool IsAbleToDealDamage(const Contact& contact, QueryResult& result);

  /// The robot the part sits on; none for a hazard or a loose part.
  Ref<QZRobot> Robot() const;
  /// Whether the robot has its weapons switched off.
  bool IsRobotDisarmed() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// Disables the behaviour for its random delay, then enables it again.
  virtual Routine StartDelay();

  float attackCycleTime = 1.f;
  Ref<QZPart> qzPart;
  Ref<RigidBody> rb;
  std::vector<QZAxis> forceAxis;

 private:
  ENGINE_TYPE(PartBehaviour, Component);
};

}  // namespace qz
