#pragma once

#include "game/framework/visibility/visibility_component.h"

namespace engine {
class UiRect;
}

namespace qz {

/// Slides a panel between its home (0, 0) and `hidePosition` at an even speed: all the way in `transitionDuration`
/// of game time, and a slide turned back half-way takes half as long to return.
class RectTransformTween : public VisibilityComponent {
 public:
  void Show() override { SlideTo(0.f); }
  void Hide() override { SlideTo(1.f); }
  /// These raise no events.
  void ShowImmediately() override { Place(0.f); }
  void HideImmediately() override { Place(1.f); }

  /// 0 when shown, 1 when hidden.
  float NormalizedTime() const { return normalizedTime; }

 private:
  ENGINE_TYPE(RectTransformTween, VisibilityComponent);
  void OnCreate() override { TakeUpDefault(showByDefault); }
  void Place(float at);
  void SlideTo(float target);
  void MoveContainer() const;
  Routine Slide();

  float transitionDuration = 0.3f;  ///< Seconds for the whole way.
  Vec2 hidePosition;                ///< The anchored position when hidden.
  bool showByDefault = false;
  Ref<UiRect> container;

  RoutineHandle slide;
  float normalizedTime = 0.f;
  float targetNormalizedTime = 0.f;
};

}  // namespace qz
