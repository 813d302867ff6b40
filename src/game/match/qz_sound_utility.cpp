/*
 * Keeps one fighting flag, raised by the level-start event and lowered by the level-end event, and
 * answers the static queries from it. The flag follows the game only while a component is
 * subscribed, between OnCreate and OnDestroy. The scene-load event leaves the flag alone and just
 * unpauses the listener.
 */
#include "game/match/qz_sound_utility.h"

#include "engine/audio/sound_listener.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(QZSoundUtility) {}

namespace {

// Reached through PerRun and not a member, because the static queries have no instance to read.
struct FightState {
  bool fighting = false;
};

}  // namespace

bool QZSoundUtility::IsFightingPVP() { return PerRun<FightState>().fighting; }

bool QZSoundUtility::IsOnSound() {
  const Ref<Scene> scene = Scenes::Active();
  if (!scene || !IsFightingPVP()) return false;
  const std::string& name = scene->name();
  return name == "PvP" || name == "PvP_BossFight" || name == "FTUE_Fighting";
}

void QZSoundUtility::OnCreate() {
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &QZSoundUtility::OnStartLevel);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &QZSoundUtility::OnLevelEnded);
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this,
                                   &QZSoundUtility::HandleLoadSceneCompleted);
}

// Mirrors OnCreate pair by pair, so a subscription added there needs its removal here.
void QZSoundUtility::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this, &QZSoundUtility::OnStartLevel);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this, &QZSoundUtility::OnLevelEnded);
  GameEventHandler::RemoveActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this,
                                      &QZSoundUtility::HandleLoadSceneCompleted);
}

void QZSoundUtility::OnStartLevel() { PerRun<FightState>().fighting = true; }

void QZSoundUtility::OnLevelEnded() { PerRun<FightState>().fighting = false; }

void QZSoundUtility::HandleLoadSceneCompleted() { SoundListener::SetPaused(false); }

}  // namespace qz
