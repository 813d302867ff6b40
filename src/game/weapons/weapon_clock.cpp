/*
 * Keeps a weapon's time scale in step with its fire-rate boosts, pairs the boosts with their glow,
 * and offers a wait that runs at that scale.
 */
#include "game/weapons/weapon_clock.h"

#include "game/boosters/booster_vfx.h"
#include "game/framework/boot/qz_loading_resource_manager.h"
#include "game/robot/body/qz_part.h"

namespace qz {

float WeaponClock::RecordedTimeScale() {
  const Ref<TimeManager> time = TimeManager::Instance();
  return time ? time->originalScaleTime() : 1.f;
}

void WeaponClock::Start(float percent, const Ref<QZPart>& part,
                        const std::vector<std::vector<Ref<engine::Mesh>>*>& meshes) {
  boost.Start(percent);
  if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance()) {
    for (const std::vector<Ref<engine::Mesh>>* list : meshes) {
      if (list && !list->empty()) vfx->PlayBoosterSpeedUpAttackWeapon(part, *list);
    }
  }
}

bool WeaponClock::Stop(float percent, const Ref<QZPart>& part) {
  if (!boost.Stop(percent)) return false;
  if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance()) vfx->StopBoosterSpeedUpAttackWeapon(part);
  return true;
}

Routine WeaponClock::Wait(float time) const {
  // The scale is read anew each frame: a wait of 1 s that runs 0.5 s at scale 1 and then at scale
  // 2 ends after about 0.75 s. A time of 0 or less ends without waiting a frame.
  for (float elapsed = 0.f; elapsed < time;) {
    co_await NextFrame();
    elapsed += Time::Delta() * Scale();
  }
}

}  // namespace qz
