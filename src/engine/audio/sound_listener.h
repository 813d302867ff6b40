#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears: positional sounds are heard from the listener enabled last. Without any, every sound is flat.
class SoundListener : public Component {
 public:
  /// Empty when none is enabled.
  static Ref<SoundListener> Current();

  /// Holds every sound where it is. So does a paused application.
  static void SetPaused(bool paused);
  static bool IsPaused();

 private:
  ENGINE_TYPE(SoundListener, Component);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
