/*
 * Plays a ticking loop near the end of the clock and announces a result that the clock decided.
 * The level start launches a routine that waits for the last seconds, and the level end stops both
 * routine and sound. The notice has two sources: a completed round whose end data says time is up,
 * or, in the FTUE, the level end itself. Its summary line is chosen from the result, the kills and
 * the health left, and the end screen hides it again.
 */
#include "game/match/hud/clock/pvp_time_up_game_over_ui.h"

#include "engine/core/strings.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/localization_helper.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/home/mode_variable.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/match/mode.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/health/competitor.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(PvPTimeUpGameOverUI) {
  FIELD(chosenModeVariable);
  FIELD(m_IsFTUE);
  FIELD(m_TicTacTimeLeft);
  REQUIRED(m_TimeUpText);
  REQUIRED(m_SummaryText);
  FIELD(m_ContainerRectTransform);
}

// An unset mode variable counts as a mode to listen in; only Battle turns the component off.
bool PvPTimeUpGameOverUI::Listens() const {
  return !(chosenModeVariable && chosenModeVariable->value() == Mode::Battle);
}

void PvPTimeUpGameOverUI::OnCreate() {
  // The answer is stored once so that OnDestroy undoes exactly what was registered here, even if
  // the chosen mode has changed by then.
  listening = Listens();
  if (!listening) return;
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &PvPTimeUpGameOverUI::OnLevelStarted);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &PvPTimeUpGameOverUI::OnLevelEnded);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnShowGameOverUI, this, &PvPTimeUpGameOverUI::OnShowGameOverUI);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnRoundCompleted, this, &PvPTimeUpGameOverUI::OnRoundCompleted);
}

void PvPTimeUpGameOverUI::OnDestroy() {
  if (!listening) return;
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnShowGameOverUI, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnRoundCompleted, this);
}

void PvPTimeUpGameOverUI::OnRoundCompleted(const EventParams& parameters) {
  const auto match = parameters.TryGet<std::shared_ptr<QZPvPMatch>>(0);
  // Two checks: the parameter may be absent, or present but holding a null match.
  if (!match || !*match) return;
  const auto data = std::dynamic_pointer_cast<QZPvPMatch::QZEndgameData>((*match)->endgameData());
  if (data && data->isTimesUp()) ShowTimeUpNotification((*match)->isVictory());
}

void PvPTimeUpGameOverUI::OnStart() {
  m_TimeUpText->object()->SetActive(false);
  m_SummaryText->object()->SetActive(false);
  if (!m_ContainerRectTransform && object()->ChildCount() > 0) m_ContainerRectTransform = object()->Child(0);
}

void PvPTimeUpGameOverUI::OnLevelStarted() {
  // Stopping the earlier routine first keeps a repeated level start from leaving two of them
  // waiting to tick.
  ticTacRoutine.Stop();
  ticTacRoutine = Start(TickTac());
}

Routine PvPTimeUpGameOverUI::TickTac() {
  const Ref<QZLevelController> level = ObjectFindCache<QZLevelController>::Get();
  if (!level) co_return;
  // Without this first wait, a clock still at 0 would pass the next test at once (5 >= 0 with the
  // default) and the ticking would begin with the level.
  co_await Until([level] { return !level || level->RemainingTime() > 0; });
  co_await Until([this, level] { return !level || m_TicTacTimeLeft >= level->RemainingTime(); });
  PlaySoundTicTac();
}

void PvPTimeUpGameOverUI::PlaySoundTicTac() {
  ticking = true;
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
    // The loop is started under this object, the same key that OnLevelEnded passes to StopLoopSFX.
    sounds->PlayLoopSFX(QZSFX::UITimesUpTicTac, 1.f, true, false, object());
  }
}

void PvPTimeUpGameOverUI::OnLevelEnded(const EventParams& parameters) {
  const auto winners = parameters.TryGet<std::vector<Ref<Competitor>>>(0);
  if (!winners) return;
  // The routine is stopped before the sound, so it cannot start the loop again after the level has
  // ended.
  ticTacRoutine.Stop();
  ticking = false;
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->StopLoopSFX(object());
  bool won = false;
  for (const Ref<Competitor>& winner : *winners) {
    const auto info = winner ? winner->PersonalInfo() : nullptr;
    // One local competitor among the winners is enough for a win; null winners and those without
    // personal info are skipped.
    won = won || (info && info->isLocal());
  }
  if (!m_IsFTUE) return;
  const Ref<QZLevelController> level = ObjectFindCache<QZLevelController>::Get();
  // A level that ends with 1 or more left on the clock was not decided by time and gets no notice.
  if (level && level->RemainingTime() < 1) ShowTimeUpNotification(won);
}

void PvPTimeUpGameOverUI::OnShowGameOverUI() {
  m_TimeUpText->object()->SetActive(false);
  m_SummaryText->object()->SetActive(false);
}

void PvPTimeUpGameOverUI::SetSummaryText(bool isPlayerWin) {
  m_SummaryText->SetText(SummaryOf(isPlayerWin, QZPvPMatch::TeamKills(), HealthLead()));
}

// Team 1 is the player's side and all other teams are pooled. Health below zero counts as zero, so
// robots at 30 and -10 give their side 30, not 20. Equal sums, including both zero, give no lead.
std::optional<bool> PvPTimeUpGameOverUI::HealthLead() {
  float own = 0.f, others = 0.f;
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (robot) (robot->TeamId() == 1 ? own : others) += std::max(0.f, robot->Health());
  }
  if (own == others) return std::nullopt;
  return own > others;
}

// With kills 2-1 and a win the term is WinKills and {Kills} becomes "2-1", the player's side
// first. At 1-1 a loss gives LevelLost whatever the health says. A win at 1-1 gives LevelWin only
// with a health lead; behind or level, it gives LevelTie.
std::string PvPTimeUpGameOverUI::SummaryOf(bool isPlayerWin, std::pair<int, int> kills,
                                           std::optional<bool> healthLead) {
  const auto [own, others] = kills;
  // Kills decide; level kills are told as such, with what the health says, so that a result never looks arbitrary.
  std::string term;
  if (own != others) {
    term = isPlayerWin ? "PvP_TimesUpSummary_WinKills" : "PvP_TimesUpSummary_LostKills";
  } else if (!isPlayerWin) {
    term = "PvP_TimesUpSummary_LevelLost";
  } else {
    term = healthLead.value_or(false) ? "PvP_TimesUpSummary_LevelWin" : "PvP_TimesUpSummary_LevelTie";
  }
  return ReplaceAll(Localization::Translate(term), "{Kills}", fmt::format("{}-{}", own, others));
}

void PvPTimeUpGameOverUI::ShowTimeUpNotification(bool isVictory) {
  if (!isVictory && m_ContainerRectTransform) m_ContainerRectTransform->SetLocalPosition({0.f, 53.f, 0.f});
  SetSummaryText(isVictory);
  // Both lines are activated at zero scale, so neither flashes at full size. The summary starts
  // growing only once the title is done, which puts the whole notice at about one second.
  for (const Ref<Text>& line : {m_TimeUpText, m_SummaryText}) {
    line->object()->SetActive(true);
    line->object()->SetLocalScale(kZero);
  }
  tween::Scale(m_TimeUpText->object(), 1.f, 0.5f).OnComplete(this, [this] {
    tween::Scale(m_SummaryText->object(), 1.f, 0.5f);
  });
}

}  // namespace qz
