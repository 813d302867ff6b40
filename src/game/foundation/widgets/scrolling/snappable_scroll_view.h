#pragma once

#include <vector>

#include "engine/content/action_list.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/pointer_event.h"
#include "game/foundation/prelude.h"

namespace engine {
class Carousel;
class Scrollbar;
class UiGroup;
class UiRect;
}  // namespace engine

namespace qz {

/// Brings a scroll view, driven by its scrollbar, to rest on the element nearest the scrollbar's value, a moment
/// after the finger lets go. The element in focus is opaque, usable and scaled up; the others fade and shrink.
class SnappableScrollView : public Component, public PressHandler {
 public:
  /// Settles on the nearest element, at once when `snapDuration` is 0 or less, and then raises `OnSnapped`.
  void Snap(float snapDuration);
  void SmoothSnap() { Snap(snapDuration); }
  /// Moves to an element, whose index is held within the list. Raises nothing.
  void SnapAt(int snapIndex, float duration);
  /// Starts the wait before a smooth snap again.
  void DelayThenSnap();
  void StopSnapDelayCoroutine() { m_PendingSnap.Stop(); }
  void SetSnapControlEnabled(bool isEnabled);
  /// The element nearest the scrollbar's value, or -1 with none.
  int CurrentSnapIndex() const;

  const std::vector<Ref<UiRect>>& Elements() const { return elements; }
  void SetElements(std::vector<Ref<UiRect>> list);
  const std::vector<float>& snapValues() const { return m_SnapValues; }

  float getT() const { return t; }
  void setT(float value) { t = value; }

  /// A new touch keeps the view where the finger holds it.
  void OnPointerDown(const PointerEvent& event) override { StopSnapDelayCoroutine(); }

  ActionList<int> OnSnapped;  ///< With the element's index, after a `Snap` settles.

 private:
  ENGINE_TYPE(SnappableScrollView, Component);
  void OnCreate() override { Initialize(); }
  void OnFrame() override;
  void Initialize();
  /// Tweens the scrollbar from where it stands to `target`.
  Tween MoveScrollbar(float target, float duration);
  void Focus(int index, float duration);

  std::vector<Ref<UiRect>> elements;
  Ref<Scrollbar> scrollbar;
  float snapDuration = 0.f;  ///< Seconds of a smooth snap, and of the focus changes.
  float unfocusScale = 1.f;
  float focusScale = 0.f;
  float snapDelay = 0.f;  ///< Seconds between letting go and the smooth snap.
  bool highlightFocusedItem = true;
  std::vector<float> m_SnapValues;
  std::vector<Ref<UiGroup>> elementCanvasGroups;
  float t = 0.f;
  RoutineHandle m_PendingSnap;
};

/// Pages a carousel forwards every `timeToMoveNext` seconds, skipping a period that ends while it is being dragged.
class AutoMoveNextScrollSnap : public Component {
 public:
  Routine CR_AutoMoveNext();

 private:
  ENGINE_TYPE(AutoMoveNextScrollSnap, Component);
  void OnEnable() override;
  void OnDisable() override { m_Routine.Stop(); }

  float timeToMoveNext = 5.f;
  Ref<Carousel> horizontalScrollSnap;
  RoutineHandle m_Routine;
};

}  // namespace qz
