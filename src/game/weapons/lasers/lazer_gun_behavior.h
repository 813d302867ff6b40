#pragma once

#include "engine/effects/lines/line_renderer.h"
#include "engine/effects/particle_effect.h"
#include "game/weapons/fire_rate_boosted_behaviour.h"

namespace qz {

/// A sweeping laser: a warning glow, then a beam that tilts down from its resting pitch while it burns, then a rest.
/// The beam only places the gun's laser collider on the robot it touches, and that collider deals the hits. The
/// booster shortens the rest, and the collider's own cool-down.
class LazerGunBehavior : public FireRateBoostedBehaviour {
 public:
  /// Starts the cycle afresh.
  void OnStartLazerGun();
  Routine StartBehavior();
  /// One physics step of the beam.
  void LazerFire();
  void ActiveVFXLazer(bool isActive);
  void OnVFXTrigger(Vec3 point);
  void OffVFXTrigger();
  bool IsOnLazer() const { return m_IsOnLazer; }

  /// Every layer that has a name.
  static LayerMask GetAllLayersMask();
  static LayerMask GetAllLayersExceptMask(LayerMask mask) { return GetAllLayersMask() & ~mask; }
  static bool IsLayerInUse(int layer);

 protected:
  void OnPhysicsStep() override { LazerFire(); }
  void OnDisable() override;
  void OnDestroy() override;
  Routine StartDelay() override;

 private:
  ENGINE_TYPE(LazerGunBehavior, FireRateBoostedBehaviour);

  float _rotateDuration = 2.f;    ///< Seconds of each tilt.
  float _angleEnds = 10.f;        ///< Pitch, degrees, reached while firing.
  float _angleStart = 30.f;       ///< Pitch at rest; the gun tilts only when it is above 0.
  float _nextBehavior = 2.f;      ///< Seconds of rest, boosted.
  float _inactiveInSecond = 2.f;  ///< Seconds of warning.
  float _activeInSecond = 5.f;    ///< Seconds of beam.
  Ref<SceneObject> _aimingLine;
  Ref<SceneObject> _collider;
  Ref<SceneObject> _axis;  ///< Unused.
  Ref<SceneObject> _pointFire;
  Ref<LineRenderer> _lineLazer;
  Ref<ParticleEffect> _triggerWarningVFX;
  Ref<ParticleEffect> _triggerVFX;
  float _lengthLazer = 100.f;
  LayerMask _layerMaskIgnoreThisLayer;
  bool m_IsOnLazer = false;
  RoutineHandle _behaviorLazerGunCR;
};

}  // namespace qz
