/*
 * Creates the cheat panel from its template after the first scene, stopping quietly if the game
 * data is absent, developer mode is off or no panel could be made.
 */
#include "game/cheats/cheat_mode.h"

#include "engine/core/phases.h"
#include "game/foundation/prelude.h"
#include "game/framework/boot/game_data_so.h"

namespace qz {

void CheatMode::AutoInstantiate_Resources() {
  const Ref<GameDataSO> data = GameDataSO::Instance();
  if (!data || !data->isDevMode()) return;
  const Ref<SceneObject> panel = Instantiate(Content::Load<SceneObject>(kTemplate));
  if (!panel) return;
  panel->SetName(std::string(kTemplate));
  KeepAlive(panel);
}

ENGINE_PHASE_HOOK(Phase::AfterFirstScene, 0, CheatMode::AutoInstantiate_Resources);

}  // namespace qz
