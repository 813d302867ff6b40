/*
 * Keeps one entity's list of active effects from acceptance to expiry. ApplyEffect refuses, merges
 * or adds an effect, OnFrame counts the list down, and RemoveEffect is the common way out for
 * expiry and clearing. Effects can call back into the controller through their events, so the
 * loops that remove allow for the list changing under them.
 */
#include "game/skills/effects/combat_effect_controller.h"

#include <typeinfo>

#include "engine/core/build_settings.h"
#include "engine/core/kept_memory.h"
#include "engine/input/input.h"
#include "game/skills/effects/kinds/airborne_effect.h"
#include "game/skills/effects/kinds/disarm_effect.h"
#include "game/skills/effects/kinds/invincible_effect.h"
#include "game/skills/effects/kinds/slow_effect.h"
#include "game/skills/effects/kinds/stun_effect.h"

namespace qz {

namespace {

/// Memory laid by for effects: blocks up to the size of the largest with its count of holds, as many of each size as a
/// fight holds at once.
constexpr size_t kLargestEffect = 512;
constexpr size_t kEffectsOfASize = 8;

}  // namespace

ENGINE_DESCRIBE(CombatEffectController) { FIELD(m_CombatEffectConfigSOs); }

void CombatEffectController::OnCreate() {
  m_AffectedEntity = object()->Get<ICombatEntity>();
  // Room for every kind at once, and memory for as many effects of each size as a fight holds at once, so that an
  // effect taken in the middle of a fight goes neither to the list's growth nor to the heap.
  m_ActiveEffects.reserve(kKindsAtOnce);
  LayByKeptMemory(kLargestEffect, kEffectsOfASize);
}

Ref<ICombatEntity> CombatEffectController::affectedEntity() {
  if (!m_AffectedEntity) m_AffectedEntity = object()->Get<ICombatEntity>();
  return m_AffectedEntity;
}

CombatEffectStatuses CombatEffectController::combatEffectStatuses() const {
  int union_ = 0;
  for (const CombatEffectPtr& effect : m_ActiveEffects) union_ |= static_cast<int>(effect->effectStatus());
  return static_cast<CombatEffectStatuses>(union_);
}

// The first asset with exactly this status wins; with none, the effect is initialized with an
// empty config.
Ref<CombatEffectConfigSO> CombatEffectController::FindConfig(CombatEffectStatuses status) const {
  for (const Ref<CombatEffectConfigSO>& config : m_CombatEffectConfigSOs) {
    if (config && config->effectStatus() == status) return config;
  }
  return nullptr;
}

void CombatEffectController::ApplyEffect(CombatEffectPtr effect) {
  if (!effect) return;
  const CombatEffectStatuses statuses = combatEffectStatuses();
  // One shared bit is enough to refuse: active statuses 6 against a blocking mask of 4 give 4, so
  // the effect is dropped before any of its events is raised.
  if ((static_cast<int>(effect->blockingEffectStatuses()) & static_cast<int>(statuses)) != 0) {
    const Ref<ICombatEntity> entity = affectedEntity();
    Log([&] {
      return fmt::format("{0} with status [{1}] and cannot receive effect: {2}", entity ? entity->CombatName() : "",
                         static_cast<int>(statuses), effect->name());
    });
    return;
  }
  effect->chained = {onEffectApplied, onEffectRemoved, onEffectStacked};
  effect->Initialize(this, FindConfig(effect->effectStatus()));
  const CombatEffect& incoming = *effect;
  for (const CombatEffectPtr& existing : m_ActiveEffects) {
    const CombatEffect& each = *existing;
    // Compares exact classes, so an effect derived from another kind does not merge with it.
    if (typeid(each) != typeid(incoming)) continue;
    if (existing->canStack()) {
      existing->Stack(effect);
      return;
    }
    // The first effect of the same class decides. If it cannot stack, the newcomer is added beside
    // it and both run on their own time.
    break;
  }
  // Applied before it joins the list, so listeners to this event do not yet find it among the
  // active effects or in the combined statuses.
  effect->Apply();
  m_ActiveEffects.push_back(std::move(effect));
}

void CombatEffectController::RemoveEffect(CombatEffectPtr effect) {
  if (!effect) return;
  // Remove needs the chained listeners to announce the end, so they are cleared only afterwards.
  // The effect is still in the list while they run.
  effect->Remove();
  effect->chained = {};
  std::erase(m_ActiveEffects, effect);
}

void CombatEffectController::ClearAllEffects(const std::function<bool(const CombatEffect&)>& predicate) {
  for (int i = static_cast<int>(m_ActiveEffects.size()) - 1; i >= 0; --i) {
    // Removing an effect can make listeners remove others. If the list shrinks from 4 to 1 while
    // index 3 is handled, indexes 2 and 1 are skipped and 0 is still visited.
    if (i >= static_cast<int>(m_ActiveEffects.size())) continue;
    const CombatEffectPtr effect = m_ActiveEffects[i];
    if (!predicate || predicate(*effect)) RemoveEffect(effect);
  }
}

void CombatEffectController::OnFrame() {
  const float deltaTime = Time::Delta();
  for (int i = static_cast<int>(m_ActiveEffects.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(m_ActiveEffects.size())) continue;
    // This copy keeps the effect alive through its own Update and removal, even if a listener
    // takes it off the list meanwhile.
    const CombatEffectPtr effect = m_ActiveEffects[i];
    effect->Update(deltaTime);
    if (effect->remainingDuration() <= 0.f) RemoveEffect(effect);
  }
  Test();
}

void CombatEffectController::Test() {
  if (!kBuildSettings.developerMode) return;
  if (Input::KeyPressed(Key::Digit5)) {
    ApplyEffect(std::make_shared<AirborneEffect>(1.f, true, Vec3(0, 30, 0), ForceMode::VelocityChange, Vec3(50, 0, 0),
                                                 ForceMode::VelocityChange, false, nullptr));
  }
  if (Input::KeyPressed(Key::Digit6)) ApplyEffect(std::make_shared<DisarmEffect>(3.f, false, nullptr, true));
  if (Input::KeyPressed(Key::Digit7)) ApplyEffect(std::make_shared<InvincibleEffect>(3.f, false, nullptr, true));
  if (Input::KeyPressed(Key::Digit8)) ApplyEffect(std::make_shared<SlowEffect>(3.f, 0.65f, 0.95f, false, nullptr));
  if (Input::KeyPressed(Key::Digit9)) ApplyEffect(std::make_shared<StunEffect>(3.f, false, nullptr, true));
}

}  // namespace qz
