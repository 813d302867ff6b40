/*
 * Makes the particle effects of running boosts on demand and keeps them for reuse, glows listed by
 * weapon part and trails by chassis. The play calls build an effect when the list has none and
 * then start it; the stop calls halt it but leave it listed. While it has a body to read, a trail
 * resizes its smoke and wind every frame from that body's speed. Three match events empty the list
 * of glows through ClearVFX.
 */
#include "game/boosters/booster_vfx.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_so_helper.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/match_events.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

ENGINE_DESCRIBE(BoosterVFX) { FIELD(m_ParticleSystem); }
ENGINE_DESCRIBE(SpeedUpAttackVFX) {}
ENGINE_DESCRIBE(SpeedBoostVFX) {
  FIELD(m_WindLineStormy);
  FIELD(m_SmokeWhiteSoft);
}
ENGINE_DESCRIBE(QZBoosterVFXManager) {
  FIELD(m_Holder);
  REQUIRED(m_SpeedUpVFXPrefab);
  REQUIRED(m_SpeedBoostVFXPrefab);
}

void BoosterVFX::SetMesh(Ref<Mesh> mesh) {
  for (const Ref<ParticleEffect>& effect : m_ParticleSystem) {
    if (effect) effect->shape.UseMesh(mesh);
  }
}

void BoosterVFX::OnVFX() {
  for (const Ref<ParticleEffect>& effect : m_ParticleSystem) {
    // An effect that is already playing is left alone, so a second boost during the first does not
    // restart it.
    if (effect && !effect->IsPlaying()) effect->Play();
  }
}

void BoosterVFX::OffVFX() {
  for (const Ref<ParticleEffect>& effect : m_ParticleSystem) {
    if (effect) effect->Stop();
  }
}

void SpeedBoostVFX::OnFrame() {
  // There is no speed to read until PlaySpeedBooster has handed over a body.
  if (!m_Rigidbody) return;
  // Half the speed, capped at 10, so the effects stop growing from a speed of 20 on. At a speed of
  // 10, v is 5: the smoke gets lifetime 0.15, speed 35 and size 10, the wind 0.25, 15 and 0.1. At
  // a standstill every value is 0.
  const float v = std::clamp(Length(m_Rigidbody->LastStepVelocity()) * 0.5f, 0.f, 10.f);
  if (m_SmokeWhiteSoft) {
    m_SmokeWhiteSoft->lifetime = {v * 0.03f, v * 0.03f};
    m_SmokeWhiteSoft->speed = {v * 7.f, v * 7.f};
    m_SmokeWhiteSoft->size = {v * 2.f, v * 2.f};
  }
  if (m_WindLineStormy) {
    m_WindLineStormy->lifetime = {v * 0.05f, v * 0.05f};
    m_WindLineStormy->speed = {v * 3.f, v * 3.f};
    m_WindLineStormy->size = {v * 0.02f, v * 0.02f};
  }
}

void QZBoosterVFXManager::OnCreateInstance() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &QZBoosterVFXManager::ClearVFX);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &QZBoosterVFXManager::ClearVFX);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnResetBots, this, &QZBoosterVFXManager::ClearVFX);
}

// Mirrors OnCreateInstance line for line; an event added there needs its removal here.
void QZBoosterVFXManager::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this, &QZBoosterVFXManager::ClearVFX);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &QZBoosterVFXManager::ClearVFX);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnResetBots, this, &QZBoosterVFXManager::ClearVFX);
}

// The meshes matter only on the first call for a part, which makes one glow for each. Later calls
// replay those glows and ignore the argument, until ClearVFX empties the list.
void QZBoosterVFXManager::PlayBoosterSpeedUpAttackWeapon(Ref<QZPart> part, const std::vector<Ref<Mesh>>& meshes) {
  if (!part) return;
  auto entry = std::ranges::find_if(m_SpeedUpAttackVFXs, [&part](const auto& each) { return each.first == part; });
  if (entry == m_SpeedUpAttackVFXs.end()) {
    std::vector<Ref<SpeedUpAttackVFX>> glows;
    const std::string name = (part->PartSO() ? part->PartSO()->GetDisplayName() : part->object()->name()) +
                             " - SpeedUpAttackVFX - MeshRenderer";
    for (const Ref<Mesh>& mesh : meshes) {
      const Ref<SpeedUpAttackVFX> glow = Instantiate(m_SpeedUpVFXPrefab, m_Holder ? m_Holder : object());
      glow->object()->SetName(name);
      glow->SetMesh(mesh);
      glows.push_back(glow);
    }
    m_SpeedUpAttackVFXs.emplace_back(part, std::move(glows));
    // Adding to the vector may move its storage, which makes the old iterator invalid, so the new
    // entry is taken from the end.
    entry = std::prev(m_SpeedUpAttackVFXs.end());
  }
  for (const Ref<SpeedUpAttackVFX>& glow : entry->second) {
    if (glow) glow->OnVFX();
  }
}

void QZBoosterVFXManager::StopBoosterSpeedUpAttackWeapon(Ref<QZPart> part) {
  const auto entry =
      std::ranges::find_if(m_SpeedUpAttackVFXs, [&part](const auto& each) { return each.first == part; });
  // A part that never glowed, or whose glows ClearVFX has removed in the meantime, has no entry,
  // so a late stop does nothing.
  if (entry == m_SpeedUpAttackVFXs.end()) return;
  for (const Ref<SpeedUpAttackVFX>& glow : entry->second) {
    if (glow) glow->OffVFX();
  }
}

// Counts the glows listed for the part whether they play or not; a part without an entry has 0.
int QZBoosterVFXManager::GlowCount(Ref<QZPart> part) const {
  const auto entry =
      std::ranges::find_if(m_SpeedUpAttackVFXs, [&part](const auto& each) { return each.first == part; });
  return entry == m_SpeedUpAttackVFXs.end() ? 0 : static_cast<int>(entry->second.size());
}

void QZBoosterVFXManager::PlaySpeedBooster(Ref<QZChassis> chassis) {
  if (!chassis || !chassis->CarPhysics()) return;
  const Ref<CarPhysics> car = chassis->CarPhysics();
  auto entry = std::ranges::find_if(m_SpeedBoosterVFXs, [&chassis](const auto& each) { return each.first == chassis; });
  // An entry can outlast its trail. In that case only the trail is replaced further down, so a
  // chassis never gets two entries.
  if (entry == m_SpeedBoosterVFXs.end() || !entry->second) {
    const Ref<SpeedBoostVFX> trail = Instantiate(m_SpeedBoostVFXPrefab, m_Holder ? m_Holder : object());
    // The holder is just the first parent. The position and rotation are local, so they are set
    // after the move to the car.
    trail->object()->SetParent(car->object());
    trail->object()->SetLocalPosition(Vec3(0.f));
    trail->object()->SetLocalRotation(FromEuler(0.f, 90.f, 0.f));
    trail->object()->SetName((chassis->PartSO() ? chassis->PartSO()->GetDisplayName() : chassis->object()->name()) +
                             " - SpeedBoosterVFX");
    if (entry == m_SpeedBoosterVFXs.end()) {
      m_SpeedBoosterVFXs.emplace_back(chassis, trail);
      entry = std::prev(m_SpeedBoosterVFXs.end());
    } else {
      entry->second = trail;
    }
  }
  // Handed over on every play, so that a kept trail reads the body the car has now.
  entry->second->AddRigidbodyObject(car->CarRb());
  entry->second->OnVFX();
}

void QZBoosterVFXManager::StopSpeedBooster(Ref<QZChassis> chassis) {
  if (!chassis) return;
  const auto entry =
      std::ranges::find_if(m_SpeedBoosterVFXs, [&chassis](const auto& each) { return each.first == chassis; });
  // A chassis rebuilt during the boost has no trail: nothing to stop.
  if (entry == m_SpeedBoosterVFXs.end() || !entry->second) return;
  entry->second->OffVFX();
}

void QZBoosterVFXManager::ClearVFX() {
  for (auto& [part, glows] : m_SpeedUpAttackVFXs) {
    for (const Ref<SpeedUpAttackVFX>& glow : glows) {
      if (glow) Destroy(glow->object());
    }
  }
  // With the entries gone, the next play for a part builds new glows instead of finding destroyed
  // ones.
  m_SpeedUpAttackVFXs.clear();
}

}  // namespace qz
