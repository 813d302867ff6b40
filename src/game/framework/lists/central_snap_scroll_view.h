#pragma once

#include <vector>

#include "engine/content/action_list.h"
#include "engine/ui/pointer_event.h"
#include "game/foundation/prelude.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine

namespace qz {

/// An endless horizontal carousel of its child rectangles: they stand `spacing` apart through the view's centre and
/// wrap round as a ring; the central one is widened and its neighbours pushed aside. A released drag coasts, slows
/// by `inertia` and snaps the nearest item to the centre.
///
/// The items carry view indices i over all integers: view index i shows the item at list position i mod n, at
/// x = spacing * i - position before widening.
class CentralSnapScrollView : public Component, public DragHandler {
 public:
  void Init(std::vector<Ref<UiRect>> elements);
  /// Snaps the item to the centre; nothing while blocked.
  void ScrollToItem(Ref<UiRect> item);
  /// Jumps there at once, blocked or not.
  void SetPosition(Ref<UiRect> item);
  /// The layout pass, run after every change of `position`.
  void UpdateViewPosition();

  int CurrentCentralIndex() const { return currentCentralIndex_; }
  float position() const { return position_; }
  const std::vector<Ref<UiRect>>& viewList() const { return viewList_; }
  bool IsBlock = false;  ///< Refuses drags and `ScrollToItem`.

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override { return std::abs(direction.x) >= std::abs(direction.y); }

  ActionList<> OnIndexChanged;
  Event<> IndexPositionChanged;

 private:
  ENGINE_TYPE(CentralSnapScrollView, Component);
  void OnStart() override;
  Ref<Canvas> canvas();
  float GetDragDelta(const PointerEvent& event);
  /// The view index that brings the item to the centre.
  std::optional<int> TargetOf(Ref<UiRect> item) const;
  Routine EndDragSnapCR();
  Routine SnapToIndexCR(int index);

  RoutineHandle snapCR;
  Ref<Canvas> _canvas;
  std::vector<Ref<UiRect>> childElements;
  int currentCentralIndex_ = 0;
  int currentCentralViewIndex = 0;
  float position_ = 0.f;
  float spacing = 300.f;      ///< Between item centres, and the width of an item away from the centre.
  float zeroSpacing = 300.f;  ///< How far the neighbours are pushed aside; half the extra width of the central item.
  int zeroPaddingIndex = 0;
  float snapTime = 0.2f;  ///< Seconds.
  float inertia = 100.f;  ///< Units a frame by which the coasting slows each second.
  bool autoInit = true;   ///< Takes the children as items when it starts.
  float velocity = 0.f;
  std::vector<Ref<UiRect>> displayList_;
  std::vector<Ref<UiRect>> viewList_;
};

}  // namespace qz
