/*
 * Runs the firing cycle of a tethered spear: launch, wait until the spear reports that it is home,
 * rest for one attack cycle, launch again. The cycle only reads the spear's state; the spear
 * itself ends its flight and comes back.
 */
#include "game/weapons/harpoon/harpoon_behaviour.h"

#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_chassis.h"
#include "game/weapons/aiming/circle_line_renderer.h"
#include "game/weapons/harpoon/harpoon_bullet_collider.h"

namespace qz {

ENGINE_DESCRIBE(HarpoonBehaviour) {
  FIELD(harpoonBulletCollider);
  FIELD(_aimingLine);
  FIELD(qzChassisBody);
}

void HarpoonBehaviour::OnStart() { Start(Begin()); }

Routine HarpoonBehaviour::Begin() {
  co_await StartDelay();
  Start(CR_Shoot());
}

void HarpoonBehaviour::OnDestroy() {
  if (harpoonBulletCollider && harpoonBulletCollider->object()->IsActive()) harpoonBulletCollider->Revoke();
}

Routine HarpoonBehaviour::CR_Shoot() {
  while (true) {
    // Disarmed, the behaviour is switched off: the spear stays home.
    co_await Until([this] { return IsEnabled(); });
    if (!harpoonBulletCollider) co_return;
    float speedFactor = 1.f;
    // Only a speed above 1 counts: a chassis moving at 0.5 launches with factor 1, one at 6 with
    // factor 6.
    if (qzChassisBody && qzChassisBody->RobotBaseBody()) {
      const float speed = Length(qzChassisBody->RobotBaseBody()->Velocity());
      if (speed > 1.f) speedFactor = speed;
    }
    harpoonBulletCollider->Launch(speedFactor);
    if (_aimingLine) _aimingLine->OffAimLine();
    // A spear destroyed in flight ends this wait too; the test at the top of the loop then ends
    // the routine.
    co_await Until(
        [this] { return !harpoonBulletCollider || harpoonBulletCollider->State() == HarpoonBulletState::OnHome; });
    if (_aimingLine) _aimingLine->OnAimLine();
    co_await CustomWaitForSeconds(attackCycleTime);
  }
}

}  // namespace qz
