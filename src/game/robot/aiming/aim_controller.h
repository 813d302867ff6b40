#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class CircleLineRenderer;
class GunBase;
class QZRobot;

/// The turret pivot of a robot with guns: it turns to the nearest living enemy within the reach of its farthest gun,
/// or back to the body's heading. The local player's robot shows a ring on the ground for each gun's reach.
class AimController : public Component {
 public:
  /// Every aim controller in play, in order of registration.
  static const std::vector<Ref<AimController>>& AllAimTargets();
  /// The first registered enemy of `teamId` that is alive and within `range` on the ground plane.
  static Ref<AimController> FindATargetInRange(Vec3 position, float range, int teamId);

  Ref<QZRobot> Robot() const;
  bool IsActive() const { return isActive; }
  void SetIsActive(bool active) { isActive = active; }
  Ref<AimController> AimTarget() const { return aimTarget; }
  /// Within `faceToAngleThreshold` of the target, on the ground plane.
  bool isFacingToTarget() const;
  float DetectRadius() const { return detectRadius; }
  const std::vector<Ref<GunBase>>& Guns() const { return guns; }
  const std::vector<Ref<CircleLineRenderer>>& CircleLineRenderers() const { return circleLineRenderers; }
  void RegisterGun(Ref<GunBase> gun);

 private:
  ENGINE_TYPE(AimController, Component);
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  void FindTarget();
  void OnRobotHealthChanged();
  Ref<CircleLineRenderer> MakeRing(float radius, Color color);

  Ref<SceneObject> body;
  float faceToAngleThreshold = 2.f;  ///< Degrees.
  float rotateSpeed = 360.f;         ///< Degrees a second.
  Ref<CircleLineRenderer> rangeCircleRenderer;
  Color farthestColor;
  Color normalColor;
  Ref<AimController> aimTarget;
  Ref<CircleLineRenderer> farthestRangeCircleRenderer;
  std::vector<Ref<CircleLineRenderer>> circleLineRenderers;
  std::vector<Ref<GunBase>> guns;
  float detectRadius = 0.f;
  bool isActive = true;
  mutable Ref<QZRobot> robot;
  Ref<QZRobot> listenedRobot;
};

}  // namespace qz
