/*
 * Takes a duel from the search to a prepared match. Two events drive it, the end of the camera
 * rotation and the found opponent, and they may come in either order: the opponent's routine
 * creates the match at once, then waits for isEndCamRotation before it fills the cards. After that
 * it hands the match to the manager and starts the snap animation, which ends by hiding the
 * container. In other modes the object switches itself off and subscribes to nothing.
 */
#include "game/match/prematch/search/qz_pvp_looking_for_opponent_ui.h"

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/prematch/cards/qz_pvp_player_name_ui.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/player_info.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPLookingForOpponentUI) {
  REQUIRED(m_ChosenModeVariable);
  REQUIRED(m_InfoOfPlayer);
  REQUIRED(m_PlayerInfoTransform);
  REQUIRED(m_OpponentInfoTransform);
  REQUIRED(m_ContainerTransform);
  FIELD(m_CenterTransform);
  FIELD(m_UnknownedOpponentTransform);
  FIELD(m_SearchingForOpponentText);
  FIELD(m_MiddleContentTransform);
  FIELD(m_HeaderContentTransform);
  FIELD(m_TimerLabel);
  REQUIRED(canvasGroupVisibility);
}

namespace {
constexpr float kCardsSeconds = 0.75f;
constexpr float kSnapSeconds = 0.2f;

void PlayCardAnimation(const Ref<QZPvPPlayerNameUI>& card) {
  if (const auto animator = card->object()->Get<engine::Animator>()) animator->SetTrigger("Play");
}
}  // namespace

bool QZPvPLookingForOpponentUI::IsDuel() const { return m_ChosenModeVariable->value() == Mode::Normal; }

void QZPvPLookingForOpponentUI::OnCreate() {
  if (!IsDuel()) {
    object()->SetActive(false);
    return;
  }
  // Stays hidden until OnCompleteCamRotation shows it.
  canvasGroupVisibility->HideImmediately();
  _isSearchingOpponent = true;
  // Remembers that the handlers were added, so that OnDestroy removes them only then; outside a
  // duel OnCreate returns before this.
  subscribed = true;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnCompleteCamRotation, this,
                                   &QZPvPLookingForOpponentUI::OnCompleteCamRotation);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnOpponentFounded, this,
                                   &QZPvPLookingForOpponentUI::OnOpponentFounded);
}

void QZPvPLookingForOpponentUI::OnDestroy() {
  if (!subscribed) return;
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnCompleteCamRotation, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnOpponentFounded, this);
}

void QZPvPLookingForOpponentUI::OnCompleteCamRotation() {
  canvasGroupVisibility->Show();
  // Releases DelayOnOpponentFounded if it is already waiting; if the opponent comes later, that
  // routine does not wait at all.
  isEndCamRotation = true;
  // The player waits for a rival in full view of their own card.
  const auto player = m_InfoOfPlayer->value();
  m_PlayerInfoTransform->SetPersonalInfo(player ? player->personalInfo : nullptr);
}

void QZPvPLookingForOpponentUI::OnOpponentFounded(const EventParams& parameters) {
  // Parameter 0 is the arena and parameter 1 the opponent.
  if (!parameters.Has(1)) return;  // an announcement without an opponent
  Start(DelayOnOpponentFounded(parameters));
}

// Holds its own copy of the parameters, since the wait for the camera can outlast the event that
// brought them.
Routine QZPvPLookingForOpponentUI::DelayOnOpponentFounded(EventParams parameters) {
  if (!IsDuel()) co_return;
  const auto arena = parameters.Find<QZPvPArenaSO>(0);
  const auto opponent = parameters.Find<PlayerInfoVariable>(1);
  // The match is created and the robot build requested before the wait below, so that this work
  // can go on while the camera still turns.
  const auto match = QZPvPMatch::CreateMatch(arena, Mode::Normal, {m_InfoOfPlayer, opponent});
  const auto matchManager = ObjectFindCache<QZPvPMatchManager>::Get();
  GameEventHandler::Invoke(CharacterRoomEvent::OnBuildRobotCharacterSinglePVP, opponent);
  while (!isEndCamRotation) co_await NextFrame();

  const auto player = m_InfoOfPlayer->value();
  m_PlayerInfoTransform->SetPersonalInfo(player ? player->personalInfo : nullptr);
  if (m_SearchingForOpponentText) m_SearchingForOpponentText->object()->SetActive(false);
  timerRoutine.Stop();
  PlaySound(QZSFX::UIOpponentAppear);
  const auto rival = opponent ? opponent->value() : nullptr;
  m_OpponentInfoTransform->SetPersonalInfo(rival ? rival->personalInfo : nullptr);
  // The search ends here, before the match is prepared, so a pause from now on sends no quit
  // event.
  _isSearchingOpponent = false;
  // Skipped when no manager was found; the cards still play their animation.
  if (matchManager) matchManager->PrepareMatch(match);
  Start(DOSnapAnimation_CR());
}

Routine QZPvPLookingForOpponentUI::DOSnapAnimation_CR() {
  if (m_UnknownedOpponentTransform) m_UnknownedOpponentTransform->object()->SetActive(false);
  PlayCardAnimation(m_PlayerInfoTransform);
  PlayCardAnimation(m_OpponentInfoTransform);
  // Gives the card animations 0.75 s before the container that is hidden next.
  co_await Seconds(kCardsSeconds);
  if (m_CenterTransform && m_HeaderContentTransform) {
    // The move takes no time, but hiding waits for its completion. Without a centre or a header
    // there is nothing to move, and the container is hidden directly.
    tween::Move(m_CenterTransform->object(), m_HeaderContentTransform->object()->Position(), 0.f)
        .OnComplete(this, &QZPvPLookingForOpponentUI::HideContainer);
  } else {
    HideContainer();
  }
  co_await Seconds(kSnapSeconds);
}

void QZPvPLookingForOpponentUI::HideContainer() { m_ContainerTransform->object()->SetActive(false); }

Routine QZPvPLookingForOpponentUI::CountLookingForOpponent_CR() {
  for (int seconds = 0;; ++seconds) {
    if (m_TimerLabel) m_TimerLabel->SetText(std::to_string(seconds));
    co_await Seconds(1.f);
  }
}

// The argument is ignored, and clearing the flag first means that one search sends at most one
// quit event, however often the app is paused and resumed.
void QZPvPLookingForOpponentUI::OnPause(bool) {
  if (!_isSearchingOpponent) return;
  _isSearchingOpponent = false;
  std::string stage;
  // Without a current stage the event goes out with an empty stage name.
  if (const auto current = QZFightingStage::Instance()) stage = current->object()->name();
  // The event should carry the stage's plain name: "Dock(Clone)" is cut to "Dock".
  if (const auto at = stage.find("(Clone)"); at != std::string::npos) stage.erase(at);
  GameEventHandler::Invoke(DesignEvent::QuitCheck, stage, std::string("Matchmaking"), std::string("MatchStarting"));
}

}  // namespace qz
