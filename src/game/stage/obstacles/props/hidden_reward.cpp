/*
 * Draws a reward type by weighted chance and places a copy of its template. AutoUpdateEnum runs at
 * creation, fills in missing types and scales the chances to 100, which the draw relies on. Coins
 * won by a part are handed to that attacker; other drops get their physics switched on instead.
 */
#include "game/stage/obstacles/props/hidden_reward.h"

#include "engine/core/math/random.h"
#include "engine/scene/instantiate.h"
#include "game/boosters/coin_reward_pvp.h"
#include "game/boosters/physics_handler.h"
#include "game/robot/body/qz_part.h"

namespace qz {

ENGINE_DESCRIBE(HiddenReward) {
  FIELD(m_IsActiveGif);
  FIELD(m_CoinFrom);
  FIELD(m_CoinTo);
  FIELD(m_RewardChances);
  FIELD(m_RewardPrefabs);
}

void HiddenReward::AutoUpdateEnum() {
  for (const HiddenRewardType type : EnumValues<HiddenRewardType>()) {
    if (!m_RewardChances.ContainsKey(type)) m_RewardChances.Add(type, 0.f);
    if (!m_RewardPrefabs.ContainsKey(type)) m_RewardPrefabs.Add(type, nullptr);
  }
  // Empty keeps its chance but has no template, so drawing it ends SpawnRandomReward early and
  // nothing drops.
  m_RewardPrefabs.Remove(HiddenRewardType::Empty);
  NormalizeChances();
}

void HiddenReward::NormalizeChances() {
  if (m_RewardChances.Count() == 0) {
    m_RewardChances.Add(HiddenRewardType::Health, 100.f);
    return;
  }
  float sum = 0.f;
  for (const auto& [type, chance] : m_RewardChances) sum += chance;
  const float even = 100.f / static_cast<float>(m_RewardChances.Count());
  for (const HiddenRewardType type : m_RewardChances.Keys()) {
    // Chances of 1, 1 and 2 become 25, 25 and 50.
    m_RewardChances.Set(type, sum != 0.f ? m_RewardChances[type] / sum * 100.f : even);
  }
}

HiddenRewardType HiddenReward::GetRandomRewardType() const {
  const float draw = Random().Range(0.f, 100.f);
  float running = 0.f;
  for (const auto& [type, chance] : m_RewardChances) {
    running += chance;
    // With 25, 25 and 50, a draw of 40 passes the first type and stops at the second, where the
    // running sum is 50.
    if (draw <= running) return type;
  }
  return HiddenRewardType::Empty;
}

void HiddenReward::Spawn(Vec3 position, IAttackable* attacker) {
  if (m_IsActiveGif) SpawnRandomReward(position, attacker);
}

void HiddenReward::SpawnRandomReward(Vec3 position, IAttackable* attacker) {
  const HiddenRewardType type = GetRandomRewardType();
  const auto prefab = m_RewardPrefabs.TryGetValue(type);
  if (!prefab || !*prefab) return;
  const Ref<SceneObject> reward = Instantiate(*prefab, position, kNoRotation);
  if (auto* part = dynamic_cast<QZPart*>(attacker); type == HiddenRewardType::Coin && part) {
    if (!part->RobotChassis()) return;
    // The 1 is added so that m_CoinTo itself can be drawn.
    const int amount = Random().Range(m_CoinFrom, m_CoinTo + 1);
    if (const Ref<CoinRewardPVP> prize = reward->Get<CoinRewardPVP>()) prize->Spawn(attacker, amount);
    return;
  }
  if (const Ref<IPhysicsHandler> physics = reward->Get<IPhysicsHandler>()) physics->EnablePhysics();
}

void HiddenReward::SpawnReward(Vec3 position, HiddenRewardType type) {
  if (const auto prefab = m_RewardPrefabs.TryGetValue(type); prefab && *prefab) {
    Instantiate(*prefab, position, kNoRotation);
  }
}

}  // namespace qz
