/*
 * Small helpers for the first-time tutorial: one polls the stick's knob to put the hand away, one
 * narrows the list of watched robots, and one keeps a background up until the equip step is
 * recorded as done.
 */
#include "game/tutorial/first_fight/first_fight_pieces.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/home_events.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/tutorial/main_screen/ftue_main_scene.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(FTUEPlayerFirstMove) {
  REQUIRED(cursor);
  FIELD(handFTUE);
}
ENGINE_DESCRIBE(PvPCheckBotImmobilized_FTUE) {}
ENGINE_DESCRIBE(FTUEBackground) { REQUIRED(bg); }
ENGINE_DESCRIBE(FTUEActiveSkill) {}

void FTUEPlayerFirstMove::OnFrame() {
  // Only sideways counts: a drag straight up or down leaves the hand.
  if (hasMove || cursor->anchoredPosition().x == 0.f) return;
  hasMove = true;
  if (handFTUE) handFTUE->SetActive(false);
}

void PvPCheckBotImmobilized_FTUE::HandleCompetitorJoined(const EventParams& parameters) {
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  // A robot that joins twice is kept once, and any robot but the local player's is dropped here,
  // so it never enters the list.
  if (!robot || std::ranges::find(robots, robot) != robots.end() || !IsLocalPlayer(*robot)) return;
  robots.push_back(robot);
}

void FTUEBackground::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this,
                                   &FTUEBackground::OnBuildEntryPressed);
}

// Returns true after destroying this component's own object, so a caller must not touch bg or any
// other member after that. Without a main scene director the step counts as not done and the
// background stays.
bool FTUEBackground::GoneWithTheEquip() {
  const auto director = FTUEMainScene::Instance();
  if (!director || !IsStepDone(director->FTUE_Equip)) return false;
  DestroyNow(object());
  return true;
}

void FTUEBackground::OnStart() {
  if (!GoneWithTheEquip()) bg->SetEnabled(true);
}

void FTUEBackground::OnBuildEntryPressed() {
  if (!GoneWithTheEquip()) bg->SetBlocks(true);
}

}  // namespace qz
