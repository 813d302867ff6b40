#pragma once

#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace engine {
class RigidBody;
}

namespace qz {

class CarPhysics;
class NationalFlagManagerSO;
class PlayerInfoVariable;
class QZChassisSO;
class QZPartSO;
class QZRobot;

/// One slot of a test robot and the part in it.
struct PartSlot {
  QZPartSlot partSlot = QZPartSlot::Body;
  Ref<QZPartSO> partSO;

  ENGINE_RECORD(PartSlot);
};

/// A rig for tuning speed: two robots built from chosen bodies and parts drive flat out, side by side, each towards
/// its target, and their average speeds are measured from the second second on.
class TestSpeed : public Component {
 public:
  /// Average speeds; 0 before the first counted step.
  float MaxSpeed1() const { return frameCount ? totalSpeed1 / static_cast<float>(frameCount) : 0.f; }
  float MaxSpeed2() const { return frameCount ? totalSpeed2 / static_cast<float>(frameCount) : 0.f; }
  int64_t FrameCount() const { return frameCount; }
  Ref<CarPhysics> CarPhysics1() const { return carPhysics1; }
  Ref<CarPhysics> CarPhysics2() const { return carPhysics2; }

  /// Sets both test bodies going at 10 units a second straight ahead.
  void TestMassFormulaVelocityChange();
  /// Gives both test bodies an impulse of 10 straight ahead.
  void TestMassFormulaAddForce();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  ENGINE_TYPE(TestSpeed, Component);
  Ref<CarPhysics> CreateRobot(const Ref<QZRobot>& robot, const Ref<QZChassisSO>& chassis,
                              const std::vector<PartSlot>& slots, const std::string& name);
  Ref<PlayerInfoVariable> CreateCloneChassis(const Ref<QZChassisSO>& chassis, const std::vector<PartSlot>& slots,
                                             const std::string& name);
  static void Steer(const Ref<CarPhysics>& car, const Ref<SceneObject>& target);

  Ref<QZRobot> enemyRobot1;
  Ref<QZRobot> enemyRobot2;
  Ref<SceneObject> target1;
  Ref<QZChassisSO> chassisSO1;
  std::vector<PartSlot> chassisSlots1;
  Ref<SceneObject> target2;
  Ref<QZChassisSO> chassisSO2;
  std::vector<PartSlot> chassisSlots2;
  Ref<NationalFlagManagerSO> nationalFlagManagerSO;
  Ref<RigidBody> rb1, rb2;

  Ref<CarPhysics> carPhysics1, carPhysics2;
  float totalSpeed1 = 0, totalSpeed2 = 0;
  int64_t frameCount = 0;
  float physicsStart_ = -1;  ///< The physics time of the first step.
};

}  // namespace qz
