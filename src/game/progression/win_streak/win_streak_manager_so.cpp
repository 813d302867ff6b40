/*
 * Holds the rules and saved state of a win streak period: its start time, the script that decides
 * what kind of reward a cell gives, and the drawn amounts. ResetData clears the cells and streaks,
 * restarts the clock and lets AddQueue pick a script. GetQueue then copies the templates and fills
 * them through ApplyReducedAndRewards, which draws coins and gems once and reads the saved amount
 * afterwards. HighestAchivedWinStreak follows the current streak upwards, so a lost streak does
 * not take back milestones already reached.
 */
#include "game/progression/win_streak/win_streak_manager_so.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/render/texture/sprite.h"
#include "engine/storage/preferences.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "game/progression/win_streak/win_streak_cell_so.h"

namespace qz {

ENGINE_DESCRIBE(HighestAchivedWinStreak) { REQUIRED(toBeTrackedVariable); }

void HighestAchivedWinStreak::OnEnable() {
  Base::OnEnable();
  // Raised before subscribing, to catch up with a value that changed while this asset was not
  // enabled.
  Raise(toBeTrackedVariable->value());
  toBeTrackedVariable->onValueChanged.Add(this, &HighestAchivedWinStreak::Follow);
}

void HighestAchivedWinStreak::OnDisable() {
  toBeTrackedVariable->onValueChanged.Remove(this, &HighestAchivedWinStreak::Follow);
  Base::OnDisable();
}

void HighestAchivedWinStreak::Raise(int tracked) {
  // With 4 saved, a tracked 5 is stored, and a later 0 leaves 5 in place.
  if (tracked > value()) SetValue(tracked);
}

ENGINE_DESCRIBE(WinStreakManagerSO) {
  REQUIRED(m_Key);
  FIELD(m_TimeResetReward).Note("Seconds of a period.");
  FIELD(m_TrophyDisplayed);
  FIELD(m_ScriptStreaks);
  FIELD(m_Avatars);
  FIELD(m_WinStreakStandArena);
  FIELD(m_WinStreakPremiumArena);
  FIELD(m_SkillCardArena);
  REQUIRED(m_QZGachaPackManagerSO);
  REQUIRED(m_HighestAchivedWinStreakPPref);
  REQUIRED(m_WinStreakPPref);
  REQUIRED(m_CurrentHighestArenaVariable);
  FIELD(m_QZTrophyRoadSO);
  REQUIRED(m_HighestTrophy);
  REQUIRED(m_PprefTheFirstTime);
  FIELD(m_GachaCardRandomActiveSkill);
  REQUIRED(m_RequiredTrophiesToUnlockActiveSkill);
  FIELD(m_WinStreakCellSOs);
  FIELD(m_WinStreakCellSOPremiums);
  ACTION(ResetNow);
  ACTION(ResetData);
}

bool WinStreakManagerSO::ConditionDisplayedWinStreak() const {
  return m_HighestTrophy && m_HighestTrophy->value() >= static_cast<float>(m_TrophyDisplayed);
}

int WinStreakManagerSO::m_IdScript() const { return Preferences::GetInt(GetScriptIDKey(), 1); }
std::string WinStreakManagerSO::GetRewardKey(const WinStreakCellSO& cell) const { return "RewardValue-" + cell.m_Key; }
int WinStreakManagerSO::GetRewardValue(const std::string& key) const { return Preferences::GetInt(key, 1); }
int WinStreakManagerSO::GetReducedValue(const WinStreakCellSO& cell) const {
  return Preferences::GetInt(cell.GetReducedKey(), 1);
}

std::string WinStreakManagerSO::m_LastRewardTime() const { return Preferences::GetString("Time-" + m_Key, "0"); }

DateTime WinStreakManagerSO::LastRewardTime() const { return ParseTicks(m_LastRewardTime()).value_or(DateTime::Min()); }

void WinStreakManagerSO::SetLastRewardTime(DateTime time) {
  Preferences::SetString("Time-" + m_Key, std::to_string(time.ticks()));
}

// The comparison is strict. A missing or unreadable start counts as the beginning of time, so the
// period is over until ResetReward writes a start.
bool WinStreakManagerSO::IsResetReward() const {
  return (DateTime::Now() - LastRewardTime()).TotalSeconds() > m_TimeResetReward;
}

std::string WinStreakManagerSO::GetRemainingTimeHandle(int v, int l) const {
  const double left = std::max(0.0, m_TimeResetReward - (DateTime::Now() - LastRewardTime()).TotalSeconds());
  const auto seconds = static_cast<int64_t>(left);
  // Shown every frame by the popup and the widgets: the text changes once a second.
  const Culture* culture = &Culture::Current();
  // shownSeconds_ starts at -1 and seconds is never below 0, so the first call builds the text.
  // Font sizes and culture are part of the test because the text is built from them.
  if (seconds == shownSeconds_ && v == shownSizes_.first && l == shownSizes_.second && culture == shownCulture_) {
    return shownTime_;
  }
  shownSeconds_ = seconds;
  shownSizes_ = {v, l};
  shownCulture_ = culture;
  // 3725 seconds left gives 01H 02M 05S. Hours wrap at 24; a full period of the default 72000
  // seconds is 20 hours and stays below that.
  return shownTime_ = FormatText("<size={0}>{2:00}<size={1}>H <size={0}>{3:00}<size={1}>M <size={0}>{4:00}<size={1}>S",
                                 v, l, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

void WinStreakManagerSO::ResetReward() { SetLastRewardTime(DateTime::Now()); }
void WinStreakManagerSO::ResetNow() { SetLastRewardTime(DateTime::Now().AddSeconds(-m_TimeResetReward)); }

void WinStreakManagerSO::ResetData(bool drawScript) {
  for (const auto* row : {&m_WinStreakCellSOs, &m_WinStreakCellSOPremiums}) {
    for (const auto& cell : *row) {
      if (!cell) continue;
      // Without a saved amount the next GetQueue draws coins and gems afresh. Clearing the
      // templates is enough, because copies use the same keys.
      Preferences::DeleteKey(GetRewardKey(*cell));
      cell->ResetClaim();
    }
  }
  // A new start also changes the claim keys, which lets the cells be paid again.
  ResetReward();
  m_HighestAchivedWinStreakPPref->SetValue(0);
  m_WinStreakPPref->SetValue(0);
  if (drawScript) AddQueue();
}

void WinStreakManagerSO::AddQueue() {
  const float highest = m_HighestTrophy->value();
  const bool skillsOpen = highest >= static_cast<float>(m_RequiredTrophiesToUnlockActiveSkill->value());
  std::vector<int> candidates;
  for (const auto& [id, script] : m_ScriptStreaks) {
    if (!skillsOpen && script.Contains(ScriptWinStreak::SkillCard, true, true)) continue;
    candidates.push_back(id);
  }
  // The first period after active skills open has skill cards in both rows.
  if (skillsOpen && !Preferences::HasKey(GetTheFirstTimeActiveSkill())) {
    candidates.clear();
    for (const auto& [id, script] : m_ScriptStreaks) {
      if (script.Contains(ScriptWinStreak::SkillCard, true, false) &&
          script.Contains(ScriptWinStreak::SkillCard, false, true)) {
        candidates.push_back(id);
      }
    }
    Preferences::SetInt(GetTheFirstTimeActiveSkill(), 1);
  }
  if (candidates.empty()) return;
  Preferences::SetInt(GetScriptIDKey(),
                      candidates[static_cast<size_t>(Random().Range(0, static_cast<int>(candidates.size())))]);
}

int WinStreakManagerSO::ArenaIndex() const { return std::max(0, m_QZGachaPackManagerSO->currentArenaIndex()); }

const WinStreakRangeConfig* WinStreakManagerSO::ConfigOf(const std::vector<WinStreakRangeConfig>& list) const {
  if (list.empty()) return nullptr;
  // Arenas past the end use the last entry: with 5 entries, arena index 7 takes index 4.
  return &list[std::min(static_cast<size_t>(ArenaIndex()), list.size() - 1)];
}

std::vector<Ref<WinStreakCellSO>> WinStreakManagerSO::GetQueue(bool isPremium) {
  std::vector<Ref<WinStreakCellSO>> row;
  const ScriptStreak* script = m_ScriptStreaks.Find(m_IdScript());
  // A saved id that is not among the scripts falls back to the first one.
  if (!script && !m_ScriptStreaks.empty()) script = &m_ScriptStreaks.begin()->second;
  if (!script) return row;
  const auto& templates = isPremium ? m_WinStreakCellSOPremiums : m_WinStreakCellSOs;
  const auto& kinds = isPremium ? script->ScriptStreakPremiumSet : script->ScriptStreakStandSet;
  for (size_t k = 0; k < script->ScriptStreakStandSet.size() && k < templates.size() && k < kinds.size(); ++k) {
    if (!templates[k]) continue;
    const Ref<WinStreakCellSO> copy = templates[k]->Copy();
    // The position passed on starts at 1 and counts unset templates too, so a gap does not lower
    // the growth of later cells. UpdateRewardGroupInfo has to come after, as it reads the pack
    // filled here.
    ApplyReducedAndRewards(copy, kinds[k], static_cast<int>(k) + 1);
    copy->UpdateRewardGroupInfo();
    row.push_back(copy);
  }
  return row;
}

void WinStreakManagerSO::ApplyReducedAndRewards(Ref<WinStreakCellSO> cell, ScriptWinStreak script, int index) {
  const int arena = ArenaIndex();
  cell->SetScripWinStreak(script);
  if (const Ref<Sprite>* avatar = m_Avatars.Find(script)) cell->icon = *avatar;
  const auto range = [&](const std::vector<WinStreakRangeConfig>& list) -> const WinStreakRewardArenaBase* {
    const WinStreakRangeConfig* config = ConfigOf(list);
    if (!config) return nullptr;
    return cell->IsPremium ? &config->PremiumSetConfig : &config->StandSetConfig;
  };
  const std::string rewardKey = GetRewardKey(*cell);
  switch (script) {
    case ScriptWinStreak::BoxClassic:
    case ScriptWinStreak::BoxGreat:
    case ScriptWinStreak::BoxUltra: {
      // The arena is saved at the first fill, so the box keeps its arena on later loads until
      // LoadRewardFollowingArena or a reset deletes the key.
      if (!Preferences::HasKey(cell->m_KeyGachaIndex())) cell->SetGachaIndex(arena);
      // The subtraction ties the two enums together: box scripts and rarities have to keep the
      // same order, two apart.
      const auto rarity = static_cast<GachaPackRarity>(static_cast<int>(script) - 2);
      cell->PackType = PackReward::PackType::Item;
      cell->ItemPack.Value = 1;
      cell->ItemPack.ItemSO = m_QZGachaPackManagerSO->GetGachaPackByArenaIndex(rarity, cell->GachaIndex());
      break;
    }
    case ScriptWinStreak::Coin:
    case ScriptWinStreak::Gem: {
      const bool coins = script == ScriptWinStreak::Coin;
      // Drawn once and saved, because the rows are rebuilt often and a new draw would change the
      // amount shown.
      if (!Preferences::HasKey(rewardKey)) {
        const WinStreakRewardArenaBase* drawn = range(coins ? m_WinStreakStandArena : m_WinStreakPremiumArena);
        const int d = drawn ? drawn->Draw() : 1;
        float amount = 0;
        if (coins) {
          const auto highestArena = m_CurrentHighestArenaVariable->value();
          const int perWin = highestArena ? QZArenaCurrencyValues::WonNumOfCoins(*highestArena) : 0;
          // With index 2, a draw of 3 and 50 coins per win, 1.4 squared is 1.96, and times 150
          // that gives 294.
          amount = std::pow(1.4f, static_cast<float>(index)) * static_cast<float>(d * perWin);
        } else {
          // With index 3, a multiplier of 0.5 and a draw of 10, 1.728 times 5 is 8.64, saved as 9.
          amount =
              std::pow(1.2f, static_cast<float>(index)) * ((drawn ? drawn->Multiplier : 1.f) * static_cast<float>(d));
        }
        Preferences::SetInt(rewardKey, static_cast<int>(std::nearbyint(amount)));
      }
      cell->PackType = PackReward::PackType::Currency;
      cell->CurrencyPack.CurrencyType = coins ? CurrencyType::Standard : CurrencyType::Premium;
      cell->CurrencyPack.Value = static_cast<float>(GetRewardValue(rewardKey));
      break;
    }
    case ScriptWinStreak::SkillCard: {
      const WinStreakRewardArenaBase* drawn = range(m_SkillCardArena);
      const int d = drawn ? drawn->Draw() : 1;
      // Rounded up: a multiplier of 0.5, a draw of 3 and index 3 give 4.5 and so 5 cards.
      const int count = static_cast<int>(std::ceil((drawn ? drawn->Multiplier : 1.f) * static_cast<float>(d * index)));
      Preferences::SetInt(rewardKey, count);
      cell->PackType = PackReward::PackType::Item;
      cell->ItemPack.ItemSO = m_GachaCardRandomActiveSkill;
      cell->ItemPack.Value = count;
      if (m_GachaCardRandomActiveSkill && m_GachaCardRandomActiveSkill->GetThumbnailImage()) {
        cell->icon = m_GachaCardRandomActiveSkill->GetThumbnailImage();
      }
      break;
    }
    case ScriptWinStreak::BoxFortune:
    case ScriptWinStreak::BoxValor:
    case ScriptWinStreak::BoxPrime:
      break;
  }
}

void WinStreakManagerSO::LoadRewardFollowingArena(const std::vector<Ref<WinStreakCellSO>>& cells) {
  std::vector<int> positions(2, 0);
  for (const auto& cell : cells) {
    if (!cell) continue;
    // Counted before the skip, so a third cell is redrawn as position 3 even when the first two
    // are already reached. The two rows are counted apart.
    const int position = ++positions[cell->IsPremium ? 1 : 0];
    if (cell->IsClaimable() || cell->IsClaimed()) continue;
    // Coins, gems and box arenas are settled anew only when these keys are absent; left in place,
    // they would bring back the old arena's reward.
    Preferences::DeleteKey(GetRewardKey(*cell));
    Preferences::DeleteKey(cell->m_KeyGachaIndex());
    ApplyReducedAndRewards(cell, cell->scriptWinStreak(), position);
    cell->UpdateRewardGroupInfo();
  }
}

}  // namespace qz
