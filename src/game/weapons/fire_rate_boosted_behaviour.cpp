/*
 * Passes boosts on to the weapon's own clock and gives subclasses a wait that runs on it.
 */
#include "game/weapons/fire_rate_boosted_behaviour.h"

#include "engine/render/mesh.h"

namespace qz {

ENGINE_DESCRIBE(FireRateBoostedBehaviour) { FIELD(m_MeshRendererBooster); }

void FireRateBoostedBehaviour::OnCreate() {
  PartBehaviour::OnCreate();
  clock.recorded = WeaponClock::RecordedTimeScale();
}

void FireRateBoostedBehaviour::BoostSpeedUpFire(float percent) {
  clock.Start(percent, qzPart, {&m_MeshRendererBooster});
}

void FireRateBoostedBehaviour::BoostSpeedUpStop(float percent) { clock.Stop(percent, qzPart); }

Routine FireRateBoostedBehaviour::CustomWaitForSeconds(float time) {
  float elapsed = 0.f;
  while (elapsed < time) {
    // The scale is read anew each frame, so a boost that starts in mid-wait shortens only the time
    // still left.
    elapsed += Time::Delta() * clock.Scale();
    co_await NextFrame();
  }
}

}  // namespace qz
