#pragma once

#include "engine/tween/tween_handle.h"
#include "game/framework/visibility/visibility_component.h"

namespace engine {
class UiGroup;
class UiRect;
}  // namespace engine

namespace qz {

/// Activates a popup's content, fades it and grows it in; shrinks, fades and deactivates it out. It runs on real
/// time, so it also works while the game is paused.
class ScaleUpVisibility : public VisibilityComponent {
 public:
  void Show() override;
  void Hide() override;
  /// These stop the running animation; a show also brings the content back to full size.
  void ShowImmediately() override;
  void HideImmediately() override;

  Ref<UiRect> container() const { return _Container; }
  Ref<UiGroup> canvasGroup() const { return _CanvasGroup; }

 private:
  ENGINE_TYPE(ScaleUpVisibility, VisibilityComponent);
  void OnCreate() override { TakeUpDefault(_ShowByDefault); }
  void SetTouchable(bool touchable) const;
  void StopTweens() const;

  Ref<UiRect> _Container;
  Ref<UiGroup> _CanvasGroup;
  float _AnimationTime = 0.5f;  ///< Seconds.
  Ease easeIn = Ease::OutQuint;
  Ease easeOut = Ease::OutQuint;
  bool _ShowByDefault = false;
  Tween fade, scale;
};

}  // namespace qz
