/*
 * Ties a scene's sound libraries to the sound manager: they are added at start, or by a call to
 * Initialize when m_SelfInitialize is off, and taken out again on destruction.
 */
#include "game/framework/sound/scene_sound_library.h"

#include "game/framework/sound/sound_manager.h"

namespace qz {

ENGINE_DESCRIBE(SceneSoundLibrary) {
  FIELD(m_SelfInitialize);
  FIELD(m_SceneSFXLibrarySO);
  FIELD(m_SceneBGMLibrarySO);
  ACTION(Initialize);
}

void SceneSoundLibrary::Initialize() {
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->AddSceneSoundLibrary(this);
}

void SceneSoundLibrary::OnStart() {
  if (m_SelfInitialize) Initialize();
}

void SceneSoundLibrary::OnDestroy() {
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->RemoveSceneSoundLibrary(this);
}

}  // namespace qz
