#pragma once

#include "game/framework/visibility/visibility_component.h"

namespace engine {
class UiGroup;
}

namespace qz {

/// Zooms a panel in from nothing and out again; touches follow at once, the look at the ends.
class ZoomingVisibility : public VisibilityComponent {
 public:
  void Show() override { Zoom(true, _AnimationTime); }
  void Hide() override { Zoom(false, _AnimationTime); }
  /// These finish at the next tween step.
  void ShowImmediately() override { Zoom(true, 0.f); }
  void HideImmediately() override { Zoom(false, 0.f); }

 private:
  ENGINE_TYPE(ZoomingVisibility, VisibilityComponent);
  void OnCreate() override;
  void Zoom(bool in, float duration);

  Ref<UiGroup> _CanvasGroup;     ///< Without it, nothing happens.
  float _AnimationTime = 0.25f;  ///< Seconds.
  bool _ShowByDefault = false;
};

}  // namespace qz
