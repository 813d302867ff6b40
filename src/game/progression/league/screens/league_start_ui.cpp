/*
 * Runs the popups around a new league week: one starts it, one shows the ladder of divisions, and
 * the rules popup returns to the one before it. Starting stamps the league's start time and resets
 * the play records of the ranks. The ladder fills its cards once, when created, and a tap closes
 * it only after its hint text has become visible. League data is fetched from the manager at each
 * use, and the views do without it when there is none.
 */
#include "game/progression/league/screens/league_start_ui.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/helpers/qz_extension_methods.h"
#include "game/framework/motion/vorovi.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_manager.h"
#include "game/progression/league/screens/division_ui.h"
#include "game/progression/league/screens/league_reward_ui.h"

namespace qz {

ENGINE_DESCRIBE(LeagueStartUI) {
  REQUIRED(m_LetsGoButton);
  REQUIRED(m_TimeLeftText);
  FIELD(m_RewardUI);
}

ENGINE_DESCRIBE(LeagueInfoUI) {
  REQUIRED(m_TapToContinueButton);
  REQUIRED(m_TapToContinueText);
  FIELD(m_TapToContinueTextAnimation);
  REQUIRED(m_DivisionUIPrefab);
  REQUIRED(m_DivisionContainer);
}

ENGINE_DESCRIBE(LeagueRulesUI) {
  FIELD(m_CloseButton);
  ACTION(OnCloseButtonClicked);
}

ENGINE_DESCRIBE(LeagueDialogUI) {}

void LeagueStartUI::OnCreate() {
  m_LetsGoButton->onClick.Add(this, &LeagueStartUI::OnLetsGo);
  UpdateView();
}

void LeagueStartUI::OnFrame() { UpdateTimeLeft(); }

void LeagueStartUI::UpdateView() {
  UpdateTimeLeft();
  const auto league = LeagueManager::leagueDataSO();
  // The final division is asked for only when there is at least one division.
  if (!league || league->divisions().empty() || !m_RewardUI) return;
  if (const RewardGroupInfo* best = league->GetFinalDivision().bestRewardInfo())
    m_RewardUI->UpdateViewWithBestReward(*best);
}

void LeagueStartUI::UpdateTimeLeft() {
  if (const auto league = LeagueManager::leagueDataSO()) {
    m_TimeLeftText->SetText(QZExtensionMethods::ToRemainingTime(*league->timeLeftUntilLeagueEnds(), 2));
  }
}

void LeagueStartUI::LogEventLeaguePromotion(const std::string& status) {
  GameEventHandler::Invoke(ProgressionEvent::LeaguePromotion, status, LeagueDataSO::GetCurrentTime().WeekOfYear(), 1);
}

void LeagueStartUI::OnLetsGo() {
  const auto league = LeagueManager::leagueDataSO();
  if (league) {
    // One reading of the clock serves the start and the ranks, so times measured from them share
    // the same origin.
    const DateTime now = LeagueDataSO::GetCurrentTime();
    if (league->LeagueStartDatetime()) league->LeagueStartDatetime()->SetValue(now);
    for (auto& [rank, entry] : league->LeaguePlayedTimeToReachRankTable()) {
      if (entry.PlayedTimeToReachRank) entry.PlayedTimeToReachRank->SetValue(now);
    }
    for (auto& [rank, entry] : league->LeaguePlayedTimeToReachRankTable()) {
      if (entry.StartPlayTime) entry.StartPlayTime->SetValue(false);
    }
  }
  // The state is written and the popup hidden before any event goes out, so a failing report can't
  // leave the week half started or the popup open.
  HideImmediately();
  GuardedReport([this] { LogEventLeaguePromotion("Start"); });
  GameEventHandler::Invoke(ProgressionEvent::Progression, std::string("Start"), std::string("League"));
  GuardedReport([] {
    const auto manager = CurrencyManager::Instance();
    if (manager) {
      GameEventHandler::Invoke(LogFirebaseEventCode::LeagueStarted,
                               static_cast<int>(manager->GetCurrencySO(CurrencyType::Medal)->value()));
    }
  });
}

void LeagueInfoUI::OnCreate() {
  m_TapToContinueButton->onClick.Add(this, &LeagueInfoUI::OnTap);
  // The hint's animation stays off until OnShown, at the end of the show.
  if (m_TapToContinueTextAnimation) m_TapToContinueTextAnimation->SetActive(false);
  GetOnEndShowEvent().Subscribe(this, &LeagueInfoUI::OnShown);
  const auto cards = LeagueDivisionUI::GenerateDivisionUI(m_DivisionUIPrefab, m_DivisionContainer, {});
  const auto league = LeagueManager::leagueDataSO();
  // Cards and divisions are paired by index, so there must not be more cards than divisions. With
  // three, the first is Present and the other two Upcoming.
  for (size_t i = 0; i < cards.size() && league; ++i) {
    cards[i]->Initialize(league->divisions()[i], i == 0 ? LeagueStatus::Present : LeagueStatus::Upcoming);
    // The cards stand finished from the start instead of playing their own entrance.
    if (cards[i]->visibilityAnim()) cards[i]->visibilityAnim()->SetToEnd();
  }
}

void LeagueInfoUI::OnShown() {
  if (m_TapToContinueTextAnimation) m_TapToContinueTextAnimation->SetActive(true);
}

void LeagueInfoUI::OnTap() {
  // A hint scaled to zero isn't visible yet, so an early tap can't dismiss the ladder.
  if (m_TapToContinueText->object()->LocalScale().x <= 0) return;
  HideImmediately();
}

void LeagueRulesUI::OnCreate() {
  if (m_CloseButton) m_CloseButton->onClick.Add(this, &LeagueRulesUI::OnCloseButtonClicked);
}

void LeagueRulesUI::OnCloseButtonClicked() { LeagueManager::BackToPreviousLeaguePopup(this); }

}  // namespace qz
