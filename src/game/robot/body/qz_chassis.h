#pragma once

#include "game/foundation/events/event_params.h"
#include "game/items/part_types.h"
#include "game/robot/body/collision_records.h"
#include "game/robot/body/qz_part.h"

namespace engine {
class Collider;
}

namespace qz {

class CarPhysics;
class QZAntiSlidingBox;
class QZChassisSO;
class QZPartSO;
class QZRobot;
class QZRobotStatusVFX;

/// The body of a robot. It owns the base body and the car, and turns a weapon's contact with that body into force
/// and damage.
class QZChassis : public QZPart {
 public:
  /// The placement points of one slot.
  struct PartContainer {
    QZPartSlot PartSlotType = QZPartSlot::Body;
    std::vector<Ref<SceneObject>> Containers;

    ENGINE_RECORD(PartContainer);
  };

  static constexpr float kForceCooldown = 0.06f;  ///< Fixed-step seconds between two pushes.
  static constexpr float kImpactCooldown = 0.5f;  ///< Seconds between two hits of one impact weapon.

  Ref<RigidBody> RobotBaseBody() const override { return rb; }
  Ref<QZChassis> RobotChassis() const override { return const_cast<QZChassis*>(this); }
  Ref<QZChassisSO> ChassisSO() const;
  Ref<CarPhysics> CarPhysics() const { return carPhysics; }
  Ref<QZRobotStatusVFX> QzRobotStatusVFX() const { return qZRobotStatusVFX; }
  const std::vector<PartContainer>& PartContainers() const { return partContainers; }
  /// Null when the chassis has no points for the slot.
  const PartContainer* FindContainer(QZPartSlot slot) const;
  bool IsGripped() const { return isGripped; }
  void SetIsGripped(bool gripped) { isGripped = gripped; }
  /// The nearest robot above.
  Ref<QZRobot> Robot() const;
  const std::vector<Ref<RigidBody>>& Rigidbodies() const;
  const std::vector<Ref<Collider>>& Colliders() const;
  Ref<QZAntiSlidingBox> AntiSlidingBox() const;
  const CollisionData& LastCollisionData() const { return collisionData; }

  void SubscribeEvents();
  void UnsubscribeEvents();
  void HandlePartCollide(const EventParams& parameters);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZChassis, QZPart);
  void ApplyForce(const EventParams& parameters, QZPart& attacker, bool isImpact);
  void ApplyDamage(QZPart& attacker, QZPart& victim, bool isImpact);
  float& LastImpactTime(Ref<QZPartSO> part);
  Routine WaitForNextFixedTimestep_CR(Ref<QZChassis> attackerChassis);

  Ref<RigidBody> rb;
  Ref<qz::CarPhysics> carPhysics;
  Ref<QZRobotStatusVFX> qZRobotStatusVFX;
  std::vector<PartContainer> partContainers;
  bool isGripped = false;
  float lastReceivedForceTime = -kInfinity;
  mutable Ref<QZRobot> robot;
  mutable std::optional<std::vector<Ref<RigidBody>>> rigidbodies;
  mutable std::optional<std::vector<Ref<Collider>>> colliders;
  mutable Ref<QZAntiSlidingBox> antiSlidingBox;
  /// Game-clock time of the last impact hit by each attacking part asset.
  std::vector<std::pair<Ref<QZPartSO>, float>> lastReceivedImpactDamageTimeDictionary;
  CollisionData collisionData;
};

}  // namespace qz
