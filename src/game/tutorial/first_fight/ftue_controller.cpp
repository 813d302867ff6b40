/*
 * Scripts the tutorial duel in one coroutine, Opening, which brings in the enemy, waits for the
 * Fight button and then for the stick, and raises OnLevelStart. The button handler and OnFrame
 * share the isFighting flag with it. From there events take over: the level's end runs
 * LevelEndSequence once, and camera shakes raise the crowd's level. Two one-second timers limit
 * how fast that level rises and bring it down again. The continue button records the fight and
 * leaves for the main scene.
 */
#include "game/tutorial/first_fight/ftue_controller.h"

#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/joystick.h"
#include "game/ai/ai_bot_controller.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/pilots/character_room_pvp.h"
#include "game/garage/pilots/character_system.h"
#include "game/items/item_variables.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/gameover/pvp_game_over_config_so.h"
#include "game/match/gameover/qz_pvp_game_over_ui.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/match/spawning/pvp_robot_spawner.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/robot/cameras/pre_fight_cameras.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/stage/qz_fighting_stage.h"
#include "game/tutorial/first_fight/ftue_double_tap_to_reverse.h"

namespace qz {

ENGINE_DESCRIBE(FTUEController) {
  REQUIRED(ftueDoubleTapToReverse);
  REQUIRED(fightButton);
  FIELD(canvasGroupVisibility_dragToMoveText);
  REQUIRED(box_1);
  REQUIRED(box_2);
  REQUIRED(gameUI);
  REQUIRED(gameOverUI);
  FIELD(firstCamera);
  REQUIRED(FTUE_Fighting);
  REQUIRED(ftueArenaSO);
  REQUIRED(currentChosenArenaVariable);
  REQUIRED(enemyInfoVariable);
  REQUIRED(enemyChassisSOVariable);
  REQUIRED(continueButton);
  FIELD(joystick);
  REQUIRED(levelController);
  REQUIRED(m_PVPGameOverConfigSO);
  FIELD(m_CharacterRoomPVP);
  ACTION(FightButtonAction);
  ACTION(OnContinueButtonClicked);
}

void FTUEController::OnCreate() {
  currentChosenArenaVariable->SetValue(ftueArenaSO);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &FTUEController::HandleLevelStarted);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &FTUEController::HandleLevelEnded);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnShakeCamera, this, &FTUEController::HandleSoundAudienceCheer);
  continueButton->onClick.Add(this, &FTUEController::OnContinueButtonClicked);
  fightButton->onClick.Add(this, &FTUEController::FightButtonAction);
}

// The chosen arena is shared with code outside this scene, so the tutorial arena set in OnCreate
// is taken back here.
void FTUEController::OnDestroy() {
  currentChosenArenaVariable->ResetValue();
  CountTimeLevelUpAudienceCheerCR.Stop();
  CountTimeAudienceCheerCR.Stop();
}

// Both searches include inactive objects, so a joystick or ready camera that is switched off in
// the scene is still found. They must come before Opening, which uses both.
void FTUEController::OnStart() {
  variableJoystick = FindInScenes<Joystick>(Inactive::Include);
  if (const auto ready = FindInScenes<ReadySetFightVCamController>(Inactive::Include))
    readySetFightCam = ready->ReadyVCam();
  Start(Opening());
}

// Reaches just the cars that exist at the moment of the call; a car spawned later keeps its own
// setting until the next call.
void FTUEController::SetPreviewOfAllCars(bool preview) {
  for (const Ref<CarPhysics>& car : FindAllInScenes<CarPhysics>()) car->SetIsPreview(preview);
}

Routine FTUEController::Opening() {
  GameEventHandler::Invoke(LogFTUEEventCode::StartFightButton);
  PlayCheer();
  RestartCheerTimers();
  // Spawn point 0 is the player's, which the level fills.
  const auto stage = QZFightingStage::Instance();
  const int points = stage ? static_cast<int>(stage->GetContestantSpawnPoints().size()) : 0;
  if (const auto spawner = levelController->object()->Get<PvPRobotSpawner>()) {
    // Starts at 1 to leave the player's point alone: two spawn points give one bot, while one
    // point, or no stage at all, gives none.
    for (int index = 1; index < points; ++index)
      spawner->SpawnBotRobotFTUE(enemyInfoVariable, enemyChassisSOVariable, index);
  }
  // Not looking for anyone yet: the player has not learnt to drive.
  Ref<AIBotController> enemyDriver;
  // The bots must be spawned before this search. If several drivers are not the player's, the last
  // one found is kept.
  for (const Ref<AIBotController>& driver : FindAllInScenes<AIBotController>()) {
    if (driver->Robot() && !IsLocalPlayer(*driver->Robot())) enemyDriver = driver;
  }
  if (enemyDriver) enemyDriver->RadarDetector().SetIsEnabled(false);
  co_await EndOfFrame();

  SetPreviewOfAllCars(true);
  if (readySetFightCam) readySetFightCam->SetEnabled(true);
  if (variableJoystick) variableJoystick->object()->SetActive(false);
  if (canvasGroupVisibility_dragToMoveText) canvasGroupVisibility_dragToMoveText->Hide();
  box_1->Show();
  while (!isFighting) co_await NextFrame();

  box_1->Hide();
  gameUI->Show();
  if (readySetFightCam) readySetFightCam->SetEnabled(false);
  co_await Seconds(1.f);
  box_2->Show();
  co_await Seconds(1.f);
  box_2->Hide();
  if (variableJoystick) variableJoystick->object()->SetActive(true);
  if (canvasGroupVisibility_dragToMoveText) canvasGroupVisibility_dragToMoveText->Show();
  while (!variableJoystick || variableJoystick->direction() == Vec2(0.f)) co_await NextFrame();

  GameEventHandler::Invoke(LogFTUEEventCode::StartControl);
  if (canvasGroupVisibility_dragToMoveText) canvasGroupVisibility_dragToMoveText->Hide();
  if (enemyDriver) enemyDriver->RadarDetector().SetIsEnabled(true);
  ftueDoubleTapToReverse->StartFTUEDoubleTapToReverse();
  co_await Seconds(0.25f);
  // HandleLevelStarted listens to this event too and turns preview on a frame later. The release
  // is therefore started after the event: it has to run last for the cars to end up out of
  // preview.
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelStart);
  Start(ReleasePreviewNextFrame());
}

Routine FTUEController::ReleasePreviewNextFrame() {
  co_await NextFrame();
  SetPreviewOfAllCars(false);
}

// Opening polls this flag every frame and goes on once it is set; the same flag stops OnFrame from
// forcing the ready camera back on.
void FTUEController::FightButtonAction() {
  isFighting = true;
  fightButton->object()->SetActive(false);
  GameEventHandler::Invoke(LogFTUEEventCode::EndFightButton);
}

void FTUEController::OnFrame() {
  // Until Fight is pressed the ready camera holds the view, whatever else asks for it.
  if (!isFighting && readySetFightCam && !readySetFightCam->IsEnabled()) readySetFightCam->SetEnabled(true);
}

void FTUEController::HandleLevelStarted() { Start(PreviewOnNextFrame()); }

Routine FTUEController::PreviewOnNextFrame() {
  co_await NextFrame();
  SetPreviewOfAllCars(true);
}

// The sound changes run for every level-end event, but the closing sequence starts just once, as
// std::exchange returns the old value of the flag while setting it.
void FTUEController::HandleLevelEnded() {
  if (const auto sound = SoundManager::Instance()) {
    // PlayCheer starts the crowd loop with this same object as its last argument, which is how the
    // loop is found again here.
    sound->StopLoopSFX(object());
    sound->PlayLoopSFX(QZSFX::UIWinGuitar, 1.f);
  }
  // With the timers stopped, the fall of the crowd level can no longer call PlayCheer over the
  // victory music.
  CountTimeLevelUpAudienceCheerCR.Stop();
  CountTimeAudienceCheerCR.Stop();
  if (std::exchange(levelEndStarted_, true)) return;
  Start(LevelEndSequence());
}

Routine FTUEController::LevelEndSequence() {
  const Ref<CharacterRoomPVP> room = FindInScenes<CharacterRoomPVP>();
  const PVPGameOverConfigSO& config = *m_PVPGameOverConfigSO;
  // The three configured times are waited as one sum before anything on screen changes.
  co_await Seconds(config.TimeEndWaitWinCamera + config.TimeMoveWinCamDuration + config.TimeWaitCharacter);
  const Ref<CharacterSystem> pilot = room ? room->CharacterPlayer() : nullptr;
  if (pilot) pilot->SetActivePVP(false);
  const Ref<Camera> camera = MainCameraFindCache::Get();
  const Ref<CameraDirector> director = camera ? camera->object()->Get<CameraDirector>() : nullptr;
  if (director) director->defaultBlend = {BlendStyle::EaseInOut, config.TimeMoveWinCamDuration};
  gameUI->Hide();
  // The tutorial is won whatever the fight's outcome.
  if (!room) co_return;
  // Must be set before the final camera is switched on, so that the view jumps to it instead of
  // gliding there.
  if (director) director->defaultBlend = {BlendStyle::Cut, 0.f};
  gameOverUI->ShowHeader();
  if (pilot) pilot->object()->SetActive(true);
  if (room->FinalCamera()) room->FinalCamera()->SetActive(true);
  if (pilot) {
    pilot->SetCurrentState(CharacterState::Victory);
    pilot->DisableController(true);
  }
  co_await Seconds(config.TimeWaitCharacter);
  gameOverUI->Show(ftueArenaSO, true, false, true, nullptr, false);
}

// The finished fight is recorded and logged before the scene load is requested, because this
// controller belongs to the scene being left.
void FTUEController::OnContinueButtonClicked() {
  FTUE_Fighting->SetValue(true);
  GameEventHandler::Invoke(LogFTUEEventCode::EndControl);
  SceneManager::LoadScene(SceneName::MainScene, SceneMode::Single, false, true);
}

// --- The crowd ------------------------------------------------------------------------------------------------------

EnumValue FTUEController::GetSFXlevel(int level) {
  // Levels outside 1 to 3 are tolerated: zero or less sounds like 1, and anything above 2 like 3.
  if (level <= 1) return SFX::Audience_Level1;
  if (level == 2) return SFX::Audience_Level2;
  return SFX::Audience_Level3;
}

void FTUEController::PlayCheer() {
  if (const auto sound = SoundManager::Instance())
    sound->PlayLoopSFX(GetSFXlevel(_audienceCheerLevel), 1.f, true, false, object());
}

// Each old timer is stopped before its new one starts; two copies running at once would count the
// shared counters down twice as fast.
void FTUEController::RestartCheerTimers() {
  CountTimeLevelUpAudienceCheerCR.Stop();
  CountTimeLevelUpAudienceCheerCR = Start(CountTimeLevelUpAudienceCheer());
  CountTimeAudienceCheerCR.Stop();
  CountTimeAudienceCheerCR = Start(CountTimeAudienceCheer());
}

// The counter is set to 3 somewhere between two ticks and reaches 0 on the third tick after that,
// so further hits are ignored for two to three seconds. At level 3 a hit that gets through leaves
// the level as it is but still puts the ten-second countdown back to its start.
void FTUEController::HandleSoundAudienceCheer() {
  // At most one rise in three seconds, however many hits come.
  if (_countTimeLevelUpCheer > 0) return;
  _countTimeLevelUpCheer = 3;
  _audienceCheerLevel = std::min(_audienceCheerLevel + 1, _audienceCheerMaxLevel);
  _timeCountDecreaseAudienceCheer = 10;
  PlayCheer();
}

// Counts on below zero while no hit comes, which does no harm because the handler just tests for a
// value above zero. The first step is taken at once, so the starting 3 is used up two seconds
// after the timer starts.
Routine FTUEController::CountTimeLevelUpAudienceCheer() {
  while (true) {
    --_countTimeLevelUpCheer;
    co_await Seconds(1.f);
  }
}

Routine FTUEController::CountTimeAudienceCheer() {
  while (true) {
    // The order of the tests matters: at level 1 the countdown is not touched and stays at 10 for
    // the next rise. Left alone at level 3, the crowd falls to 2 on the tenth tick and to 1 on the
    // twentieth, then stays there.
    if (_audienceCheerLevel >= 2 && --_timeCountDecreaseAudienceCheer <= 0) {
      --_audienceCheerLevel;
      _timeCountDecreaseAudienceCheer = 10;
      PlayCheer();
    }
    co_await Seconds(1.f);
  }
}

}  // namespace qz
