/*
 * Turns blows and explosions into a brief rise of the virtual camera's noise frequency. Force
 * events reach HandleBotReceiveForce, which lets through only strong ones that involve the local
 * player, and ShakeCamera then starts the routine and tells the rest of the game. The handle of
 * that routine doubles as the lock: while it runs, further hits are dropped. StopShakeCamera lifts
 * the lock by forgetting the handle, which the explosion and end-of-fight shakes do first.
 */
#include "game/robot/cameras/camera_shake.h"

#include "engine/camera/virtual_camera.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/match_events.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

namespace {
/// After a recorded shake, another waits this long.
constexpr float kRest = 5.f;
constexpr float kExplosionGain = 0.2f;

bool IsLocal(const Ref<QZChassis>& chassis) {
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  return robot && IsLocalPlayer(*robot);
}
bool IsDead(const Ref<QZChassis>& chassis) {
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  return robot && robot->IsDead();
}
}  // namespace

ENGINE_DESCRIBE(CameraShake) {
  REQUIRED(vCam);
  FIELD(minForceToShakeCamera);
  FIELD(shakeCameraTime);
  FIELD(isAbleToShakeCam);
  ACTION(ExplosionShake);
  ACTION(StopShakeCamera);
}

void CameraShake::OnCreate() {
  ObjectFindCache<CameraShake>::Add(this);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotReceiveForce, this,
                                   &CameraShake::HandleBotReceiveForce);
}

void CameraShake::OnDestroy() {
  ObjectFindCache<CameraShake>::Remove(this);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnRobotReceiveForce, this);
}

void CameraShake::HandleBotReceiveForce(const EventParams& params) {
  const Ref<QZChassis> hit = params.Find<QZChassis>(0);
  const Ref<QZChassis> attacker = params.Find<QZChassis>(1);
  const std::optional<float> speed = params.TryGet<float>(2);
  if (!hit || !attacker || !speed) return;
  // The limit itself counts: at the default of 30 a hit of 30 shakes and one of 29.9 does not.
  if ((IsLocal(hit) || IsLocal(attacker)) && *speed >= minForceToShakeCamera) {
    ShakeCamera(EventParams::Of(hit, attacker, *speed, false));
  }
}

void CameraShake::ShakeCamera(const EventParams& params) {
  if (!isAbleToShakeCam || shakeCameraRoutine.IsRunning()) return;
  shakeCameraRoutine = Start(Shake(1.f, true));
  PlaySound(SFX::CrowdCheer);
  GameEventHandler::Invoke(QZPvPEventCode::OnShakeCamera, params);
}

// Its own routine is not kept in the handle, so a hit right after it can still shake.
void CameraShake::ExplosionShake() {
  StopShakeCamera();
  Start(Shake(kExplosionGain, false));
}

// Forgetting the handle skips the rest after an earlier hit, but isAbleToShakeCam still applies
// through ShakeCamera.
void CameraShake::ShakeCameraIgnoreCondition(const EventParams& params) {
  const Ref<QZChassis> first = params.Find<QZChassis>(0);
  const Ref<QZChassis> second = params.Find<QZChassis>(1);
  if (!first || !second || !(IsDead(first) || IsDead(second))) return;
  StopShakeCamera();
  ShakeCamera(params);
}

// A shake under way still settles the view at its end.
void CameraShake::StopShakeCamera() { shakeCameraRoutine = {}; }

void CameraShake::SetIsAbleToShakeCam(bool able) {
  isAbleToShakeCam = able;
  if (able) return;
  // Stop has to come before the handle is emptied, or the routine could no longer be reached. A
  // stopped routine never gets to its own closing SetGain, so the gain is zeroed here.
  shakeCameraRoutine.Stop();
  StopShakeCamera();
  SetGain(0.f);
}

void CameraShake::SetGain(float gain) {
  if (vCam) vCam->noise.frequencyGain = gain;
}

Routine CameraShake::Shake(float gain, bool recorded) {
  SetGain(gain);
  co_await Seconds(shakeCameraTime);
  SetGain(0.f);
  // Waiting inside the routine keeps the handle running: with the defaults it is busy for 0.3 + 5
  // = 5.3 seconds, though the view is still after 0.3.
  if (recorded) co_await Seconds(kRest);
}

}  // namespace qz
