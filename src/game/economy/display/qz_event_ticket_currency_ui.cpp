/*
 * Extends the currency counter with a cap and a countdown, and switches a counter on and off by
 * menu events. The text still follows the base class's updates, while the countdown is polled by a
 * routine that runs from OnEnable to OnDisable.
 */
#include "game/economy/display/qz_event_ticket_currency_ui.h"

#include "engine/core/format.h"
#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/home/home_events.h"

namespace qz {

ENGINE_DESCRIBE(QZEventTicketCurrencyUI) {
  FIELD(_timeFormatHours);
  FIELD(_timeFormatLessThan1Hour);
  FIELD(_timeFormatLessThan1Min);
  REQUIRED(_timerTextGO);
  REQUIRED(_timeParamManager);
  FIELD(_timeParamName);
  REQUIRED(_timeBasedRewardSO);
  FIELD(_updateTimeStep);
  REQUIRED(_eventTicketCountProgressVariable);
}

void QZEventTicketCurrencyUI::UpdateText(float amount) {
  const float max = _eventTicketCountProgressVariable->rangeProgress()->maxValue();
  // A whole cap goes through an integer and prints without decimals: 20 gives "20", and 2.5 gives
  // "2.5".
  const std::string cap = max == std::floor(max) ? std::to_string(static_cast<long long>(max)) : fmt::format("{}", max);
  currencyText->SetText(ToRoundedText(ExtensionMethods::RoundToInt(amount)) + "/" + cap);
}

// Picks the format by the total time and fills it with the parts: 45 s gives 45; 3599 s gives 59
// and 59; 93784 s, which is 1 day, 2 h, 3 min and 4 s, gives 26 and 3. A span that has run out
// counts as 0 s.
std::string QZEventTicketCurrencyUI::GetRemainTime() const {
  if (_timeBasedRewardSO->canGetReward()) return "";
  const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0, _timeBasedRewardSO->RemainingSpan().TotalSeconds()));
  if (left.TotalMinutes() < 1) return FormatText(_timeFormatLessThan1Min, left.Seconds());
  if (left.TotalHours() < 1) return FormatText(_timeFormatLessThan1Hour, left.Minutes(), left.Seconds());
  return FormatText(_timeFormatHours, left.Days() * 24 + left.Hours(), left.Minutes());
}

void QZEventTicketCurrencyUI::OnEnable() {
  CurrencyUI::OnEnable();
  // Keeps a second polling loop from starting beside one that still runs.
  if (!_updateRun.IsRunning()) _updateRun = Start(CR_Update());
}

void QZEventTicketCurrencyUI::OnDisable() {
  CurrencyUI::OnDisable();
  _updateRun.Stop();
  _updateRun = {};
}

// Checks before it waits, so the timer is right as soon as the counter is enabled. A full balance
// hides the timer just as a due ticket does. SetActive is called only when the state differs.
Routine QZEventTicketCurrencyUI::CR_Update() {
  while (true) {
    const auto& progress = _eventTicketCountProgressVariable->rangeProgress();
    const bool fullOrDue = _timeBasedRewardSO->canGetReward() || progress->value() >= progress->maxValue();
    if (fullOrDue) {
      if (_timerTextGO->IsActiveSelf()) _timerTextGO->SetActive(false);
    } else {
      if (!_timerTextGO->IsActiveSelf()) _timerTextGO->SetActive(true);
      _timeParamManager->SetValue(_timeParamName, GetRemainTime());
    }
    co_await Seconds(_updateTimeStep);
  }
}

ENGINE_DESCRIBE(EventTicketActivator) {
  REQUIRED(eventTicketUI);
  REQUIRED(m_RequiredNumOfMedalsToUnlockVariable);
  REQUIRED(m_HighestAchievedMedalsVariable);
}

// The handlers stay registered from creation to destruction, and OnDestroy has to remove both.
void EventTicketActivator::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickOnAnyButton, this,
                                   &EventTicketActivator::OnClickOnAnyButton);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonShop, this,
                                   &EventTicketActivator::OnClickButtonShop);
}

void EventTicketActivator::OnDestroy() {
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickOnAnyButton, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonShop, this);
}

// If one tap raises both events, the shop's must come second for the counter to stay visible.
void EventTicketActivator::OnClickOnAnyButton() { eventTicketUI->SetActive(false); }

void EventTicketActivator::OnClickButtonShop() {
  // Reaching the required number exactly is enough. Below it the counter is left as it was.
  if (m_HighestAchievedMedalsVariable->value() >= m_RequiredNumOfMedalsToUnlockVariable->value()) {
    eventTicketUI->SetActive(true);
  }
}

}  // namespace qz
