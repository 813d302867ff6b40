/*
 * Keeps a streak cell's claim state in Preferences under names built from m_Key, and turns the
 * cell's pack into the reward group that a claim pays. The manager copies a template, sets its
 * script and pack, then calls UpdateRewardGroupInfo. Because the state lives in Preferences and
 * not in the object, a claim made through a copy outlives that copy.
 */
#include "game/progression/win_streak/win_streak_cell_so.h"

#include "engine/render/texture/sprite.h"
#include "engine/storage/preferences.h"
#include "game/items/item_so.h"

namespace qz {

ENGINE_DESCRIBE(WinStreakCellSO) {
  FIELD(IsPremium);
  FIELD(m_ScriptWinStreak);
}

void WinStreakCellSO::Claimable() { Preferences::SetInt(m_KeyClaimable(), 1); }
void WinStreakCellSO::Claim() { Preferences::SetInt(m_KeyClaimed(), 1); }
void WinStreakCellSO::SetGachaIndex(int index) { Preferences::SetInt(m_KeyGachaIndex(), index); }
void WinStreakCellSO::SetSkillName(const std::string& name) { Preferences::SetString(m_KeySkillName(), name); }
// The presence of the key is the answer, not its number, so writing 0 would still read as claimed;
// ResetClaim has to delete it.
bool WinStreakCellSO::IsClaimed() const { return Preferences::HasKey(m_KeyClaimed()); }
bool WinStreakCellSO::IsClaimable() const { return Preferences::HasKey(m_KeyClaimable()); }
int WinStreakCellSO::GachaIndex() const { return Preferences::GetInt(m_KeyGachaIndex(), 0); }
std::string WinStreakCellSO::SkillName() const { return Preferences::GetString(m_KeySkillName(), ""); }

void WinStreakCellSO::ResetClaim() {
  // The drawn amount is stored under the manager's reward key and is not touched here; ResetData
  // deletes that one itself.
  for (const std::string& key : {m_KeyClaimed(), m_KeyClaimable(), m_KeyGachaIndex(), m_KeySkillName()}) {
    Preferences::DeleteKey(key);
  }
}

void WinStreakCellSO::UpdateRewardGroupInfo() {
  m_RewardGroupInfo.currencyItems.clear();
  m_RewardGroupInfo.generalItems.clear();
  switch (m_ScriptWinStreak) {
    case ScriptWinStreak::Coin:
      // Both fields get the same amount, so a pack of 50 gives {50, 50}.
      m_RewardGroupInfo.currencyItems[CurrencyType::Standard] = {CurrencyPack.Value, CurrencyPack.Value};
      break;
    case ScriptWinStreak::Gem:
      m_RewardGroupInfo.currencyItems[CurrencyType::Premium] = {CurrencyPack.Value, CurrencyPack.Value};
      break;
    case ScriptWinStreak::BoxClassic:
    case ScriptWinStreak::BoxGreat:
    case ScriptWinStreak::BoxUltra:
    case ScriptWinStreak::SkillCard:
      if (ItemPack.ItemSO) {
        const auto count = static_cast<float>(ItemPack.Value);
        m_RewardGroupInfo.generalItems[ItemPack.ItemSO] = {count, count};
      }
      break;
    case ScriptWinStreak::BoxFortune:
    case ScriptWinStreak::BoxValor:
    case ScriptWinStreak::BoxPrime:
      break;
  }
}

Ref<WinStreakCellSO> WinStreakCellSO::Copy() const {
  // The reward group is not copied and starts empty until UpdateRewardGroupInfo runs. The caller
  // has to destroy the copy, as the popup does with DestroyAsset.
  const Ref<WinStreakCellSO> copy = CreateAsset<WinStreakCellSO>();
  copy->icon = icon;
  copy->m_Key = m_Key;
  copy->CurrencySO_Stand = CurrencySO_Stand;
  copy->CurrencySO_Premium = CurrencySO_Premium;
  copy->PackType = PackType;
  copy->TimeWaitingForReward = TimeWaitingForReward;
  copy->ReducedValue = ReducedValue;
  copy->CurrencyPack = CurrencyPack;
  copy->ItemPack = ItemPack;
  copy->IsPremium = IsPremium;
  copy->m_ScriptWinStreak = m_ScriptWinStreak;
  return copy;
}

}  // namespace qz
