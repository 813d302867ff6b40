#pragma once

#include <vector>

#include "game/framework/sound/sound_library_so.h"

namespace qz {

/// Sound libraries that a scene brings along: the sound service looks in them while the component lives.
class SceneSoundLibrary : public Component {
 public:
  /// Registers with the sound service, when there is one.
  void Initialize();

  const std::vector<Ref<SoundLibrarySO>>& SceneSFXLibrarySO() const { return m_SceneSFXLibrarySO; }
  const std::vector<Ref<SoundLibrarySO>>& SceneBGMLibrarySO() const { return m_SceneBGMLibrarySO; }

 private:
  ENGINE_TYPE(SceneSoundLibrary, Component);
  void OnStart() override;
  void OnDestroy() override;

  bool m_SelfInitialize = true;  ///< Registers when it starts.
  std::vector<Ref<SoundLibrarySO>> m_SceneSFXLibrarySO;
  std::vector<Ref<SoundLibrarySO>> m_SceneBGMLibrarySO;
};

}  // namespace qz
