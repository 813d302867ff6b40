/*
 * Turns scene-load events into looping music: OnCreate subscribes, and the handler maps the
 * scene's name to a sound key and hands it to the sound manager, with this component's object as
 * owner.
 */
#include "game/framework/sound/bgm_player.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/sound/sound_manager.h"

namespace qz {

ENGINE_DESCRIBE(BGMPlayer) {}

void BGMPlayer::OnCreate() {
  // The listener ends with this component, so a music object that goes takes it along.
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this,
                                   &BGMPlayer::OnLoadSceneCompleted);
}

void BGMPlayer::OnLoadSceneCompleted(const EventParams& params) {
  const std::optional<std::string> scene = params.TryGet<std::string>(0);
  if (!scene) return;
  SFX music;
  if (*scene == "MainScene") {
    music = SFX::BGM_MainScene;
  } else if (*scene == "PvP" || *scene == "FTUE_Brindlecove") {
    music = SFX::BGM_BattleScene;
  } else {
    return;
  }
  // Going from "PvP" to "FTUE_Brindlecove" does not restart the theme: for an unchanged clip
  // PlayLoopSFX sets only the volume.
  if (const Ref<SoundManager> sounds = SoundManager::Instance())
    sounds->PlayLoopSFX(music, 0.75f, true, false, object());
}

}  // namespace qz
