#pragma once

#include "game/foundation/events/event_params.h"

namespace engine {
class VirtualCamera;
}

namespace qz {

/// Shakes the fight camera on hard hits that concern the player, and once when the fight is over.
class CameraShake : public Component {
 public:
  void HandleBotReceiveForce(const EventParams& params);
  /// [hit chassis, attacker chassis, speed float, ignore-condition bool]. One shake, then a rest of five seconds.
  void ShakeCamera(const EventParams& params);
  /// A light shake that nothing holds back, for a chassis blowing up.
  void ExplosionShake();
  /// The end-of-fight shake, once either robot is dead.
  void ShakeCameraIgnoreCondition(const EventParams& params);
  void StopShakeCamera();
  bool IsAbleToShakeCam() const { return isAbleToShakeCam; }
  void SetIsAbleToShakeCam(bool able);
  bool IsShakeRecorded() const { return shakeCameraRoutine.IsRunning(); }

 private:
  ENGINE_TYPE(CameraShake, Component);
  void OnCreate() override;
  void OnDestroy() override;
  Routine Shake(float gain, bool recorded);
  void SetGain(float gain);

  Ref<VirtualCamera> vCam;
  float minForceToShakeCamera = 30.f;
  float shakeCameraTime = 0.3f;  ///< Seconds of trembling.
  bool isAbleToShakeCam = true;
  RoutineHandle shakeCameraRoutine;
};

}  // namespace qz
