#pragma once

#include "game/weapons/melee/gripper_behaviour.h"

namespace qz {

/// One arm of a pair of pincers. It runs only once its pair lets it, and stands frozen while the other arm holds.
class HorizontalGripperBehaviour : public GripperBehaviour {
 public:
  float RandomDelayTime() const { return GetRandomDelayTime(); }
  float LastTime() const { return lastTime; }
  void SetLastTime(float time) { lastTime = time; }
  void SetIsRunnable(bool runnable) { isRunnable = runnable; }
  bool IsFollowAnother() const { return isFollowAnother; }
  void HandleWhenAnotherGripped();
  void HandleWhenAnotherRelease();

  void GripTarget() override;
  bool IsAbleToDealDamage(const Contact& contact, QueryResult& result) override;

  Event<float, Ref<HorizontalGripperBehaviour>> OnSetLastTime;

 protected:
  Routine StartSmasher() override;
  void OnClosing() override { OnSetLastTime.Raise(lastTime, this); }
  bool IsFrozen() const override { return isFollowAnother; }
  void OnCaughtDead() override { OnReleased.Raise(this); }
  void OnPhysicsStep() override;

 private:
  ENGINE_TYPE(HorizontalGripperBehaviour, GripperBehaviour);

  bool isRunnable = false;
  bool isFollowAnother = false;
};

/// Starts its two arms together and freezes one while the other holds a robot.
class HorizontalGripperPair : public Component {
 private:
  ENGINE_TYPE(HorizontalGripperPair, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  Routine StartArms();
  void OnGripped(Ref<QZRobot> robot, Ref<GripperBehaviour> arm);
  void OnReleased(Ref<GripperBehaviour> arm);
  void OnSetLastTime(float time, Ref<HorizontalGripperBehaviour> arm);

  std::vector<Ref<HorizontalGripperBehaviour>> horizontalGripperBehaviours;
};

}  // namespace qz
