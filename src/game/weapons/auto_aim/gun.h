#pragma once

#include "game/ai/radar_detector.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace qz {

class Bullet;
class QZRobot;

/// A gun of its own for computer robots: it turns at once to an opponent that its driver's radar sees in the clear,
/// and fires plain bullets at a fixed rate, each of a fixed damage.
class Gun : public Component, public IAttackable {
 public:
  Ref<QZRobot> Robot() const { return m_Robot; }
  bool HasValidTargetInAim() const { return hasValidTargetInAim; }
  float GetDamage() override { return attackDamage; }
  void Fire();

 private:
  ENGINE_TYPE(Gun, Component);
  void OnStart() override;
  void OnFrame() override;
  Routine FireRoutine();
  void ResetBarrel();

  float fireRate = 0.2f;  ///< Seconds between two looks for a shot.
  float speed = 20.f;
  float attackDamage = 5.f;
  float autoAimRadius = 5.f;
  float autoAimAngel = 360.f;  ///< Degrees, the whole cone.
  Ref<SceneObject> gunTransform;
  RadarDetector radarDetector;
  Ref<SceneObject> bulletStartPoint;
  Ref<Bullet> bulletPrefab;
  bool useRandomConeDirection = true;
  float coneLength = 2.f;
  float coneInnerRadius = 0.f;
  float coneOuterRadius = 1.f;
  LayerMask m_LayerObstacle;
  bool hasValidTargetInAim = false;
  Ref<QZRobot> m_Robot;
  bool hasDriver = false;
};

}  // namespace qz
