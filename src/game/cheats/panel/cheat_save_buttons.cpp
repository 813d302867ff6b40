#include "game/cheats/panel/cheat_save_buttons.h"

#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/scenes/scene_manager.h"

namespace qz {

ENGINE_DESCRIBE(CheatSkipAllFTUEButton) {
  REQUIRED(m_CheatButton);
  FIELD(m_PprefFTUEList);
  ACTION(SkipAll);
}

void CheatSkipAllFTUEButton::OnCreate() { m_CheatButton->onClick.Add(this, &CheatSkipAllFTUEButton::SkipAll); }

void CheatSkipAllFTUEButton::SkipAll() {
  // Done, whatever the flag's authored start: some lessons come as done, and undoing them would lock a player out.
  for (const Ref<PPrefBoolVariable>& flag : m_PprefFTUEList) {
    if (flag) flag->SetValue(true);
  }
  SceneManager::LoadScene(SceneName::InitializationScene, SceneMode::Single, true, true);
}

ENGINE_DESCRIBE(CheatDeleteData) {
  REQUIRED(m_Button);
  ACTION(Wipe);
}

void CheatDeleteData::OnCreate() { m_Button->onClick.Add(this, &CheatDeleteData::Wipe); }

void CheatDeleteData::Wipe() {
  // Everything else goes first, so that what saves itself when destroyed saves before the files are removed.
  const Ref<SceneObject> own = object()->Root();
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
    if (root != own) DestroyNow(root);
  }
  SaveFile::DeleteAll();
  Preferences::DeleteAll();
  Preferences::Commit();
  App::RequestQuit();
}

}  // namespace qz
