#pragma once

#include "game/foundation/ranges/range_value.h"
#include "game/stage/terrain/contact_ground.h"
#include "game/stage/terrain/ground_riders.h"

namespace engine {
class RigidBody;
}

namespace qz {

/// Marks a floor that moves, so that drivers treat it as such.
class IDynamicGround {
 public:
  virtual ~IDynamicGround() = default;
};

/// A platform that shuttles between the two ends of its pole and carries the robots whose downward ray hits it. The
/// pole's length sets the travel, so scaling the pole changes it.
class ShuttleGround : public ContactGround, public IDynamicGround {
 public:
  struct Ends {
    Vec3 origin;
    Vec3 destination;
  };
  /// The two end points, freshly computed from the pole.
  virtual Ends CalcMovingPoint() const = 0;
  /// min(|value - min| / |max - min|, 1).
  static float InverseLerp(Vec3 value, Vec3 min, Vec3 max);
  /// 0 at even values of t (the origin), 1 at odd ones (the destination).
  static float PingPong(float t);

  bool IsAbleToMove() const;
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  float MovingRange() const;
  void SetMovingRange(float value);
  float OriginPos() const;
  void SetOriginPos(float value);
  float MovingDistance() const;
  Ref<SceneObject> MovingRoot() const { return movingRoot; }
  void EnterMovingGround(Ref<QZChassis> chassis);
  void ExitMovingGround(Ref<QZChassis> chassis);

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnRobotOnGround(Ref<QZChassis> chassis) override { EnterMovingGround(chassis); }
  void OnRobotOffGround(Ref<QZChassis> chassis) override { ExitMovingGround(chassis); }
  /// Whether the platform may move this step.
  virtual bool IsWaiting() const { return false; }
  /// Called when a step reaches or crosses an end point; true stops the step where it is.
  virtual bool OnArrival(bool atDestination) { return false; }
  virtual bool IgnoresGripped() const { return false; }
  /// Half the pole's length.
  float PoleHalfLength() const;

  bool isFlipDirection = false;
  float stopDuration = 0.5f;
  RangeFloatValue randomSpeedRange{1.f, 2.f};
  Ref<SceneObject> steelPole;
  Ref<SceneObject> movingRoot;
  Ref<RigidBody> rb;

  float timeAbleToMove = 0.f;
  float speed = 1.f;
  float time = 0.5f;
  Vec3 movingOriginPoint{0.f};
  Vec3 movingDestinationPoint{0.f};

 private:
  ENGINE_TYPE(ShuttleGround, ContactGround);
  GroundRiders riders;
};

/// Slides sideways along its pole, after a delay at the start of the fight.
class MovingGround : public ShuttleGround {
 public:
  Ends CalcMovingPoint() const override;

 protected:
  void OnStart() override;
  bool IsWaiting() const override { return !m_IsDelayComplete; }
  bool IgnoresGripped() const override { return true; }

 private:
  ENGINE_TYPE(MovingGround, ShuttleGround);
  float poleScaleOffset = 0.f;
  int m_StartDelay = 5;
  bool m_IsDelayComplete = false;
};

/// Moves up and down its pole, upward first; with `m_RunOnce` it makes one trip and stays at the top.
class TopDownGround : public ShuttleGround {
 public:
  Ends CalcMovingPoint() const override;
  bool HasRunOnce() const { return m_HasRunOnce; }

 protected:
  void OnStart() override;
  bool IsWaiting() const override { return delayStart > 0.f || m_HasRunOnce; }
  bool OnArrival(bool atDestination) override;

 private:
  ENGINE_TYPE(TopDownGround, ShuttleGround);
  Routine DelayStart();
  bool m_RunOnce = false;
  float delayStart = 2.f;
  bool m_HasRunOnce = false;
};

}  // namespace qz
