/*
 * Drives a running match from the cheat panel and reports arena results. The win and flip buttons
 * look up the level controller through the object cache and do nothing when there is none. The win
 * rate text is independent of both: it listens for completed scene loads and rebuilds its lines
 * from the tournament's arenas when the main scene arrives.
 */
#include "game/cheats/panel/cheat_match_buttons.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/framework/framework_events.h"
#include "game/framework/scene_name.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/level/qz_level_controller.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/health/competitor.h"

namespace qz {

ENGINE_DESCRIBE(CheatWinPvPButton) {
  REQUIRED(m_WinButton);
  ACTION(Win);
}

void CheatWinPvPButton::OnStart() { m_WinButton->onClick.Add(this, &CheatWinPvPButton::Win); }
void CheatWinPvPButton::OnDestroy() { m_WinButton->onClick.RemoveAll(this); }

void CheatWinPvPButton::Win() {
  // Looked up at the first press and then kept. A failed lookup leaves the field null, so the next
  // press tries again.
  if (!levelController_) levelController_ = ObjectFindCache<QZLevelController>::Get();
  // The victory alone ends the level as won. Telling the match of a leave as well, as a surrender does, would make
  // the match count it as the player's defeat.
  if (levelController_) levelController_->SetVictory(true);
}

ENGINE_DESCRIBE(CheatFlipPlayer) {
  REQUIRED(m_Button);
  FIELD(flip);
  ACTION(Flip);
}

void CheatFlipPlayer::OnCreate() { m_Button->onClick.Add(this, &CheatFlipPlayer::Flip); }

void CheatFlipPlayer::Flip() {
  const Ref<QZLevelController> level = ObjectFindCache<QZLevelController>::Get();
  if (!level) return;
  Ref<CarPhysics> car;
  for (const Ref<Competitor>& competitor : level->Competitors()) {
    const auto info = competitor ? competitor->PersonalInfo() : nullptr;
    // Only the local player's robot is turned; competitors without personal info are passed over.
    if (!info || !info->isLocal()) continue;
    car = competitor->object()->GetInChildren<CarPhysics>();
    break;
  }
  if (!car) return;
  // The old value decides this press and its opposite is stored for the next: true gives a roll of
  // 180, then false gives 0. It comes after the car check, so a press that finds no car does not
  // use up a turn.
  const bool over = std::exchange(flip, !flip);
  const Ref<SceneObject> chassis = car->object();
  const Ref<SceneObject> parent = chassis->Parent();
  if (!parent) return;
  // The parent moves to the chassis and the chassis offset is then zeroed, which leaves the robot
  // where it was but with both origins together. The roll below thus turns it on the spot instead
  // of swinging it around the parent. The chassis position has to be read before its offset is
  // cleared.
  parent->SetPosition(chassis->Position());
  chassis->SetLocalPosition(Vec3(0.f));
  const Vec3 angles = parent->Euler();
  parent->SetEuler(Vec3(angles.x, angles.y, over ? 180.f : 0.f));
}

ENGINE_DESCRIBE(CheatWinRateButton) {
  REQUIRED(winRatePercentageText);
  REQUIRED(tournamentSO);
  ACTION(Refresh);
}

void CheatWinRateButton::OnCreate() {
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this,
                                   &CheatWinRateButton::OnLoadSceneCompleted);
}

void CheatWinRateButton::OnDestroy() {
  // Matches the registration in OnCreate, so that no event reaches a destroyed component.
  GameEventHandler::RemoveActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this);
}

void CheatWinRateButton::OnLoadSceneCompleted(std::string destination) {
  if (destination == EnumName(SceneName::MainScene)) Refresh();
}

void CheatWinRateButton::Refresh() { winRatePercentageText->SetText(WinRates()); }

std::string CheatWinRateButton::WinRates() const {
  const auto rate = [](int won, int played) {
    // An arena with no matches divides by 1 and shows 0. Rounding goes up at two decimals: 1 win
    // in 3 is 33.333 and shows as 33.34.
    return FloatHelper::Ceil(static_cast<float>(won) / static_cast<float>(std::max(played, 1)) * 100.f, 2);
  };
  std::string lines;
  for (const Ref<PvPArenaSO>& each : tournamentSO->arenas()) {
    const Ref<QZPvPArenaSO> arena = each.As<QZPvPArenaSO>();
    // Arenas of another type have no counts per mode to read and get no line.
    if (!arena) continue;
    lines += fmt::format("Arena {0}: {1}% - {2}%\n", arena->index() + 1,
                         rate(arena->totalNumOfWonMatches(Mode::Normal), arena->totalNumOfPlayedMatches_Normal()),
                         rate(arena->totalNumOfWonMatches(Mode::Battle), arena->totalNumOfPlayedMatches_Battle()));
  }
  return lines;
}

}  // namespace qz
