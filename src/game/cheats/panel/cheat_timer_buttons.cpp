/*
 * Shortens or resets the game's timed offers, and bumps the win streak and piggy bank. The two
 * text field components parse each change as seconds and, when it is valid, set the cooldown
 * before calling GetReward, so that the call works with the new interval. The button components
 * pass the press on to a manager's ResetNow or change a stored variable.
 */
#include "game/cheats/panel/cheat_timer_buttons.h"

#include <charconv>

#include "engine/text/text_field.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/win_streak/win_streak_manager_so.h"
#include "game/shop/offers/hooks/hot_offers.h"
#include "game/shop/piggy/piggy_bank_manager_so.h"

namespace qz {

std::optional<int> ParseCheatSeconds(std::string_view text) {
  int seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text has to be the number: "90" gives 90, while "90s" stops at the s and gives none,
  // as do a leading space, a plus sign and a value too large for an int. A minus sign is accepted,
  // so "-5" gives -5.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seconds;
}

ENGINE_DESCRIBE(CheatLeagueEndDivisionNow) {
  REQUIRED(_button);
  REQUIRED(_timeLeftUntilEndDivision);
  ACTION(EndNow);
}

void CheatLeagueEndDivisionNow::OnCreate() { _button->onClick.Add(this, &CheatLeagueEndDivisionNow::EndNow); }

// The division's period then ends a second after its last start, which has long passed.
void CheatLeagueEndDivisionNow::EndNow() { _timeLeftUntilEndDivision->SetCoolDownInterval(1); }

ENGINE_DESCRIBE(CheatResetTimeFreeBox) {
  FIELD(m_InputField);
  REQUIRED(m_timeBasedRewardSO);
  ACTION(OnTextChanged);
}

void CheatResetTimeFreeBox::OnCreate() {
  // A field set in the authored data wins; the object's own is only the fallback, and with neither
  // the component stays idle.
  if (!m_InputField) m_InputField = object()->Get<TextField>();
  if (m_InputField) m_InputField->onChanged.Add(this, &CheatResetTimeFreeBox::OnTextChanged);
}

void CheatResetTimeFreeBox::OnTextChanged(const std::string& text) {
  const std::optional<int> seconds = ParseCheatSeconds(text);
  // Text that does not parse, such as a field just cleared, leaves the timer as it was. Each valid
  // change applies at once, so a field going through 1, 12 and 120 ends at 120.
  if (!seconds) return;
  m_timeBasedRewardSO->SetCoolDownInterval(*seconds);
  m_timeBasedRewardSO->GetReward();
}

ENGINE_DESCRIBE(CheatResetTimeStarterPack) {
  FIELD(m_InputField);
  REQUIRED(m_PPrefWin);
  REQUIRED(m_PPrefMatch);
  REQUIRED(m_timeBasedRewardSO);
  REQUIRED(m_timeAprear);
  REQUIRED(m_PPrefStarterPackBuy);
  ACTION(OnTextChanged);
}

void CheatResetTimeStarterPack::OnCreate() {
  if (!m_InputField) m_InputField = object()->Get<TextField>();
  if (m_InputField) m_InputField->onChanged.Add(this, &CheatResetTimeStarterPack::OnTextChanged);
}

void CheatResetTimeStarterPack::OnTextChanged(const std::string& text) {
  // Enough of both for the offer to be due, whatever else the text holds.
  m_PPrefWin->SetValue(10);
  m_PPrefMatch->SetValue(15);
  const std::optional<int> seconds = ParseCheatSeconds(text);
  // Past this point the text is valid. An invalid one has still raised the win and match counts
  // above, but leaves both timers and the purchase flag alone.
  if (!seconds) return;
  m_timeBasedRewardSO->SetCoolDownInterval(*seconds);
  // Both timers get the same length: one for how long the offer lasts, one for when it appears
  // again.
  m_timeAprear->SetCoolDownInterval(*seconds);
  m_PPrefStarterPackBuy->SetValue(false);
  m_timeBasedRewardSO->GetReward();
}

ENGINE_DESCRIBE(CheatResetHotOffers) {
  REQUIRED(Button);
  REQUIRED(m_HotOffersManagerSO);
  ACTION(ResetNow);
}

void CheatResetHotOffers::OnCreate() { Button->onClick.Add(this, &CheatResetHotOffers::ResetNow); }
void CheatResetHotOffers::ResetNow() { m_HotOffersManagerSO->ResetNow(); }

ENGINE_DESCRIBE(CheatResetLinkRewards) {
  REQUIRED(Button);
  REQUIRED(m_LinkRewardManagerSO);
  ACTION(ResetNow);
}

void CheatResetLinkRewards::OnCreate() { Button->onClick.Add(this, &CheatResetLinkRewards::ResetNow); }
void CheatResetLinkRewards::ResetNow() { m_LinkRewardManagerSO->ResetNow(); }

ENGINE_DESCRIBE(CheatWinStreakButton) {
  REQUIRED(Button);
  REQUIRED(Button_2);
  REQUIRED(m_WinStreakManagerSO);
  REQUIRED(WinStreak);
  ACTION(ResetNow);
  ACTION(AddWin);
}

void CheatWinStreakButton::OnCreate() {
  Button->onClick.Add(this, &CheatWinStreakButton::ResetNow);
  // The second button only adds to the streak's count and does not touch its period.
  Button_2->onClick.Add(this, &CheatWinStreakButton::AddWin);
}

void CheatWinStreakButton::ResetNow() { m_WinStreakManagerSO->ResetNow(); }
void CheatWinStreakButton::AddWin() { WinStreak->SetValue(WinStreak->value() + 1); }

ENGINE_DESCRIBE(CheatPiggyBank) {
  REQUIRED(m_Button);
  REQUIRED(m_PiggyBankManagerSO);
  ACTION(AddGems);
}

void CheatPiggyBank::OnCreate() { m_Button->onClick.Add(this, &CheatPiggyBank::AddGems); }

void CheatPiggyBank::AddGems() {
  const Ref<PPrefIntVariable> gems = m_PiggyBankManagerSO->CurrentGem();
  if (!gems) return;
  gems->SetValue(gems->value() + 50);
  // The gems are added first and trimmed afterwards. If the level saves 500 and the bank holds
  // 480, the count goes to 530 and, once the manager reports enough, back to 500. With no current
  // level the raised count stands.
  if (!m_PiggyBankManagerSO->IsEnoughReward()) return;
  if (const Ref<PiggyBankLevelSO> level = m_PiggyBankManagerSO->GetPiggyBankCurrent())
    gems->SetValue(level->SavedGems());
}

}  // namespace qz
