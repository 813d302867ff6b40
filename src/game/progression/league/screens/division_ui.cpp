/*
 * Fills the division cards and keeps their frame and passed panel in step with the current
 * division. LeagueDivisionUI builds its cards when it starts, keeps them in ladder order, and on
 * its show event works out each card's status again from its position and the current index. That
 * refresh touches only status: icon, name, player count and reward stay as Initialize set them.
 */
#include "game/progression/league/screens/division_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/tween_helpers.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/motion/vorovi_sequence.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_manager.h"
#include "game/progression/league/screens/competition_duration_ui.h"
#include "game/progression/league/screens/league_reward_ui.h"
#include "game/progression/league/screens/league_start_ui.h"

namespace qz {

// The REQUIRED fields are used below without a null test, while the optional ones are tested
// before use. Moving a field from one kind to the other means changing its uses too.
ENGINE_DESCRIBE(DivisionUI) {
  FIELD(m_FrameOutline);
  FIELD(m_PassedPanelGO);
  REQUIRED(m_IconImage);
  REQUIRED(m_NameText);
  REQUIRED(m_PlayerPoolCountText);
  FIELD(m_RewardUI);
  FIELD(m_VisibilityAnim);
  FIELD(m_CanvasGroup);
}

Ref<UiRect> DivisionUI::rectTransform() const { return UiRect::Of(object()); }

Ref<UiRect> DivisionUI::selectionFrameRectTransform() const {
  return m_FrameOutline ? UiRect::Of(m_FrameOutline) : nullptr;
}

// Best reward is drawn only when it holds general items. Otherwise the reward view is left as the
// prefab has it.
void DivisionUI::Initialize(const LeagueDivision& division, LeagueStatus status) {
  UpdateStatus(status);
  m_IconImage->SetSprite(division.m_Icon);
  m_NameText->SetText(division.displayName());
  m_PlayerPoolCountText->SetText(std::to_string(division.m_PlayerPoolCount));
  if (const RewardGroupInfo* best = division.bestRewardInfo(); best && !best->generalItems.empty() && m_RewardUI) {
    m_RewardUI->UpdateViewWithBestReward(*best);
  }
}

// Present shows the frame alone and Passed the panel alone. With any other status both are off.
void DivisionUI::UpdateStatus(LeagueStatus status) {
  if (m_FrameOutline) m_FrameOutline->SetActive(status == LeagueStatus::Present);
  if (m_PassedPanelGO) m_PassedPanelGO->SetActive(status == LeagueStatus::Passed);
}

// The qz:: prefix is needed here: inside the class, a plain FadeOut would find this method and not
// the free function.
void DivisionUI::FadeOut(float duration) {
  if (m_CanvasGroup) qz::FadeOut(m_CanvasGroup, duration);
}

void DivisionUI::FadeIn(float duration) {
  if (m_CanvasGroup) qz::FadeIn(m_CanvasGroup, duration);
}

ENGINE_DESCRIBE(LeagueDivisionUI) {
  REQUIRED(m_DivisionUIPrefab);
  REQUIRED(m_DivisionContainer);
  FIELD(m_AnimSequence);
  FIELD(m_CloseButton);
  FIELD(m_InfoButton);
  FIELD(m_CompetitionDurationUI);
}

// Returns an empty list when there is no league data. The callback may be empty; when given, it
// runs after the card is filled and listed.
std::vector<Ref<DivisionUI>> LeagueDivisionUI::GenerateDivisionUI(
    Ref<DivisionUI> divisionUIPrefab, Ref<SceneObject> container,
    const std::function<void(Ref<DivisionUI>)>& onCreated) {
  std::vector<Ref<DivisionUI>> cards;
  const auto league = LeagueManager::leagueDataSO();
  if (!league) return cards;
  const int current = league->GetCurrentDivisionIndex();
  for (size_t i = 0; i < league->divisions().size(); ++i) {
    const Ref<DivisionUI> card = Instantiate(divisionUIPrefab, container);
    card->Initialize(league->divisions()[i], LeagueDataSO::GetStatus(static_cast<int>(i), current));
    cards.push_back(card);
    if (onCreated) onCreated(card);
  }
  return cards;
}

// Existing cards are kept unless a rebuild is forced. The loop runs backwards and stops before
// child 0, which survives: with four children it destroys 3, 2 and 1. An empty container skips the
// loop.
void LeagueDivisionUI::GenerateDivisionUI(bool isForceRegenerate) {
  if (!m_DivisionUIs.empty() && !isForceRegenerate) return;
  m_DivisionUIs.clear();
  const auto children = m_DivisionContainer->Children();
  for (size_t i = children.size(); i-- > 1;) DestroyNow(children[i]);
  m_DivisionUIs = GenerateDivisionUI(m_DivisionUIPrefab, m_DivisionContainer, {});
}

// Without league data the cards keep their last status, but the day strip is still brought up to
// date.
void LeagueDivisionUI::UpdateView() {
  if (const auto league = LeagueManager::leagueDataSO()) UpdateView(league->GetCurrentDivisionIndex());
  if (m_CompetitionDurationUI) m_CompetitionDurationUI->UpdateStatus(LeagueDataSO::GetCurrentTime(), false);
}

// Relies on a card's place in the list being its division's index, which holds because the cards
// are generated in that order.
void LeagueDivisionUI::UpdateView(int currentDivisionIndex) {
  for (size_t i = 0; i < m_DivisionUIs.size(); ++i) {
    m_DivisionUIs[i]->UpdateStatus(LeagueDataSO::GetStatus(static_cast<int>(i), currentDivisionIndex));
  }
}

std::string LeagueDivisionUI::GetDivisionID() {
  const auto league = LeagueManager::leagueDataSO();
  return LeagueDivisionID(league ? league->GetCurrentDivisionIndex() : -1);
}

void LeagueDivisionUI::OnStart() {
  if (m_InfoButton) m_InfoButton->onClick.Add(this, &LeagueDivisionUI::OnInfo);
  if (m_CloseButton) m_CloseButton->onClick.Add(this, &LeagueDivisionUI::OnClose);
  GenerateDivisionUI(false);
  GetOnStartShowEvent().Subscribe(this, [this] { UpdateView(); });
}

void LeagueDivisionUI::OnDestroy() {}

// The popup opens before the league data is checked, so the button works without it and only the
// report is dropped. A missing division is reported with a pool of 0.
void LeagueDivisionUI::OnInfo() {
  LeagueManager::ShowAndStackLeaguePopup(LeagueManager::leagueRulesUI(), this);
  const auto league = LeagueManager::leagueDataSO();
  if (!league) return;
  GuardedReport([league] {
    const LeagueDivision* division = league->GetCurrentDivision(false);
    GameEventHandler::Invoke(LogFirebaseEventCode::InfoLeagueButtonClicked,
                             CompetitionDurationUI::DayNumber(LeagueDataSO::GetCurrentTime()),
                             LeagueLower(GetDivisionID()), league->GetPlayerRank(league->localPlayer()),
                             division ? division->m_PlayerPoolCount : 0);
  });
}

void LeagueDivisionUI::OnClose() { LeagueManager::BackToPreviousLeaguePopup(this); }

}  // namespace qz
