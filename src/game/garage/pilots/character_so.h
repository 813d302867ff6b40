#pragma once

#include "engine/core/ordered_map.h"
#include "game/garage/pilot_types.h"
#include "game/items/item_module.h"
#include "game/items/item_so.h"
#include "game/items/item_variables.h"
#include "game/match/mode.h"

namespace engine {
class Sprite;
}

namespace qz {

class ModeVariable;

/// A pilot: a figure who drives the robots, with a face of blend shapes and a control panel before it.
class CharacterSO : public ItemSO {
 public:
  std::string m_Key;
  bool IsFakeLock = false;  ///< A teaser: shown locked, never an opponent's pilot.
  std::map<CharacterEmotions, Ref<Sprite>> EmojiSpites;

 private:
  ENGINE_TYPE(CharacterSO, ItemSO);
};

/// What the pilot screen tells of a pilot.
class CharacterModule : public ItemModule {
 public:
  virtual const std::string& Gender() const { return gender; }
  virtual void SetGender(std::string value) { gender = std::move(value); }
  virtual int Age() const { return age; }
  virtual void SetAge(int value) { age = value; }
  virtual const std::string& Height() const { return height; }
  virtual void SetHeight(std::string value) { height = std::move(value); }

  std::string gender;
  int age = 0;
  std::string height;  ///< A number, without its unit.

 private:
  ENGINE_TYPE(CharacterModule, ItemModule);
};

/// The chosen pilot, kept as the item's guid.
class PPrefCharacterSOVariable : public PPrefItemSOVariable {
  ENGINE_TYPE(PPrefCharacterSOVariable, PPrefItemSOVariable);
};

/// The roster in display order, the chosen pilot, and the pilots of the coming match's opponent seats.
class CharacterManagerSO : public ItemListSO {
 public:
  /// 0 without a mode or a count table.
  int GetOppoentCount() const;
  /// None when there are no spares.
  Ref<CharacterSO> GetRandomOpponentTemps() const;

  Ref<ModeVariable> CurrentMode() const { return m_CurrentMode; }
  Ref<PPrefCharacterSOVariable> PlayerCharacterSO() const { return m_PlayerCharacterSO; }
  const std::vector<Ref<PPrefCharacterSOVariable>>& OpponentCharacterSOs() const { return m_OpponentCharacterSOs; }
  Ref<CharacterSO> BossCharacterSO() const { return m_BossCharacterSO; }

 private:
  ENGINE_TYPE(CharacterManagerSO, ItemListSO);

  std::map<Mode, int> m_OppoentCounts;
  Ref<ModeVariable> m_CurrentMode;
  Ref<PPrefCharacterSOVariable> m_PlayerCharacterSO;
  Ref<CharacterSO> m_BossCharacterSO;
  std::vector<Ref<CharacterSO>> m_TempOpponentSO;
  std::vector<Ref<PPrefCharacterSOVariable>> m_OpponentCharacterSOs;
};

/// Which animator trigger plays each state, and which blend shape of the face is each emotion.
class CharacterAnimationKeySO : public Asset {
 public:
  const std::map<CharacterState, std::string>& CharacterAnimationKey() const { return m_CharacterAnimationKey; }
  /// In the order expressions fade out.
  const OrderedMap<CharacterEmotions, int>& EmotionsBlendShapesIndex() const { return m_EmotionsBlendShapesIndex; }

 private:
  ENGINE_TYPE(CharacterAnimationKeySO, Asset);

  std::map<CharacterState, std::string> m_CharacterAnimationKey;
  OrderedMap<CharacterEmotions, int> m_EmotionsBlendShapesIndex;
};

/// Timings of the faces.
class CharacterEmotionConfigs : public Asset {
 public:
  float CoolDownNextEmotion = 2.f;  ///< Seconds.
  float EmotionDuration = 0.25f;    ///< Seconds to fade an expression in, or each out.
  std::vector<CharacterEmotions> DamagedRobotEmotions;
  std::vector<CharacterEmotions> AttackerRobotEmotions;
  float DamageTrackerTime = 2.f;  ///< Seconds.
  float DamagePercentage = 30.f;  ///< Of the maximum health.

 private:
  ENGINE_TYPE(CharacterEmotionConfigs, Asset);
};

}  // namespace qz
