#pragma once

#include "engine/content/action_list.h"
#include "engine/core/reflection/enum.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Scrollbar;

/// What content does at its ends.
ENGINE_ENUM(ScrollEdge, Elastic, Clamped, Free);

/// Moves a `content` rectangle behind a viewport, by finger, wheel or scrollbar, in real time. It takes drags anywhere
/// in its rectangle; a `UiMask` on the viewport does the cutting. Content smaller than the viewport rests by its pivot.
class ScrollView : public UiElement, public DragHandler, public WheelHandler {
 public:
  Ref<UiRect> content() const { return content_; }
  /// Its own rectangle unless it was given another.
  Ref<UiRect> viewport() const { return viewport_ ? viewport_ : rect(); }

  /// (0, 0) shows the content's bottom left end and (1, 1) its top right; beyond while it is stretched.
  Vec2 normalizedPosition() const;
  /// These apply pending layout first, and stop the coasting.
  void SetNormalizedPosition(Vec2 position);
  void SetNormalized(UiAxis axis, float position);
  float horizontalPosition() const { return normalizedPosition().x; }
  float verticalPosition() const { return normalizedPosition().y; }
  void SetHorizontalPosition(float position) { SetNormalized(kHorizontal, position); }
  void SetVerticalPosition(float position) { SetNormalized(kVertical, position); }

  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return finger_.has_value(); }

  // Also actions, so that another component can hand a drag on.
  void OnPrepareDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnWheel(const PointerEvent& event) override;
  std::optional<Rect> HitArea() const override { return rect()->LocalRect(); }

  bool horizontal = false;
  bool vertical = true;
  bool locked = false;  ///< The player cannot move it; code still can.
  ScrollEdge edge = ScrollEdge::Elastic;
  bool inertia = true;
  float deceleration = 0.135f;  ///< The share of its speed left after a second.
  float elasticity = 0.1f;      ///< Roughly the seconds it takes to spring back.
  float wheelStep = 160.f;
  Vec2 velocity;  ///< Canvas units a second.
  /// With the normalised position, late in each frame in which that, or the content's size, changed.
  ActionList<Vec2> onScrolled;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  /// Moves the content while no finger holds it.
  virtual void Coast(float seconds);

 private:
  ENGINE_TYPE(ScrollView, UiElement);

  bool Scrolls(UiAxis axis) const { return axis == kHorizontal ? horizontal : vertical; }
  /// The viewport and the content, padded to at least that size, in the space that the content moves in.
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  /// The move that would bring the content back within its ends, were it moved by `shift`.
  Vec2 Overshoot(Vec2 shift = {}) const;
  void Shift(Vec2 by);
  std::optional<Vec2> FingerPosition(const PointerEvent& event) const;
  void Report();

  Ref<UiRect> content_;
  Ref<UiRect> viewport_;
  Ref<Scrollbar> horizontalBar_;
  Ref<Scrollbar> verticalBar_;

  std::optional<int> finger_;
  Vec2 grip_;  ///< From the finger to the content's anchored position.
  Vec2 lastPosition_;
  Rect reportedView_, reportedContent_;
};

}  // namespace engine
