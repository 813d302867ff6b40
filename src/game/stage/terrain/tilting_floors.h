#pragma once

#include "engine/core/math/ease.h"
#include "game/foundation/prelude.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace qz {

class QZChassis;

/// A plank that tips toward the weight in its detection box and levels out when the box is empty. Robots stay on it
/// by physics alone.
class SeeSawStage : public Component {
 public:
  void ApplyCarTilt(const std::vector<Ref<Collider>>& colliders);
  void RecoverBalance();
  bool IsCanRotation() const { return m_IsCanRotation; }
  /// The angle about z that the last tilt aimed at.
  float TargetAngle() const { return targetAngle; }

  ActionList<> onTilt;  ///< When weight comes onto an empty plank.

 private:
  ENGINE_TYPE(SeeSawStage, Component);
  void OnStart() override;
  void OnPhysicsStep() override;
  void Aim(float angle, float duration, engine::Ease ease);

  float m_StartTiltedDelay = 3.f;  ///< Seconds before it reacts at all.
  float m_MaxTiltAngle = 30.f;     ///< Degrees either way.
  float m_TiltSpeed = 1.f;         ///< Seconds of each tilting tween.
  float m_TorqueMultiplier = 10.f;
  float tiltRecoverySpeed = 1.f;  ///< Seconds of each levelling tween.
  float distanceMultiplier = 1.5f;
  Ref<SceneObject> m_Axis;  ///< Tilts about its local z.
  Vec3 boxSize{2.f};
  Vec3 boxOffset{0.f};  ///< In the see-saw's own orientation.
  LayerMask detectLayer;

  bool m_IsCanRotation = false;
  float targetAngle = 0.f;
  bool loaded = false;
  /// The base body of each robot seen in the box; an entry goes once both are destroyed.
  std::vector<std::pair<Ref<QZChassis>, Ref<RigidBody>>> m_Cars;
};

ENGINE_ENUM(TiltDirection, Right, Left, Forward, Backward);

/// A floor that tilts by a set angle, holds, levels out and waits, over and over.
class TiltedFloor : public Component {
 public:
  Routine TiltRoutine();
  Vec3 GetTiltDirection();

  ActionList<> onTilt;  ///< As each tilt starts.

 private:
  ENGINE_TYPE(TiltedFloor, Component);
  void OnStart() override { Start(TiltRoutine()); }

  bool m_IsRandom = true;
  TiltDirection m_TiltDirection = TiltDirection::Right;
  float m_TiltAngle = 10.f;     ///< Degrees.
  float m_TiltDuration = 0.5f;  ///< Seconds of the tilt, and of the levelling.
  float m_TiltHold = 0.5f;      ///< Seconds from the start of the tilt to the start of the levelling.
  float m_TiltInterval = 2.f;   ///< Seconds from the start of the levelling to the next tilt, and before the first.
};

}  // namespace qz
