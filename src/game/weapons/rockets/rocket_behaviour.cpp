/*
 * Runs a pod that loads and launches one rocket a cycle. `StartDelay` prepares the prefab and a
 * container outside the robot, then starts `CR_Shoot`, which spends half of `attackCycleTime`
 * empty and half loaded. At launch a rocket moves from the pod's container to the outer one, so
 * the robot's movement no longer carries it.
 */
#include "game/weapons/rockets/rocket_behaviour.h"

#include "engine/physics/rigid_body.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/weapons/aiming/circle_line_renderer.h"
#include "game/weapons/rockets/rocket_bullet_collider.h"

namespace qz {

ENGINE_DESCRIBE(RocketBehaviour) {
  REQUIRED(rocketPrefab);
  REQUIRED(rocketContainer);
  FIELD(_aimingLine);
}

Routine RocketBehaviour::StartDelay() {
  qzChassisBody = GetInParents<QZChassis>();
  rocketPrefab->SetPartBehaviour(this);
  co_await PartBehaviour::StartDelay();
  co_await EndOfFrame();
  const Ref<RigidBody> base = qzChassisBody ? qzChassisBody->RobotBaseBody() : nullptr;
  // Made before `CR_Shoot` starts, because each launch moves its rocket into it.
  rocketWorldSpaceContainer =
      SceneObject::Create((base ? base->object()->name() : object()->name()) + "_RocketBulletContainer");
  Start(CR_Shoot());
  if (!_aimingLine) _aimingLine = GetInChildren<AimingLine>(Inactive::Include);
}

Routine RocketBehaviour::CR_Shoot() {
  while (true) {
    if (!IsEnabled()) co_await Until([this] { return IsEnabled(); });
    co_await CustomWaitForSeconds(attackCycleTime * 0.5f);
    // A pod disarmed while it waited loads nothing; a rocket already loaded still goes.
    if (!IsEnabled()) continue;
    if (_aimingLine) _aimingLine->OnAimLine();
    const Ref<RocketBulletCollider> rocket = Instantiate(rocketPrefab, rocketContainer);
    rocket->SetEnabled(true);
    // From the second cycle on the prefab has been hidden by the previous launch, so the copy is
    // switched on explicitly.
    rocket->object()->SetActive(true);
    rocket->object()->SetLayer(object()->layer());
    rocket->SetPartBehaviour(this);
    rocketPrefab->object()->SetActive(true);
    co_await CustomWaitForSeconds(attackCycleTime * 0.5f);
    // The loaded look and the aiming line are cleared before the rocket is tested, so a rocket
    // lost while loaded does not leave them showing.
    rocketPrefab->object()->SetActive(false);
    if (_aimingLine) _aimingLine->OffAimLine();
    if (!rocket) continue;
    // Keeping the world pose makes the rocket start from where it sat on the pod.
    rocket->object()->SetParent(rocketWorldSpaceContainer, Keep::WorldPose);
    rocket->Launch(1.f);
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
      sound->PlaySFX(SFX::RocketShooting, QZSoundUtility::IsOnSound() ? 0.3f : 0.f);
    }
  }
}

void RocketBehaviour::OnDestroy() {
  if (rocketWorldSpaceContainer) Destroy(rocketWorldSpaceContainer);
}

}  // namespace qz
