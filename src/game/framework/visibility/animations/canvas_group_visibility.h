#pragma once

#include "game/framework/visibility/visibility_component.h"

namespace engine {
class UiGroup;
}

namespace qz {

/// Fades a panel in and out. Touches follow at once: a panel that is fading out no longer takes them.
class CanvasGroupVisibility : public VisibilityComponent {
 public:
  void Show() override { Fade(true, _AnimationTime); }
  void Hide() override { Fade(false, _AnimationTime); }
  /// These finish at the next tween step.
  void ShowImmediately() override { Fade(true, 0.f); }
  void HideImmediately() override { Fade(false, 0.f); }
  const Ref<UiGroup>& canvasGroup() const { return _CanvasGroup; }

 private:
  ENGINE_TYPE(CanvasGroupVisibility, VisibilityComponent);
  void OnCreate() override;
  void Fade(bool in, float duration);

  Ref<UiGroup> _CanvasGroup;    ///< Without it, nothing happens.
  float _AnimationTime = 0.5f;  ///< Seconds.
  bool _ShowByDefault = false;
  bool _IsIndependentUpdate = false;  ///< Real time, whatever the game's time scale.
};

}  // namespace qz
