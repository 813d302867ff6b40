/*
 * Runs a popup with a league division's standings: a header, a recycled list of rows, the local
 * player's own row and the promotion line among them. StartUp waits for the unlock, hooks the show
 * and hide events and builds the rows; later, OnStartShow either rebuilds the view or starts the
 * RankUp animation. BuildRows sets m_LocalIndex, which OnUpdateCell needs to map list cells to
 * players. The showing flag, set when the show transition ends, is what lets RankUp go on, and the
 * rank change is kept in the league data under one key.
 */
#include "game/progression/league/screens/league_leaderboard_ui.h"

#include "engine/core/time.h"
#include "engine/render/texture/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/scroll_focus.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/framework/helpers/qz_extension_methods.h"
#include "game/framework/helpers/transform_ext.h"
#include "game/framework/lists/recycle_cell_ui.h"
#include "game/framework/motion/vorovi_sequence.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_manager.h"
#include "game/progression/league/screens/competition_duration_ui.h"
#include "game/progression/league/screens/division_ui.h"
#include "game/progression/league/screens/league_leaderboard_row.h"
#include "game/progression/league/screens/league_start_ui.h"

namespace qz {

ENGINE_DESCRIBE(LeagueLeaderboardUI) {
  REQUIRED(m_LeagueDataSO);
  REQUIRED(m_ScrollRect);
  FIELD(m_CloseButton);
  FIELD(m_InfoButton);
  FIELD(m_OpenDivisionButton);
  FIELD(m_DivisionIconImage);
  FIELD(m_TimeLeftText);
  FIELD(m_DivisionNameText);
  REQUIRED(m_PromotionZonePrefab);
  REQUIRED(m_LeaderboardContainer);
  REQUIRED(m_LeaderboardRowPrefab);
  REQUIRED(m_LocalPlayerLeaderboardRowPrefab);
  FIELD(m_AnchoredElementScrollRect);
  REQUIRED(m_ContentRoot);
  REQUIRED(m_RecycleCellUI);
  FIELD(m_CompetitionDurationUI);
  FIELD(m_AnimSequence);
}

const LeagueLeaderboardUI::Config& LeagueLeaderboardUI::config() const { return m_LeagueDataSO->configLeaderboardUI(); }

Ref<CompetitionDurationUI> LeagueLeaderboardUI::competitionDurationUI() {
  if (!m_CompetitionDurationUI)
    m_CompetitionDurationUI = object()->GetInChildren<CompetitionDurationUI>(Inactive::Include);
  return m_CompetitionDurationUI;
}

ValueDataChanged<int> LeagueLeaderboardUI::rankChangedData() const {
  return m_LeagueDataSO->GetRankChangedData(k_RankChangedDataKey);
}

void LeagueLeaderboardUI::SetRankChangedData(ValueDataChanged<int> data) {
  m_LeagueDataSO->SetRankChangedData(k_RankChangedDataKey, data);
}

std::string LeagueLeaderboardUI::GetDivisionID() {
  const auto league = LeagueManager::leagueDataSO();
  return LeagueDivisionID(league ? league->GetCurrentDivisionIndex() : -1);
}

float LeagueLeaderboardUI::CalcDurationFromDistance(Vec2 a, Vec2 b, float segmentLength, float durationPerSegment,
                                                    float minDuration, float maxDuration) {
  const float segments = segmentLength > 0 ? Distance(a, b) / segmentLength : 0.f;
  return std::min(minDuration + segments * durationPerSegment, maxDuration);
}

Routine LeagueLeaderboardUI::StartUp() {
  if (!m_LeagueDataSO->IsUnlocked()) {
    // While the league is locked the content stays dark and none of the handlers below is
    // registered, so a show event in that time does not reach OnStartShow.
    m_ContentRoot->SetActive(false);
    co_await Until([this] { return m_LeagueDataSO->IsUnlocked(); });
    m_ContentRoot->SetActive(true);
  }
  m_LeagueDataSO->AddCrownAndRankChangedDataKey(k_RankChangedDataKey);
  if (m_InfoButton) m_InfoButton->onClick.Add(this, &LeagueLeaderboardUI::OnInfo);
  if (m_OpenDivisionButton) m_OpenDivisionButton->onClick.Add(this, &LeagueLeaderboardUI::OnOpenDivisions);
  if (m_CloseButton) m_CloseButton->onClick.Add(this, &LeagueLeaderboardUI::OnClose);
  GetOnStartShowEvent().Subscribe(this, &LeagueLeaderboardUI::OnStartShow);
  GetOnEndShowEvent().Subscribe(this, &LeagueLeaderboardUI::OnEndShow);
  GetOnStartHideEvent().Subscribe(this, &LeagueLeaderboardUI::OnStartHide);
  GetOnEndHideEvent().Subscribe(this, &LeagueLeaderboardUI::OnEndHide);
  // Hooked up before the rows are built, so that a cell update raised while the list fills is not
  // missed.
  m_RecycleCellUI->OnUpdateCell.Add(this, &LeagueLeaderboardUI::OnUpdateCell);
  UpdateView(false);
  GenerateLeaderboardRows(false);
  m_ScrollRect->SetEnabled(false);
  co_await EndOfFrame();
  // OnEndShow may have run during the wait, and a popup that is already open must not be switched
  // off.
  if (!showing) m_ContentRoot->SetActive(false);
}

void LeagueLeaderboardUI::OnDestroy() {}

void LeagueLeaderboardUI::UpdateView(bool isForceUpdateEntries) {
  if (m_LeagueDataSO->IsLeagueOver()) return;
  const LeagueDivision* division = m_LeagueDataSO->GetCurrentDivision(false);
  if (!division) return;
  if (m_DivisionIconImage) m_DivisionIconImage->SetSprite(division->m_Icon);
  if (m_DivisionNameText) m_DivisionNameText->SetText(division->displayName());
  if (m_TimeLeftText)
    m_TimeLeftText->SetText(QZExtensionMethods::GetRemainingTimeInShort(*m_LeagueDataSO->timeLeftUntilDivisionEnds()));
  if (!isForceUpdateEntries) return;
  // BuildRows makes a new player row and a new line and overwrites both references, so the old
  // objects must go first or they would stay in the container beside the new ones.
  if (m_LocalPlayerRow) DestroyNow(m_LocalPlayerRow->object());
  if (promotionZoneInstance) DestroyNow(promotionZoneInstance->object());
  BuildRows();
}

void LeagueLeaderboardUI::GenerateLeaderboardRows(bool isForceRegenerate) {
  if (!m_LeagueDataSO->IsUnlocked() || m_LeagueDataSO->IsLeagueOver()) return;
  if (!m_LeaderboardRows.empty() && !isForceRegenerate) return;
  if (!m_LeaderboardRows.empty()) {
    TransformExt::DestroyChildren(m_LeaderboardContainer);
    m_LeaderboardRows.clear();
  }
  // An old rank of 0 means that no climb is waiting. OnStartShow tests for it, so freshly
  // generated rows do not play a rise from earlier standings.
  SetRankChangedData({0, 0});
  BuildRows();
}

void LeagueLeaderboardUI::BuildRows() {
  const LeagueDivision* division = m_LeagueDataSO->GetCurrentDivision(false);
  if (!division) return;
  // The list lays its rows out with routines, which need it active; it goes dark again if it was.
  const bool wasActive = m_ContentRoot->IsActiveSelf();
  m_ContentRoot->SetActive(true);
  struct Restore {
    Ref<SceneObject> root;
    bool active;
    ~Restore() {
      if (root) root->SetActive(active);
    }
  } restore{m_ContentRoot, wasActive};
  const auto& players = m_LeagueDataSO->GetSortedPlayersByCrown();
  const auto local = std::ranges::find_if(players, [](const auto& player) { return player->isLocalPlayer(); });
  m_LocalIndex = static_cast<int>(local - players.begin());
  const int promoted = division->m_PlayerGetPromotedCount;
  m_LocalPlayerRow = Instantiate(m_LocalPlayerLeaderboardRowPrefab, m_LeaderboardContainer);
  m_LocalPlayerRow->Initialize(players[m_LocalIndex], m_LocalIndex + 1);
  promotionZoneInstance = Instantiate(m_PromotionZonePrefab, m_LeaderboardContainer);
  if (m_AnchoredElementScrollRect) m_AnchoredElementScrollRect->SetElementInsideScrollView(promotionZoneInstance);
  Start(WidenSeparator());
  // The line stands right after rank P: after P ordinary rows, or P - 1 when the player's own row is among them.
  const int separatorRows = m_LocalIndex < promoted ? promoted - 1 : promoted;
  std::vector<RecycleCellUI::InsertedCell> fixed;
  // Each entry carries the number of ordinary rows before it, and the two are listed from top to
  // bottom. This settles ties: with 10 promoted, a player at index 9 and the line both have 9 and
  // the player comes first; at index 10 both have 10 and the line comes first.
  if (m_LocalIndex < promoted) {
    fixed = {{m_LocalPlayerRow->rectTransform(), m_LocalIndex}, {promotionZoneInstance, separatorRows}};
  } else {
    fixed = {{promotionZoneInstance, separatorRows}, {m_LocalPlayerRow->rectTransform(), m_LocalIndex}};
  }
  // The local player has a separate row, so both limits lose one: a pool of 50 with 30 sorted
  // players gives min(49, 29) = 29 recycled rows.
  const int others = std::min(division->m_PlayerPoolCount - 1, static_cast<int>(players.size()) - 1);
  m_RecycleCellUI->Init(m_LeaderboardRowPrefab->object(), others, fixed);
  m_LeaderboardRows = m_ScrollRect->content()->object()->GetAllInChildren<LeagueLeaderboardRow>();
}

Routine LeagueLeaderboardUI::WidenSeparator() {
  // The wait gives the layout a frame to settle before the width is read. The member is read only
  // afterwards, because a rebuild may have replaced the line in the meantime.
  co_await NextFrame();
  if (!promotionZoneInstance || !m_AnchoredElementScrollRect) co_return;
  if (const auto item = promotionZoneInstance->object()->Get<LayoutItem>()) {
    item->SetMin(kHorizontal, m_AnchoredElementScrollRect->elementAtTheTopOrLeft()->width());
  }
}

// Turns an ordinary cell index into a player index by stepping over the local player, whose row is
// not recycled. With m_LocalIndex 3, cell 2 shows player 2 as rank 3, and cell 3 shows player 4 as
// rank 5. An index outside the standings leaves the cell as it was.
void LeagueLeaderboardUI::OnUpdateCell(Ref<UiRect> cell, int index) {
  const auto& players = m_LeagueDataSO->GetSortedPlayersByCrown();
  const int i = index >= m_LocalIndex ? index + 1 : index;
  if (i < 0 || i >= static_cast<int>(players.size())) return;
  if (const auto row = cell->object()->Get<LeagueLeaderboardRow>()) row->Initialize(players[i], i + 1);
}

void LeagueLeaderboardUI::FocusOnLocalPlayer() {
  // The sequence is put at its end so that the row is focused where it will finally stand, and
  // goes back to its start once the scrolling is done.
  if (m_AnimSequence) m_AnimSequence->SetToEnd();
  if (m_LocalPlayerRow) FocusOnItem(m_ScrollRect, m_LocalPlayerRow->rectTransform());
  m_ScrollRect->onScrolled.Raise(m_ScrollRect->normalizedPosition());
  if (m_AnimSequence) m_AnimSequence->SetToStart();
}

void LeagueLeaderboardUI::Show() {
  if (config().m_IsFocusOnLocalPlayerWhenOpening) FocusOnLocalPlayer();
  Base::Show();
}

void LeagueLeaderboardUI::ShowImmediately() {
  if (config().m_IsFocusOnLocalPlayerWhenOpening) FocusOnLocalPlayer();
  Base::ShowImmediately();
}

void LeagueLeaderboardUI::PlayPlayerRankUpAnimation(int oldRank, int newRank) {
  if (oldRank == newRank) return;
  Start(RankUp(oldRank, newRank));
}

Routine LeagueLeaderboardUI::RankUp(int oldRank, int newRank) {
  // A copy of the player's row at the old rank rises, travels to the new row and settles into it.
  const Ref<SceneObject> above = m_LeaderboardContainer->Parent();
  const Ref<LeagueLeaderboardRow> copy = Instantiate(m_LocalPlayerLeaderboardRowPrefab, above);
  // The player is read from the current row before UpdateView(true) destroys that row and builds
  // the one at the new rank.
  copy->Initialize(m_LocalPlayerRow->player(), oldRank);
  UpdateView(true);
  co_await EndOfFrame();
  const Ref<LeagueLeaderboardRow> target = m_LocalPlayerRow;
  const Vec2 size = target->rectTransform()->size();
  // The new row keeps its place in the list, unseen, while the copy stands in for it.
  target->SetVisibility(false);
  copy->object()->SetParent(m_LeaderboardContainer, Keep::LocalPose);
  copy->object()->MoveToLast();
  copy->object()->GetOrAdd<LayoutItem>()->SetIgnored(true);
  copy->object()->SetLocalScale(Vec3(1.f));
  co_await Until([this] { return showing; });
  copy->ScaleUp(size);
  co_await EndOfFrame();

  // The copy stands where the old rank's row was; the list starts centred on it, or half-way to the new row.
  const LeagueDivision* division = m_LeagueDataSO->GetCurrentDivision(false);
  const bool special = oldRank == static_cast<int>(m_LeaderboardRows.size()) && division &&
                       newRank <= division->m_PlayerGetPromotedCount;
  const Ref<UiRect> content = m_ScrollRect->content();
  const Vec2 from = m_RecycleCellUI->GetCellPos(std::max(oldRank - 1, 0));
  copy->object()->SetLocalPosition(Vec3(from.x, from.y, 0.f));
  // The focus point is measured from the bottom of the content: a cell at y = -300 in content 2000
  // high becomes 1700.
  const Vec2 fromPoint(from.x, content->height() - std::abs(from.y));
  Vec2 start = QZExtensionMethods::CalculateFocusedScrollPosition(m_ScrollRect, fromPoint, false);
  Vec2 goal = QZExtensionMethods::CalculateFocusedScrollPosition(m_ScrollRect, target->rectTransform(), false);
  // Taken before the clamping, so that overshoot counts: a start of -0.2 and a goal of 0.6 meet at
  // 0.2, where clamped values would give 0.3.
  const Vec2 middle = glm::clamp((start + goal) * 0.5f, Vec2(0.f), Vec2(1.f));
  start = glm::clamp(start, Vec2(0.f), Vec2(1.f));
  goal = glm::clamp(goal, Vec2(0.f), Vec2(1.f));
  if (special) {
    // From the very bottom of the list into the promoted rows: the list starts where the settings say, free to pass
    // its ends on the way.
    start = config().m_SpecialScrollViewPos;
    m_ScrollRect->edge = ScrollEdge::Free;
  }
  // Only a climb longer than the threshold scrolls the list. With a threshold of 5, rank 12 to 6
  // scrolls from start to goal, while 11 to 6 keeps the list still at the middle.
  const bool far = oldRank - newRank > config().m_RankUpScrollingAnimThreshold;
  m_ScrollRect->SetEnabled(false);
  m_ScrollRect->SetNormalizedPosition(far ? start : middle);
  m_ScrollRect->onScrolled.Raise(m_ScrollRect->normalizedPosition());
  co_await Seconds(std::max(config().m_RowScaleUpAnimConfig.duration(), 0.f));

  // Moved out of the row container with its world pose kept, the copy holds its place while the
  // rows scroll.
  copy->object()->SetParent(above, Keep::WorldPose);
  co_await Seconds(0.2f);
  if (far) {
    // Scroll positions run from 0 to 1, so a row's height is turned into a share of the content:
    // 100 in 2000 is 0.05, and a scroll of 0.5 then counts as ten rows.
    const float duration = CalcDurationFromDistance(
        start, goal, size.y / std::max(content->height(), 1.f), config().m_RankUpScrollDurationPerRow,
        config().m_MinRankUpScrollDuration, config().m_MaxRankUpScrollDuration);
    float elapsed = 0;
    while (elapsed < duration) {
      m_ScrollRect->SetNormalizedPosition(Lerp(start, goal, std::clamp(elapsed / duration, 0.f, 1.f)));
      m_ScrollRect->onScrolled.Raise(m_ScrollRect->normalizedPosition());
      co_await NextFrame();
      elapsed += Time::Delta();
    }
    m_ScrollRect->SetNormalizedPosition(goal);
    m_ScrollRect->onScrolled.Raise(m_ScrollRect->normalizedPosition());
    co_await Seconds(0.25f);
  }
  // Read after the scrolling, since the new row has moved with the list.
  const Vec3 landing = target->object()->Position();
  // Each row height of distance takes 0.05 s, with no base and no practical cap, so four rows take
  // 0.2 s.
  const float d = CalcDurationFromDistance(Vec2(copy->object()->Position()), Vec2(landing), size.y, 0.05f, 0.f,
                                           std::numeric_limits<float>::max());
  tween::Move(copy->object(), landing, d);
  co_await Seconds(d);
  copy->ScaleDown(size);
  co_await Seconds(std::max(config().m_RowScaleDownAnimConfig.duration(), 0.f));
  target->SetVisibility(true);
  copy->FadeOutAndDestroy(config().m_RowFadeOutDuration);
  if (special) m_ScrollRect->edge = ScrollEdge::Elastic;
  m_ScrollRect->SetEnabled(true);
}

void LeagueLeaderboardUI::OnStartShow() {
  if (!m_IsShowPopupLogEvent) {
    m_IsShowPopupLogEvent = true;
    // Remembered for the matching Complete event, because isAutoUpdateView is cleared before the
    // popup hides.
    m_Operation = isAutoUpdateView ? "Manually" : "Automatically";
    GameEventHandler::Invoke(DesignEvent::PopupGroup, std::string("League"), m_Operation, std::string("Start"));
  }
  const LeagueDivision* division = m_LeagueDataSO->GetCurrentDivision(false);
  if (isAutoUpdateView && division) {
    try {
      GameEventHandler::Invoke(
          LogFirebaseEventCode::LeagueMenuReached, CompetitionDurationUI::DayNumber(LeagueDataSO::GetCurrentTime()),
          LeagueLower(GetDivisionID()), m_LeagueDataSO->GetPlayerRank(m_LeagueDataSO->localPlayer()),
          static_cast<int>(m_LeaderboardRows.size()));
    } catch (const std::exception& failure) {
      LogError("LogErrorKey-Korvalo-{}", failure.what());
    }
  }
  m_ContentRoot->SetActive(true);
  if (!isAutoUpdateView) return;
  isAutoUpdateView = false;
  const ValueDataChanged<int> change = rankChangedData();
  // A smaller number is a better rank, so 12 to 7 is a climb. RankUp rebuilds the rows by itself,
  // and the change is cleared so that the next opening does not play it again.
  if (change.oldValue != 0 && change.newValue < change.oldValue) {
    PlayPlayerRankUpAnimation(change.oldValue, change.newValue);
    SetRankChangedData({0, 0});
  } else {
    UpdateView(true);
  }
}

void LeagueLeaderboardUI::OnEndShow() {
  showing = true;
  m_ScrollRect->SetEnabled(true);
}

void LeagueLeaderboardUI::OnStartHide() {
  m_ScrollRect->SetEnabled(false);
  // The exchange sends Complete once for each Start, even if hiding starts twice.
  if (!std::exchange(m_IsShowPopupLogEvent, false)) return;
  GameEventHandler::Invoke(DesignEvent::PopupGroup, std::string("League"), m_Operation, std::string("Complete"));
}

void LeagueLeaderboardUI::OnEndHide() {
  // Switched off only now, so that the content is still there during the hide transition.
  m_ContentRoot->SetActive(false);
  showing = false;
}

void LeagueLeaderboardUI::OnInfo() {
  LeagueManager::ShowAndStackLeaguePopup(LeagueManager::leagueRulesUI(), this);
  try {
    GameEventHandler::Invoke(LogFirebaseEventCode::InfoLeagueButtonClicked,
                             CompetitionDurationUI::DayNumber(LeagueDataSO::GetCurrentTime()),
                             LeagueLower(GetDivisionID()), m_LeagueDataSO->GetPlayerRank(m_LeagueDataSO->localPlayer()),
                             static_cast<int>(m_LeaderboardRows.size()));
  } catch (const std::exception& failure) {
    LogError("LogErrorKey-Korvalo-{}", failure.what());
  }
}

void LeagueLeaderboardUI::OnOpenDivisions() {
  LeagueManager::ShowAndStackLeaguePopup(LeagueManager::leagueDivisionUI(), this);
}

void LeagueLeaderboardUI::OnClose() { LeagueManager::BackToPreviousLeaguePopup(this); }

}  // namespace qz
