/*
 * Shows how a division or the whole league ended, and reports the result when the player
 * continues. Initialize copies the division, its index, the standings and the local rank out of
 * the league data, and the rows and reports then work from those copies. The local player's row
 * and the promotion line are fixed cells inside a recycled list, whose other cells are filled on
 * demand by OnUpdateCell. OnContinue hides the screen, then logs the rank, the promotion result
 * and, at the league's end, its completion.
 */
#include "game/progression/league/screens/league_end_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/scroll_focus.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/helpers/transform_ext.h"
#include "game/framework/lists/recycle_cell_ui.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_manager.h"
#include "game/progression/league/screens/competition_duration_ui.h"
#include "game/progression/league/screens/league_leaderboard_row.h"

namespace qz {

ENGINE_DESCRIBE(LeagueEndUI) {
  REQUIRED(m_ScrollRect);
  REQUIRED(m_ContinueButton);
  FIELD(m_DivisionIconImage);
  FIELD(m_PromotedText);
  FIELD(m_NotPromotedText);
  FIELD(m_DivisionNameTexts);
  REQUIRED(m_LeaderboardContainer);
  REQUIRED(m_PromotionZonePrefab);
  FIELD(m_CompetitionDurationUI);
  REQUIRED(m_LeaderboardRowPrefab);
  REQUIRED(m_LocalPlayerLeaderboardRowPrefab);
  FIELD(m_AnchoredElementScrollRect);
  FIELD(m_DivisionEndUIComponents);
  FIELD(m_LeagueEndUIComponents);
  REQUIRED(m_RecycleCellUI);
}

// The cell listener has to be in place before GenerateLeaderboardRows sets the list up, or cells
// requested by then would not be filled.
void LeagueEndUI::OnCreate() {
  m_ContinueButton->onClick.Add(this, &LeagueEndUI::OnContinue);
  m_RecycleCellUI->OnUpdateCell.Add(this, &LeagueEndUI::OnUpdateCell);
}

void LeagueEndUI::Initialize(Status status) {
  const auto league = LeagueManager::leagueDataSO();
  // Tested before anything is stored, because the current division is dereferenced just below.
  // Returning here leaves the screen as it was.
  if (!league || league->divisions().empty()) return;
  m_LeagueEndStatus = status;
  m_Division = *league->GetCurrentDivision(true);
  m_CurrentDivisionIndex = league->GetCurrentDivisionIndex();
  for (const auto& part : m_DivisionEndUIComponents) part->SetActive(status != Status::LeagueEnd);
  for (const auto& part : m_LeagueEndUIComponents) part->SetActive(status == Status::LeagueEnd);
  // At the league's end neither text shows, whether or not the player was promoted.
  if (m_PromotedText) m_PromotedText->object()->SetActive(status == Status::DivisionEndPromoted);
  if (m_NotPromotedText) m_NotPromotedText->object()->SetActive(status == Status::DivisionEndNotPromoted);
  if (m_DivisionIconImage) m_DivisionIconImage->SetSprite(m_Division.m_Icon);
  for (const auto& text : m_DivisionNameTexts) text->SetText(m_Division.displayName());
  // The strip marks the day before today, with a tick: opened on a Wednesday it marks Tuesday, and
  // on a Monday it marks Sunday.
  if (m_CompetitionDurationUI) m_CompetitionDurationUI->UpdateStatus(LeagueDataSO::GetToday().AddDays(-1), true);
  m_IsLocalPlayerGetPromoted = league->IsLocalPlayerGetPromoted();
  // The standings as the division ended; the next division replaces the bots when this screen starts to show.
  m_Standings.clear();
  for (const auto& player : league->GetSortedPlayersByCrown()) {
    // Each player is copied rather than shared, so later changes to the live player do not reach
    // these rows.
    m_Standings.push_back(std::make_shared<LeaguePlayer>(*player));
  }
  m_LocalRank = league->GetPlayerRank(league->localPlayer());
  GenerateLeaderboardRows();
  GuardedReport([&] {
    const std::string id = LeagueDivisionID(m_CurrentDivisionIndex);
    // The final division is recognised by address, so the live pointer is compared and not the
    // copy in m_Division. Elsewhere the next index is one higher after a promotion and the same
    // otherwise: from index 2, either 3 or 2.
    const std::string next = league->GetCurrentDivision(false) == &league->GetFinalDivision()
                                 ? "null"
                                 : LeagueDivisionID(m_CurrentDivisionIndex + (m_IsLocalPlayerGetPromoted ? 1 : 0));
    GameEventHandler::Invoke(LogFirebaseEventCode::EndOfDivisionPopUp, LeagueLower(id), LeagueLower(next), m_LocalRank,
                             m_Division.m_PlayerPoolCount);
    if (status == Status::LeagueEnd) GameEventHandler::Invoke(LogFirebaseEventCode::EndOfLeaguePopUp, LeagueLower(id));
  });
}

// Rebuilds the container from the stored standings. Without a local player among them it stops
// with the container cleared and the list not set up.
void LeagueEndUI::GenerateLeaderboardRows() {
  if (m_LeaderboardContainer->ChildCount() > 0) TransformExt::DestroyChildren(m_LeaderboardContainer);
  const auto local = std::ranges::find_if(m_Standings, [](const auto& player) { return player->isLocalPlayer(); });
  if (local == m_Standings.end()) return;
  const int l = static_cast<int>(local - m_Standings.begin());
  const int promoted = m_Division.m_PlayerGetPromotedCount;
  m_LocalPlayerRow = Instantiate(m_LocalPlayerLeaderboardRowPrefab, m_LeaderboardContainer);
  m_LocalPlayerRow->Initialize(*local, l + 1, &m_Division);
  promotionZoneInstance = Instantiate(m_PromotionZonePrefab, m_LeaderboardContainer);
  if (m_AnchoredElementScrollRect) m_AnchoredElementScrollRect->SetElementInsideScrollView(promotionZoneInstance);
  // Positions count the ordinary rows ahead of a fixed cell. A promoted local player fills one of
  // the promoted places, so one ordinary row fewer precedes the line. With 3 promoted and the
  // player at l = 1, the order is row, player, row, line; at l = 5 the line follows three rows and
  // the player follows five.
  const int separatorRows = l < promoted ? promoted - 1 : promoted;
  std::vector<RecycleCellUI::InsertedCell> fixed;
  // Both cells can have the same position, and then their order in this list matters. With 3
  // promoted, l = 2 puts both at 2 and the player must come first; l = 3 puts both at 3 and the
  // line must.
  if (l < promoted) {
    fixed = {{m_LocalPlayerRow->rectTransform(), l}, {promotionZoneInstance, separatorRows}};
  } else {
    fixed = {{promotionZoneInstance, separatorRows}, {m_LocalPlayerRow->rectTransform(), l}};
  }
  // One less than the standings, since the local player has a row of their own.
  m_RecycleCellUI->Init(m_LeaderboardRowPrefab->object(), static_cast<int>(m_Standings.size()) - 1, fixed);
  Start(FocusLater());
}

// Waits for the end of the frame so that the new cells have been laid out before widths and
// positions are read.
Routine LeagueEndUI::FocusLater() {
  co_await EndOfFrame();
  if (m_AnchoredElementScrollRect) {
    if (const auto item = promotionZoneInstance->object()->Get<LayoutItem>()) {
      // Makes the line in the list at least as wide as its pinned copy.
      item->SetMin(kHorizontal, m_AnchoredElementScrollRect->elementAtTheTopOrLeft()->width());
    }
    m_AnchoredElementScrollRect->UpdateView();
  }
  if (m_LocalPlayerRow) FocusOnItem(m_ScrollRect, m_LocalPlayerRow->rectTransform());
  // Focusing moves the list after the pinned copies were updated, so the scroll event is raised by
  // hand to have its listeners look at the new position.
  m_ScrollRect->onScrolled.Raise(m_ScrollRect->normalizedPosition());
}

// Turns an index among the ordinary rows into one in the standings by stepping over the local
// player. With l = 2, cells 0 and 1 show standings 0 and 1, while cell 2 shows standing 3, ranked
// 4.
void LeagueEndUI::OnUpdateCell(Ref<UiRect> cell, int index) {
  const auto local = std::ranges::find_if(m_Standings, [](const auto& player) { return player->isLocalPlayer(); });
  const int l = static_cast<int>(local - m_Standings.begin());
  const int i = index >= l ? index + 1 : index;
  // Rows placed after the division changed still show the ended division, and never read past its standings.
  if (i < 0 || i >= static_cast<int>(m_Standings.size())) return;
  if (const auto row = cell->object()->Get<LeagueLeaderboardRow>()) row->Initialize(m_Standings[i], i + 1, &m_Division);
}

void LeagueEndUI::LogEventLeaguePromotion(const std::string& status, int divisionID) {
  GameEventHandler::Invoke(ProgressionEvent::LeaguePromotion, status, LeagueDataSO::GetCurrentTime().WeekOfYear(),
                           divisionID);
}

// Reports the rank reached and the seconds it took, counted from the stored league start.
void LeagueEndUI::LogEventLeagueRank() {
  const auto league = LeagueManager::leagueDataSO();
  if (!league) return;
  static constexpr std::array<const char*, 5> kNames{"Rookie", "Contener", "Advanced", "Expert", "Elite"};
  const int index = m_CurrentDivisionIndex;
  const std::string id = index >= 1 && index <= 4 ? kNames[index] : "Rookie";
  const int i = m_LocalRank - 1;
  // Ranks 1 to 10 stand for themselves, 11 to 100 share the value 11, and anything else gives -1.
  // So rank 7 gives 7, rank 42 gives 11 and rank 0 gives -1.
  const int range = i >= 0 && i <= 9 ? i + 1 : i >= 10 && i <= 99 ? 11 : -1;
  int seconds = 0;
  const auto* entry = league->LeaguePlayedTimeToReachRankTable().Find(range);
  if (entry && entry->PlayedTimeToReachRank && league->LeagueStartDatetime()) {
    seconds = static_cast<int>(
        (entry->PlayedTimeToReachRank->value() - league->LeagueStartDatetime()->value()).TotalSeconds());
  }
  GameEventHandler::Invoke(DesignEvent::LeagueRank, LeagueDataSO::GetCurrentTime().WeekOfYear(), id, range, seconds);
  // Must come after the subtraction above: it restarts the count, so the next report measures from
  // this moment.
  if (league->LeagueStartDatetime()) league->LeagueStartDatetime()->SetValue(LeagueDataSO::GetCurrentTime());
}

void LeagueEndUI::OnContinue() {
  HideImmediately();
  GuardedReport([this] { LogEventLeagueRank(); });
  GuardedReport([this] {
    const DateTime now = LeagueDataSO::GetCurrentTime();
    // The key carries the year and day, so the promotion events go out once a day at most. It is
    // written before they are sent. The early return leaves only this lambda, so the league's
    // completion below is still reported.
    const std::string key = fmt::format("LeaguePromoted-{}-{}", now.Year(), now.DayOfYear());
    if (Preferences::HasKey(key)) return;
    Preferences::SetInt(key, 1);
    LogEventLeaguePromotion(m_IsLocalPlayerGetPromoted ? "Complete" : "Fail", m_CurrentDivisionIndex + 1);
    // A finished league has no next division to start. Otherwise, from index 1, a promotion logs
    // Complete for 2 and Start for 3, and a failure logs Fail and Start for 2.
    if (m_LeagueEndStatus != Status::LeagueEnd) {
      LogEventLeaguePromotion("Start", m_CurrentDivisionIndex + 1 + (m_IsLocalPlayerGetPromoted ? 1 : 0));
    }
  });
  if (m_LeagueEndStatus == Status::LeagueEnd) {
    GameEventHandler::Invoke(ProgressionEvent::Progression, std::string("Complete"), std::string("League"));
  }
}

}  // namespace qz
