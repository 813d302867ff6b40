#pragma once

#include "game/robot/health/competitor.h"

namespace engine {
class BoxCollider;
}

namespace qz {

class QZChassis;
class QZRobot;

/// A box fitted to the footprint of the body and its front weapon, which grippers take hold of. It goes with the
/// robot's life.
class QZAntiSlidingBox : public Component {
 public:
  Ref<BoxCollider> BoxCollider() const { return boxCollider; }
  void CalculateCombinedCollider();

  /// Called whenever the box is switched off: by death, or by a gripper.
  Event<Ref<QZAntiSlidingBox>> OnDisableBox;

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZAntiSlidingBox, Component);
  void OnHealthChanged(const Competitor::HealthChangedEventData& data);

  Ref<QZChassis> chassis;
  Ref<engine::BoxCollider> boxCollider;
  Ref<QZRobot> robot;
};

}  // namespace qz
