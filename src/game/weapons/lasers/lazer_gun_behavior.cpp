/*
 * Repeats a cycle of warning, beam and rest, while each physics step casts the beam. StartBehavior
 * keeps the time and turns the beam on and off through ActiveVFXLazer; LazerFire sees only the
 * flag `m_IsOnLazer` which that sets. While the flag is up, LazerFire fits the line to what the
 * ray meets and places the collider that does the hitting. StartDelay comes before both: it builds
 * the ray's layer mask and then starts the cycle.
 */
#include "game/weapons/lasers/lazer_gun_behavior.h"

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/stage/obstacles/break_obstacle.h"

namespace qz {

ENGINE_DESCRIBE(LazerGunBehavior) {
  FIELD(_rotateDuration);
  FIELD(_angleEnds);
  FIELD(_angleStart);
  FIELD(_nextBehavior);
  FIELD(_inactiveInSecond);
  FIELD(_activeInSecond);
  FIELD(_aimingLine);
  REQUIRED(_collider);
  FIELD(_axis);
  REQUIRED(_pointFire);
  REQUIRED(_lineLazer);
  REQUIRED(_triggerWarningVFX);
  REQUIRED(_triggerVFX);
  FIELD(_lengthLazer);
}

LayerMask LazerGunBehavior::GetAllLayersMask() {
  LayerMask mask;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (IsLayerInUse(layer)) mask |= LayerMask::Of(layer);
  }
  return mask;
}

bool LazerGunBehavior::IsLayerInUse(int layer) { return !LayerName(layer).empty(); }

Routine LazerGunBehavior::StartDelay() {
  co_await PartBehaviour::StartDelay();
  // Without its own layer in the mask, the ray passes through the gun's colliders on that layer
  // instead of ending there.
  _layerMaskIgnoreThisLayer = GetAllLayersExceptMask(LayerMask::Of(object()->layer()));
  OnStartLazerGun();
}

void LazerGunBehavior::OnStartLazerGun() {
  // Two cycles at once would switch the same flag, line and tweens against each other.
  _behaviorLazerGunCR.Stop();
  _behaviorLazerGunCR = Start(StartBehavior());
}

Routine LazerGunBehavior::StartBehavior() {
  if (_angleStart > 0.f) tween::RotateLocal(object(), Vec3(_angleStart, 0.f, 0.f), 1.f);
  const auto volume = [] { return QZSoundUtility::IsOnSound() ? 0.5f : 0.f; };
  while (true) {
    // Each phase asks again, because the gun may be switched off during a wait. The waits still
    // run their length: a gun disabled in the warning skips the beam but not the beam's time.
    if (!IsEnabled()) co_await Until([this] { return IsEnabled(); });
    // Warning.
    if (IsEnabled()) {
      if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->PlayLoopSFX(SFX::LazerChangeActive, volume(), false, true, object());
      }
      const Ref<SceneObject> warning = _triggerWarningVFX->object();
      // The shrinking tween of an earlier beam may still be running, and its completion would hide
      // the warning just shown.
      tween::Kill(warning);
      warning->SetActive(true);
      _triggerWarningVFX->Play();
      warning->SetLocalScale(kZero);
      tween::Scale(warning, 0.5f, _inactiveInSecond);
    }
    co_await Seconds(_inactiveInSecond);
    // The beam.
    if (IsEnabled()) {
      if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->PlayLoopSFX(SFX::LazerFire, volume(), false, true, object());
      }
      const Ref<SceneObject> warning = _triggerWarningVFX->object();
      tween::Kill(warning);
      tween::Scale(warning, 0.f, 0.2f).OnComplete(this, [warning] {
        if (warning) warning->SetActive(false);
      });
      ActiveVFXLazer(true);
      // With the default values the pitch goes from 30 to 10 degrees in the first 2 seconds of the
      // beam and holds there for the other 3.
      if (_angleStart > 0.f) tween::RotateLocal(object(), Vec3(_angleEnds, 0.f, 0.f), _rotateDuration);
      if (_aimingLine) _aimingLine->SetActive(false);
    }
    co_await Seconds(_activeInSecond);
    // The rest.
    if (IsEnabled()) {
      // Takes the collider off the last robot the beam touched; the next physics step finds the
      // flag down and switches it off.
      _collider->SetPosition(object()->Position());
      ActiveVFXLazer(false);
      if (_angleStart > 0.f) tween::RotateLocal(object(), Vec3(_angleStart, 0.f, 0.f), _rotateDuration);
      if (_aimingLine) _aimingLine->SetActive(true);
    }
    // The rest alone goes through the boosted wait. By default a cycle takes 2 + 5 + 2 = 9 seconds
    // before any boost.
    co_await CustomWaitForSeconds(_nextBehavior);
  }
}

void LazerGunBehavior::LazerFire() {
  if (!m_IsOnLazer) {
    _collider->SetActive(false);
    return;
  }
  _collider->SetActive(true);
  const Vec3 from = _pointFire->Position();
  const std::optional<CastHit> hit =
      Physics::Raycast(from, _pointFire->Forward(), _lengthLazer, _layerMaskIgnoreThisLayer, Triggers::Ignore);
  if (!hit) {
    _lineLazer->points = {kZero, Vec3(0.f, 0.f, _lengthLazer)};
    // Also switches the collider off again, so a beam that meets nothing hits nothing.
    OffVFXTrigger();
    return;
  }
  // Drawn one unit past the hit, so the line ends inside the target and not short of it: a hit at
  // 12 units gives a line of 13.
  _lineLazer->points = {kZero, Vec3(0.f, 0.f, Length(hit->point - from) + 1.f)};
  const Ref<QZRobot> robot = hit->collider->object()->GetInParents<QZRobot>();
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
  if (car) {
    // Whichever part the ray struck, the collider goes to the position of the robot's car, not to
    // the point of the hit.
    _collider->SetPosition(car->object()->Position());
    _collider->SetActive(true);
  } else {
    _collider->SetPosition(object()->Position());
  }
  // Comes after the choice above and overrides it: a breakable obstacle is struck where the beam
  // touches it.
  if (hit->collider->object()->Get<IBreakObstacle>()) _collider->SetPosition(hit->point);
  OnVFXTrigger(hit->point);
}

void LazerGunBehavior::ActiveVFXLazer(bool isActive) {
  m_IsOnLazer = isActive;
  if (_lineLazer) _lineLazer->SetEnabled(isActive);
  if (_triggerVFX) _triggerVFX->object()->SetActive(isActive);
}

void LazerGunBehavior::OnVFXTrigger(Vec3 point) {
  _triggerVFX->object()->SetPosition(point);
  // Needed because a step that met nothing has hidden the effect while the beam stayed on.
  if (!_triggerVFX->object()->IsActiveSelf()) _triggerVFX->object()->SetActive(true);
}

void LazerGunBehavior::OffVFXTrigger() {
  if (_collider) _collider->SetActive(false);
  if (_triggerVFX && _triggerVFX->object()->IsActiveSelf()) _triggerVFX->object()->SetActive(false);
}

// Its pieces may be going with it: each is asked first.
void LazerGunBehavior::OnDisable() {
  // Lowers the flag as well, so a gun switched on again stays dark until its cycle reaches the
  // next beam.
  ActiveVFXLazer(false);
  if (_triggerWarningVFX) _triggerWarningVFX->object()->SetActive(false);
}

void LazerGunBehavior::OnDestroy() {
  if (!_behaviorLazerGunCR) return;
  if (_lineLazer) _lineLazer->SetEnabled(false);
  if (_collider) _collider->SetActive(false);
  if (_triggerWarningVFX) _triggerWarningVFX->object()->SetActive(false);
  // Lowered so that a late physics step cannot switch the collider back on.
  m_IsOnLazer = false;
  OffVFXTrigger();
  _behaviorLazerGunCR.Stop();
}

}  // namespace qz
