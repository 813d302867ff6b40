/*
 * Lists the fields of the pilot assets that the engine is to know of, and answers two questions
 * for the roster: how many opponents the current mode has, and which spare pilot to take at
 * random.
 */
#include "game/garage/pilots/character_so.h"

#include "engine/core/math/random.h"
#include "engine/render/texture/sprite.h"
#include "game/home/mode_variable.h"

namespace qz {

ENGINE_DESCRIBE(CharacterSO) {
  FIELD(m_Key);
  FIELD(IsFakeLock);
  FIELD(EmojiSpites);
}
ENGINE_DESCRIBE(CharacterModule) {
  FIELD(gender);
  FIELD(age);
  FIELD(height);
}
ENGINE_DESCRIBE(PPrefCharacterSOVariable) {}
ENGINE_DESCRIBE(CharacterManagerSO) {
  FIELD(m_OppoentCounts);
  FIELD(m_CurrentMode);
  FIELD(m_PlayerCharacterSO);
  FIELD(m_BossCharacterSO);
  FIELD(m_TempOpponentSO);
  FIELD(m_OpponentCharacterSOs);
}
ENGINE_DESCRIBE(CharacterAnimationKeySO) {
  FIELD(m_CharacterAnimationKey);
  FIELD(m_EmotionsBlendShapesIndex);
}
ENGINE_DESCRIBE(CharacterEmotionConfigs) {
  FIELD(CoolDownNextEmotion);
  FIELD(EmotionDuration);
  FIELD(DamagedRobotEmotions);
  FIELD(AttackerRobotEmotions);
  FIELD(DamageTrackerTime);
  FIELD(DamagePercentage);
}

int CharacterManagerSO::GetOppoentCount() const {
  if (!m_CurrentMode || m_OppoentCounts.empty()) return 0;
  const auto it = m_OppoentCounts.find(m_CurrentMode->value());
  // A mode missing from the table counts as no opponents.
  return it == m_OppoentCounts.end() ? 0 : it->second;
}

Ref<CharacterSO> CharacterManagerSO::GetRandomOpponentTemps() const {
  if (m_TempOpponentSO.empty()) return nullptr;
  // Range must leave out its upper end: with three spares the draw is 0, 1 or 2.
  return m_TempOpponentSO[Random().Range(0, static_cast<int>(m_TempOpponentSO.size()))];
}

}  // namespace qz
