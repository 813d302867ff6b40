#pragma once

#include <optional>

#include "game/ai/radar_detector.h"
#include "game/foundation/prelude.h"

namespace qz {

class RuzazorezuLazerGunBehaviour;
class RuzazorezuLazerGunConfigSO;

/// Pitches the orb cannon's barrel towards the robot in its radar's cone that needs the least change of pitch, or the
/// floor under it, at a limited speed and within the allowed pitch; without one it returns to rest. It never turns
/// the barrel sideways: the robot's steering does. Its radar is a computer driver's, so on a robot without one it
/// finds nothing.
class RuzazorezuLazerGunAutoAim : public Component {
 public:
  void Initialize(Ref<RuzazorezuLazerGunBehaviour> gun);
  void SetAimTarget(Ref<SceneObject> target) { AimTarget = target; }
  /// The point to aim at for a target: its position in the barrel's plane of pitch, or the floor under that.
  Vec3 CalcClosestPoint(Ref<SceneObject> target) const;
  /// Degrees of pitch about the fire point's right axis that point the barrel at that point; minus infinity when the
  /// target, the fire point or the barrel is missing.
  float CalcSignedAngle(Ref<SceneObject> target) const;
  float SignedAngle() const { return CalcSignedAngle(AimTarget); }
  float DesiredLocalAngleX() const;
  const std::optional<RadarDetector>& Radar() const { return radarDetector; }

  Ref<SceneObject> AimTarget;  ///< The body of the robot aimed at.

 protected:
  void OnStart() override { Start(Begin()); }
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(RuzazorezuLazerGunAutoAim, Component);
  Routine Begin();
  void ChooseTarget();
  void Turn();
  /// The rule that reads a pitch past the vertical correctly from Euler angles in [0, 360).
  static float PitchOf(Quat rotation);

  Quat originLocalRotation = FromEuler(89.98f, 0.000346f, 0.f);
  Quat currentLocalRotation = kNoRotation;
  Quat desiredLocalRotation = kNoRotation;
  Ref<SceneObject> firePointTransform;
  Ref<SceneObject> gunTransform;
  Ref<RuzazorezuLazerGunBehaviour> lazerGun;
  Ref<RuzazorezuLazerGunConfigSO> configSO;
  std::optional<RadarDetector> radarDetector;
};

}  // namespace qz
