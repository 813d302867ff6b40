#pragma once

#include <unordered_map>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/stage/navigation/navigation_point.h"

namespace engine {
class Material;
class Mesh;
class RigidBody;
}  // namespace engine

namespace qz {

class QZRobot;

/// A pad that acts on the robots driving over it, and a place that computer drivers may head for: a robot has
/// reached it while it is inside the pad's trigger.
class UtilityProps : public Component, public INavigationPoint {
 public:
  virtual void AddEnterPointRobot(Ref<QZRobot> robot);
  virtual void RemoveEnterPointRobot(Ref<QZRobot> robot);
  bool IsAvailable() override { return true; }
  bool IsRobotReached(QZRobot& robot) override;
  PointType GetPointType() override { return PointType::UtilityPoint; }
  Vec3 GetTargetPoint() override { return object()->Position(); }

 protected:
  /// The robot of a robot's chassis or body collider; null for a loose part or anything else.
  static Ref<QZRobot> RobotOf(const Ref<Collider>& collider);
  /// The unit launch direction in the world, or zero for a vector too short to have one.
  Vec3 ForceDirectionOf(Vec3 forceVector) const;

  /// With room for a battle's robots from the start, as robots come and go in physics steps.
  std::vector<Ref<QZRobot>> enterNavPointRobots = [] {
    std::vector<Ref<QZRobot>> robots;
    robots.reserve(16);
    return robots;
  }();

 private:
  ENGINE_TYPE(UtilityProps, Component);
};

/// Flings a robot along its scrolling arrows: its velocity is replaced and its tyres let go for a moment.
class AcceleratingPad : public UtilityProps {
 public:
  static constexpr float TweentyFrame = 1.f / 3.f;
  static constexpr float DurationDisableSteeringForce = 0.35f;

  Vec3 GetForceDirection() const { return ForceDirectionOf(forceVector); }
  Vec3 GetForceVector() const { return GetForceDirection() * Length(forceVector); }
  /// Boosts the robot's body unless it was boosted less than a third of a second ago.
  void Boost(Ref<QZRobot> robot, Vec3 contactPoint);

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(AcceleratingPad, UtilityProps);
  Routine RestoreGrip(Ref<QZRobot> robot);

  Vec3 forceVector{0.f, 1.f, 1.f};
  Ref<Mesh> padMeshRenderer;
  Vec2 offsetOverTime{0.f, 1.f / 3.f};
  Ref<Material> boostSignMaterial;
  std::unordered_map<RigidBody*, float> lastTimeBoostSpeedDict;
};

/// Launches a robot into the air with a spring, at most once per cooldown whoever drives on.
class JumpingPad : public UtilityProps {
 public:
  static constexpr float TweentyFrame = 1.f / 3.f;
  static constexpr float SpringAnimDuration = 0.25f;
  static constexpr float BlendShapeScale = 100.f;
  static constexpr const char* SpringBlendShapeKey = "spring";

  Vec3 GetForceDirection() const { return ForceDirectionOf(forceVector); }
  Vec3 GetForceVector() const { return GetForceDirection() * Length(forceVector); }
  void Launch(Ref<QZRobot> robot);
  float GetSpring() const;
  void SetSpring(float value);
  float CooldownTime() const { return cooldownTime; }
  void SetCooldownTime(float seconds) { cooldownTime = seconds; }

 protected:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(JumpingPad, UtilityProps);
  Routine SpringAnim();

  float cooldownTime = 0.5f;
  Vec3 forceVector{0.f, 1.f, 1.f};
  Ref<Mesh> padRenderer;
  float lastTimePushAnyRobot = 0.f;
  RoutineHandle springAnimCoroutine;
  std::unordered_map<RigidBody*, float> lastTimePushRobotDict;
};

ENGINE_ENUM(MoveDirection, Horizontal, Vertical, Both, Circle, TripleAngle);

/// A platform that slides for ever along a line, an ellipse or a triangle round where it was placed.
class MovablePad : public Component {
 public:
  /// Where the pad stands at phase `phi` on its path, from its start position.
  Vec3 OffsetAt(float phi) const;
  bool IsActive() const { return m_IsActive; }
  void SetActive(bool active) { m_IsActive = active; }
  Vec3 StartPosition() const { return m_StartPosition; }
  float TimeOffset() const { return m_TimeOffset; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(MovablePad, Component);

  bool m_IsActive = false;
  float m_Speed = 5.f;
  Vec2 m_MoveRange{3.f, 3.f};
  MoveDirection m_MoveDirection = MoveDirection::Both;
  Vec3 m_StartPosition{0.f};
  float m_TimeOffset = 0.f;
};

/// The ball of a bomb prop: a marker that its prop finds it by.
class BombBall : public Component {
 private:
  ENGINE_TYPE(BombBall, Component);
};

/// Ends the beams of laser fences and electric barriers at its collider; hits on it do nothing.
class LaserStopper : public Component, public IDamagable {
 public:
  void ReceiveDamage(IAttackable&, float) override {}

 private:
  ENGINE_TYPE(LaserStopper, Component);
};

/// A stage object that takes hits and ignores them.
class BlockItem : public Component, public IDamagable {
 public:
  void ReceiveDamage(IAttackable&, float) override {}

 private:
  ENGINE_TYPE(BlockItem, Component);
};

}  // namespace qz
