#include "game/weapons/flames/gun_behaviour.h"

#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/colliders/continuous_colliders.h"

namespace qz {

ENGINE_DESCRIBE(GunBehaviour) {
  FIELD(onShootingStateChanged);
  FIELD(m_StartDelay);
  FIELD(shootingTime);
  REQUIRED(particle);
  REQUIRED(continuousTriggerCollider);
}

void GunBehaviour::SetIsShooting(bool shooting) {
  isShooting = shooting;
  if (continuousTriggerCollider) continuousTriggerCollider->SetCanInflictDamage(shooting);
  if (particle) {
    if (shooting) {
      particle->Play();
    } else {
      particle->Stop();
    }
  }
  onShootingStateChanged.Raise(shooting);
}

Routine GunBehaviour::StartDelay() {
  SetEnabled(false);
  co_await Seconds(m_StartDelay);
  // A robot on show, on a pre-match card or the garage's stand, holds its flame: sprayed at the camera that looks at
  // it, the flame would hide the robot.
  if (const Ref<QZRobot> robot = Robot(); robot && robot->IsPreview()) co_return;
  // A robot disarmed meanwhile keeps it off until it is armed again.
  if (!IsRobotDisarmed()) SetEnabled(true);
  Start(CR_Shoot());
}

void GunBehaviour::PlayFlameSound(float volume) {
  if (IsObstacle()) return;
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    sound->PlayLoopSFX(SFX::Flamethrower, volume, true, true, object());
  }
}

void GunBehaviour::PauseFlameSound() {
  if (IsObstacle()) return;
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PauseLoopSFX(object());
}

Routine GunBehaviour::CR_Shoot() {
  while (true) {
    if (!IsEnabled()) co_await Until([this] { return IsEnabled(); });
    SetIsShooting(true);
    PlayFlameSound(QZSoundUtility::IsOnSound() ? 0.25f : 0.f);
    co_await Seconds(shootingTime);
    SetIsShooting(false);
    PauseFlameSound();
    co_await CustomWaitForSeconds(attackCycleTime);
  }
}

void GunBehaviour::OnDisable() {
  SetIsShooting(false);
  PauseFlameSound();
}

void GunBehaviour::OnDestroy() {
  if (particle) particle->Stop();
}

}  // namespace qz
