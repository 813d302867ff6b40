/*
 * Runs the gun's firing cycle as a coroutine: charge a small orb, charge a big one, launch a
 * missile, rest, repeat. OnCreate finds the barrel and hangs the auto-aim on it; StartDelay then
 * creates the one blast object that the gun's missiles share, and only after that starts firing.
 * The fireCoroutine handle keeps two cycles from overlapping. The visual effects are optional and
 * checked at each use, while the config, fire point and missile prefab are used unchecked.
 */
#include "game/weapons/lasers/ruzazorezu_lazer_gun_behaviour.h"

#include "engine/camera/camera_impulse.h"
#include "engine/tween/tween.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/transformer/body_transformer.h"
#include "game/weapons/lasers/laser_explosion.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_auto_aim.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_config_so.h"
#include "game/weapons/lasers/ruzazorezu_lazer_missile.h"

namespace qz {

ENGINE_DESCRIBE(RuzazorezuLazerGunBehaviour) {
  REQUIRED(configSO);
  REQUIRED(firePoint);
  FIELD(chargingSmallEnergyVFX);
  FIELD(chargingBigEnergyVFX);
  REQUIRED(laserMissilePrefab);
  FIELD(explosionVFXPrefab);
  FIELD(cameraImpulseSource);
  FIELD(m_FakeMeshVisualBooster);
  ACTION(HandleFakeVisualBooster);
}

namespace {

/// The gun's barrel, which recoils and pitches. A part brings its own; a transforming body may carry it in its rig.
Ref<SceneObject> FindGunTransform(const SceneObject& part, Ref<QZChassis> chassis) {
  // The part's own barrel comes first, so one in the chassis rig is used only when the part has
  // none.
  if (Ref<SceneObject> own = part.FindDescendant("gun_1")) return own;
  return chassis ? chassis->object()->FindDescendant("gun_1") : nullptr;
}

}  // namespace

void RuzazorezuLazerGunBehaviour::OnCreate() {
  FireRateBoostedBehaviour::OnCreate();
  robot = Robot();
  bodyTransformer = robot ? robot->GetInChildren<qz::BodyTransformer>(Inactive::Include) : nullptr;
  // The rest is what the charge leaves of the reload time: 3 - (0.5 + 0.5) = 2 seconds with the
  // config's defaults.
  waitTimePerFire =
      configSO->ReloadTime() - (configSO->ChargingEnergyPhase1Time() + configSO->ChargingEnergyPhase2Time());
  const Ref<QZChassis> chassis = qzPart ? qzPart->RobotChassis() : nullptr;
  // Without a chassis no barrel is looked up, so the gun gets neither auto-aim nor recoil.
  lazerGunTransform = chassis ? FindGunTransform(*object(), chassis) : nullptr;
  if (configSO->IsEnableAutoAim() && lazerGunTransform) {
    gunAutoAim = lazerGunTransform->GetOrAdd<RuzazorezuLazerGunAutoAim>();
    // Initialize reads the fire point and the barrel back from this gun, so lazerGunTransform has
    // to be set before this call.
    gunAutoAim->Initialize(this);
  }
}

void RuzazorezuLazerGunBehaviour::OnEnable() {
  // The auto-aim sits on the barrel's object, not on this component, so enabling and disabling
  // have to be passed on by hand.
  if (gunAutoAim) gunAutoAim->SetEnabled(true);
}

void RuzazorezuLazerGunBehaviour::OnDisable() {
  if (gunAutoAim) gunAutoAim->SetEnabled(false);
}

// With the default lifetime of 10 seconds the blast stays for 11.
void RuzazorezuLazerGunBehaviour::OnDestroy() {
  // Missiles in flight burst through the blast: it goes once the last of them could have.
  if (explosion) Destroy(explosion->object(), configSO->MissileLifetime() + 1.f);
}

bool RuzazorezuLazerGunBehaviour::IsSoundEnabled() const {
  return bodyTransformer ? bodyTransformer->IsSoundEnabled() : QZSoundUtility::IsOnSound();
}

Routine RuzazorezuLazerGunBehaviour::StartDelay() {
  if (explosionVFXPrefab) {
    const Ref<ParticleEffect> vfx = Instantiate(explosionVFXPrefab);
    // Has to exist before the first shot, because each missile takes its reference to the blast at
    // launch. Without the prefab it stays null and missiles burst with no blast.
    explosion = vfx->object()->GetOrAdd<LaserExplosion>();
    explosion->Initialize(configSO, vfx, this);
  }
  co_await PartBehaviour::StartDelay();
  if (!robot || !robot->IsPreview()) Fire(false);
}

void RuzazorezuLazerGunBehaviour::Fire(bool isOneShot) {
  // A call during a running cycle is dropped, so a one-shot request does not cut a repeating cycle
  // short.
  if (fireCoroutine.IsRunning()) return;
  fireCoroutine = Start(Fire_CR(isOneShot));
}

Routine RuzazorezuLazerGunBehaviour::Fire_CR(bool isOneShot) {
  while (true) {
    // Enabling is tested here, at the start of a cycle, so a disabled gun holds before its next
    // charge.
    if (!IsEnabled()) co_await Until([this] { return IsEnabled(); });
    if (IsSoundEnabled()) {
      PlaySound(SFX::TFM_LaserGunCharge);
    }
    if (chargingSmallEnergyVFX) {
      const Ref<SceneObject> orb = chargingSmallEnergyVFX->object();
      chargingSmallEnergyVFX->Play();
      orb->SetLocalScale(kOne * configSO->OriginEnergyOrbScale());
      tween::Kill(orb);
      tween::Scale(orb, configSO->TargetEnergyOrbScale(), configSO->ScaleUpEnergyOrbDuration())
          .Ease(configSO->ScaleUpEnergyOrbEase());
    }
    co_await CustomWaitForSeconds(configSO->ChargingEnergyPhase1Time());
    if (chargingSmallEnergyVFX) chargingSmallEnergyVFX->Stop();
    if (chargingBigEnergyVFX) {
      // The last launch shrank this orb to zero; that tween is ended first so that it cannot pull
      // the restored scale down again.
      tween::Kill(chargingBigEnergyVFX->object());
      chargingBigEnergyVFX->object()->SetLocalScale(kOne);
      chargingBigEnergyVFX->Play();
    }
    co_await CustomWaitForSeconds(configSO->ChargingEnergyPhase2Time());
    co_await LauchMissile_CR();
    // A plain wait, unlike the two charge waits, so boosting leaves it at full length.
    co_await Seconds(waitTimePerFire);
    if (isOneShot) {
      // Clears the handle so that a later Fire can start a new cycle.
      fireCoroutine = {};
      co_return;
    }
  }
}

Routine RuzazorezuLazerGunBehaviour::LauchMissile_CR() {
  // The auto-aim turns the barrel in the late frame; waiting for the frame's end launches the
  // missile from the pose that results.
  co_await EndOfFrame();
  const Ref<RuzazorezuLazerMissile> missile =
      Instantiate(laserMissilePrefab, firePoint->Position(), firePoint->Rotation());
  missile->Lanch(this, nullptr);
  if (chargingBigEnergyVFX) {
    const Ref<ParticleEffect> orb = chargingBigEnergyVFX;
    tween::Scale(orb->object(), 0.f, configSO->ScaleDownEnergyOrbDuration())
        .Ease(configSO->ScaleDownEnergyOrbEase())
        .OnComplete(this, [orb] {
          // The orb may be gone by the time the tween ends, hence the second check.
          if (orb) orb->Stop();
        });
  }
  PlayRecoilAnim();
  if (IsSoundEnabled()) {
    PlaySound(SFX::TFM_LaserGunShot);
    // The haptic sits inside the sound check, so silencing the gun silences it too.
    if (robot && IsLocalPlayer(*robot)) {
      if (const Ref<HapticManager> haptics = HapticManager::Instance()) {
        haptics->PlayFlashHaptic(HapticTypes::HeavyImpact);
      }
    }
  }
}

void RuzazorezuLazerGunBehaviour::PlayRecoilAnim() {
  // A punch started during a recoil would begin from a displaced barrel. Leaving here also skips
  // the camera impulse below.
  if (!lazerGunTransform || tween::IsTweening(lazerGunTransform)) return;
  const Vec3 back = lazerGunTransform->Parent()
                        ? lazerGunTransform->Parent()->DirectionToLocal(-lazerGunTransform->Forward())
                        : -lazerGunTransform->Forward();
  tween::PunchPosition(lazerGunTransform, back * configSO->RecoilStrength(), configSO->RecoilAnimDuration(),
                       configSO->RecoilAnimVibrato(), configSO->RecoilAnimElasticity())
      .Ease(configSO->RecoilAnimEase())
      .Update(TweenUpdate::Late);
  if (configSO->IsEnableCamImpulse() && cameraImpulseSource) {
    cameraImpulseSource->duration = configSO->CamImpulseDuration();
    cameraImpulseSource->Emit(-firePoint->Forward() * configSO->CamImpulseStrength());
  }
}

void RuzazorezuLazerGunBehaviour::HandleFakeVisualBooster() {
  if (!m_FakeMeshVisualBooster || !bodyTransformer) return;
  const bool standing = bodyTransformer->currentState() == BodyTransformerState::Attack;
  // Position and scale are set outright, not added, so repeated calls do not pile up and leaving
  // the Attack state restores the mesh.
  m_FakeMeshVisualBooster->SetLocalPosition(standing ? Vec3(0.f, 0.f, -2.5f) : kZero);
  m_FakeMeshVisualBooster->SetLocalScale(standing ? Vec3(1.f, 1.f, 4.5f) : kOne);
}

}  // namespace qz
