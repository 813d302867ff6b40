#pragma once

#include "game/robot/body/qz_part.h"
#include "game/robot/health/competitor.h"

namespace engine {
class Collider;
}

namespace qz {

class QZRobot;

/// A part mounted in a chassis. When its robot dies it tears itself off and flies away.
class ConnectedPart : public QZPart {
 public:
  Ref<QZChassis> RobotChassis() const override;
  Ref<RigidBody> RobotBaseBody() const override;
  virtual Ref<QZRobot> Robot() const;

  void DetachFromChassis();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(ConnectedPart, QZPart);
  void OnHealthChanged(const Competitor::HealthChangedEventData& data);

  std::vector<Ref<Collider>> detachedColliders;  ///< Those that stay; empty keeps them all.
  std::vector<Ref<Component>> componentsToBeRemoved;
  mutable Ref<QZChassis> qzChassis;
  Ref<QZRobot> subscribedRobot;
};

/// A part whose weapon has a second, stronger phase.
class ConnectedPartTwoPhase : public ConnectedPart {
 public:
  Ref<IPhaseTwoAttackable> GetIPhaseTwoAttackable();

 private:
  ENGINE_TYPE(ConnectedPartTwoPhase, ConnectedPart);

  Ref<IPhaseTwoAttackable> m_PhaseTwoAttackable;
};

}  // namespace qz
