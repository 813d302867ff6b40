#include "game/weapons/harpoon/harpoon_behaviour.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/boosters/booster_vfx.h"
#include "game/framework/boot/qz_loading_resource_manager.h"
#include "game/robot/body/qz_chassis.h"
#include "game/weapons/aiming/circle_line_renderer.h"
#include "game/weapons/harpoon/harpoon_bullet_collider.h"

namespace qz {

ENGINE_DESCRIBE(HarpoonBehaviour) {
  FIELD(harpoonBulletCollider);
  FIELD(_aimingLine);
  FIELD(qzChassisBody);
  FIELD(m_MeshRendererBooster);
}

float HarpoonBehaviour::TimeScaleOriginal() {
  const Ref<TimeManager> time = TimeManager::Instance();
  return time ? time->originalScaleTime() : 1.f;
}

void HarpoonBehaviour::OnCreate() {
  PartBehaviour::OnCreate();
  m_ObjectTimeScale = TimeScaleOriginal();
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
    if (qzChassisBody && qzChassisBody->RobotBaseBody()) {
      const float speed = Length(qzChassisBody->RobotBaseBody()->Velocity());
      if (speed > 1.f) speedFactor = speed;
    }
    harpoonBulletCollider->Launch(speedFactor);
    if (_aimingLine) _aimingLine->OffAimLine();
    co_await Until(
        [this] { return !harpoonBulletCollider || harpoonBulletCollider->State() == HarpoonBulletState::OnHome; });
    if (_aimingLine) _aimingLine->OnAimLine();
    co_await CustomWaitForSeconds(attackCycleTime);
  }
}

Routine HarpoonBehaviour::CustomWaitForSeconds(float time) {
  float elapsed = 0.f;
  while (elapsed < time) {
    co_await NextFrame();
    elapsed += Time::Delta() * m_ObjectTimeScale;
  }
}

void HarpoonBehaviour::BoostSpeedUpFire(float percent) {
  const bool first = boost.Start(percent);
  m_ObjectTimeScale = TimeScaleOriginal() * boost.scale;
  if (first && !m_MeshRendererBooster.empty()) {
    if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance()) {
      vfx->PlayBoosterSpeedUpAttackWeapon(qzPart, m_MeshRendererBooster);
    }
  }
}

void HarpoonBehaviour::BoostSpeedUpStop(float percent) {
  const bool last = boost.Stop(percent);
  m_ObjectTimeScale = TimeScaleOriginal() * boost.scale;
  if (last) {
    if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance())
      vfx->StopBoosterSpeedUpAttackWeapon(qzPart);
  }
}

}  // namespace qz
