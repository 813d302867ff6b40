#include "game/weapons/fire_rate_boosted_behaviour.h"

#include "engine/render/mesh.h"
#include "game/boosters/booster_vfx.h"
#include "game/framework/boot/qz_loading_resource_manager.h"

namespace qz {

ENGINE_DESCRIBE(FireRateBoostedBehaviour) { FIELD(m_MeshRendererBooster); }

float FireRateBoostedBehaviour::TimeScaleOriginal() {
  const Ref<TimeManager> time = TimeManager::Instance();
  return time ? time->originalScaleTime() : 1.f;
}

void FireRateBoostedBehaviour::OnCreate() {
  PartBehaviour::OnCreate();
  m_ObjectTimeScale = TimeScaleOriginal();
}

void FireRateBoostedBehaviour::BoostSpeedUpFire(float percent) {
  boost.Start(percent);
  if (!m_MeshRendererBooster.empty()) {
    if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance()) {
      vfx->PlayBoosterSpeedUpAttackWeapon(qzPart, m_MeshRendererBooster);
    }
  }
  m_ObjectTimeScale = TimeScaleOriginal() * boost.scale;
}

void FireRateBoostedBehaviour::BoostSpeedUpStop(float percent) {
  if (boost.Stop(percent)) {
    if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance())
      vfx->StopBoosterSpeedUpAttackWeapon(qzPart);
  }
  // The last stop gives back exactly the unboosted scale.
  m_ObjectTimeScale = TimeScaleOriginal() * boost.scale;
}

Routine FireRateBoostedBehaviour::CustomWaitForSeconds(float time) {
  float elapsed = 0.f;
  while (elapsed < time) {
    elapsed += Time::Delta() * m_ObjectTimeScale;
    co_await NextFrame();
  }
}

}  // namespace qz
