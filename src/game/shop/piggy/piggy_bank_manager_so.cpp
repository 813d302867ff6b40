/*
 * Keeps the piggy bank's gems, level and the countdown of a full bank. Gems and level live in
 * shared variables, while the countdown's start and the one-time marks are stored in the
 * preferences. Kills fill the bank up to its level's capacity, and ActiveTime starts the countdown
 * once per fill. Nothing ticks here: the time left is worked out from the saved start whenever it
 * is asked for.
 */
#include "game/shop/piggy/piggy_bank_manager_so.h"

#include "engine/core/format.h"
#include "engine/render/texture/sprite.h"
#include "engine/storage/preferences.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/shop/iap/iap_product_so.h"

namespace qz {

ENGINE_DESCRIBE(PiggyBankLevelSO) {
  REQUIRED(m_Key);
  FIELD(PerKill).Note("Gems a kill adds.");
  FIELD(Avatar);
  FIELD(SmallAvatar);
  FIELD(IAPProductSO);
}

// A level's capacity is the premium currency in its product; without a product or such an entry it
// is 0.
int PiggyBankLevelSO::SavedGems() const {
  if (!IAPProductSO) return 0;
  const DiscountableValue* gems = IAPProductSO->currencyItems.Find(CurrencyType::Premium);
  return gems ? static_cast<int>(gems->value) : 0;
}

ENGINE_DESCRIBE(PiggyBankManagerSO) {
  REQUIRED(m_Key);
  FIELD(m_TimeEndReward).Note("Seconds.");
  FIELD(m_TrophyConditionDisplayed);
  FIELD(m_SliderFullColor);
  FIELD(m_SliderNotFullColor);
  FIELD(m_SliderTimeOutColor);
  FIELD(m_SpriteNotFull);
  REQUIRED(m_HighestTrophy);
  REQUIRED(m_CurrentGem);
  REQUIRED(m_CurrentLevel);
  FIELD(m_PiggyBankLevelSOs);
  ACTION(ResetNow);
  ACTION(ResetDeault);
}

bool PiggyBankManagerSO::IsDisplayed() const {
  return m_HighestTrophy->value() >= static_cast<float>(m_TrophyConditionDisplayed);
}

Ref<PiggyBankLevelSO> PiggyBankManagerSO::GetPiggyBankCurrent() const {
  const Ref<PiggyBankLevelSO>* level = m_PiggyBankLevelSOs.Find(m_CurrentLevel->value());
  return level ? *level : nullptr;
}

bool PiggyBankManagerSO::IsEnoughReward() const {
  const auto level = GetPiggyBankCurrent();
  // Full means at or above capacity: with 500 to fill, 499 is not enough and 500 is.
  return (level ? level->SavedGems() : 0) <= m_CurrentGem->value();
}

bool PiggyBankManagerSO::IsMaxLevel() const { return m_CurrentLevel->value() >= LevelCount(); }

Ref<PiggyBankLevelSO> PiggyBankManagerSO::GetPiggyBankNextLevel() const {
  // At the top the last level is returned again, so the lookup does not run past the end.
  const int next = IsMaxLevel() ? LevelCount() : m_CurrentLevel->value() + 1;
  const Ref<PiggyBankLevelSO>* level = m_PiggyBankLevelSOs.Find(next);
  return level ? *level : nullptr;
}

Ref<PiggyBankLevelSO> PiggyBankManagerSO::GetPiggyBankLevelSO(int level) const {
  const Ref<PiggyBankLevelSO>* found = m_PiggyBankLevelSOs.Find(level - 1);
  return found ? *found : nullptr;
}

int PiggyBankManagerSO::GetLevelPiggyBank(Ref<PiggyBankLevelSO> level) const {
  for (const auto& [number, each] : m_PiggyBankLevelSOs) {
    if (each == level) return number;
  }
  // Levels are matched by identity, and -1 means that the level is not in the table.
  return -1;
}

void PiggyBankManagerSO::PerKill(int killCount) {
  const auto level = GetPiggyBankCurrent();
  if (!level || killCount <= 0) return;
  const int capacity = level->SavedGems();
  // Gems beyond the capacity are lost: 480 plus 5 kills at 6 gems makes 510, which is held at 500.
  m_CurrentGem->SetValue(std::min(capacity, m_CurrentGem->value() + killCount * level->PerKill));
}

void PiggyBankManagerSO::UpgradeLevel() {
  if (!IsMaxLevel()) m_CurrentLevel->SetValue(m_CurrentLevel->value() + 1);
  // Cleared at the top level too, where the level itself no longer rises.
  DeleteKeyShowOpenPiggy();
}

void PiggyBankManagerSO::ResetDeault() {
  m_CurrentGem->SetValue(0);
  // Removing the mark lets ActiveTime start a countdown for the next fill. The old start time
  // stays stored, but IsTimeOutReward ignores it without the mark. The level is kept.
  DeleteKeyTime();
  DeleteKeyShowOpenPiggy();
}

bool PiggyBankManagerSO::IsHasTimeFilled() const { return Preferences::HasKey(Key("KeyTimeFullFilled-")); }
bool PiggyBankManagerSO::IsShowTheFirstTime() const { return Preferences::HasKey(Key("KeyShowTheFirstTime-")); }
bool PiggyBankManagerSO::IsOpenFullPiggy() const { return Preferences::HasKey(Key("KeyOpenFullPiggy-")); }
void PiggyBankManagerSO::ActiveShowTheFirstTime() { Preferences::SetInt(Key("KeyShowTheFirstTime-"), 1); }
void PiggyBankManagerSO::ActiveShowOpenPiggy() { Preferences::SetInt(Key("KeyOpenFullPiggy-"), 1); }
void PiggyBankManagerSO::DeleteKeyShowOpenPiggy() { Preferences::DeleteKey(Key("KeyOpenFullPiggy-")); }
void PiggyBankManagerSO::DeleteKeyTime() { Preferences::DeleteKey(Key("KeyTimeFullFilled-")); }

void PiggyBankManagerSO::ActiveTime() {
  // Makes repeated calls harmless: without it each one would start the countdown afresh.
  if (IsHasTimeFilled()) return;
  Preferences::SetInt(Key("KeyTimeFullFilled-"), 1);
  ResetTimeStart();
}

std::string PiggyBankManagerSO::m_LastRewardTime() const { return Preferences::GetString(Key("Time-"), "0"); }
void PiggyBankManagerSO::SetLastRewardTimeText(const std::string& text) { Preferences::SetString(Key("Time-"), text); }

// A damaged store may hold any text there; it counts as the beginning of time instead of failing every frame.
DateTime PiggyBankManagerSO::LastRewardTime() const { return ParseTicks(m_LastRewardTime()).value_or(DateTime::Min()); }

// With a limit of 3600 seconds and a start 600 seconds ago, 3000 remain; past the limit the result
// is negative. It follows the current clock, so setting that back lengthens the wait.
double PiggyBankManagerSO::RemainingSeconds() const {
  return m_TimeEndReward - (DateTime::Now() - LastRewardTime()).TotalSeconds();
}

// Only a fill whose countdown has started can run out: a bank filled a moment ago, whose time is absent or left over
// from the last fill, is full and counting, not timed out.
bool PiggyBankManagerSO::IsTimeOutReward() const { return IsHasTimeFilled() && RemainingSeconds() < 0; }

// The first number sizes the digits and the second the unit letters. 125 seconds show 02M 05S, and
// 3725 show 01H 02M.
std::string PiggyBankManagerSO::GetRemainingTimeHandle(int v, int l) const {
  const double remaining = RemainingSeconds();
  // The 0 is not printed; it fills position 1 so that the letters' size stays at position 2, as in
  // the other formats.
  if (remaining <= 0) return FormatText("<size={0}>00<size={2}>M <size={0}>00<size={2}>S", v, 0, l);
  const auto seconds = static_cast<int64_t>(remaining);
  if (seconds / 60 >= 60) {
    return FormatText("<size={0}>{1:00}<size={2}>H <size={0}>{3:00}<size={2}>M", v, (seconds / 3600) % 24, l,
                      (seconds / 60) % 60);
  }
  return FormatText("<size={0}>{1:00}<size={2}>M <size={0}>{3:00}<size={2}>S", v, (seconds / 60) % 60, l, seconds % 60);
}

std::string PiggyBankManagerSO::GetRemainingTimeout(int v, int l) const {
  return FormatText("<size={0}>00<size={2}>h <size={0}>0<size={2}>m", v, 0, l);
}

void PiggyBankManagerSO::ResetTimeStart() { SetLastRewardTimeText(std::to_string(DateTime::Now().ticks())); }

// Puts the start one full limit into the past, so the time left is zero now and negative a moment
// later. IsTimeOutReward still needs the fill mark to report it.
void PiggyBankManagerSO::ResetNow() {
  SetLastRewardTimeText(std::to_string(DateTime::Now().AddSeconds(-m_TimeEndReward).ticks()));
}

}  // namespace qz
