#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

namespace engine {

/// What something asks of a layout along one axis. A negative value asks nothing.
struct LayoutSize {
  float min = -1.f;
  float preferred = -1.f;
  float flexible = -1.f;  ///< Its weight when spare room is shared.
};

/// A component that works on its object's rectangle.
class UiElement : public Component {
 public:
  /// An object that has none gets one that fills its parent.
  Ref<UiRect> rect() const;

  /// The size it would like. Widths are settled first, so a height may depend on `rect()->width()`. Call
  /// `MarkLayoutDirty` when the answer changes.
  virtual LayoutSize Measure(UiAxis axis) { return {}; }
  /// Where it stops a finger, in its own space.
  virtual std::optional<Rect> HitArea() const { return std::nullopt; }
  /// Its size or pivot changed. Comes also before it is created; must not add or destroy anything.
  virtual void OnRectResized() {}

 protected:
  // A subclass that overrides one of these calls `Base::`.
  void OnEnable() override;
  void OnDisable() override;
  /// Has the layout around it redone at the end of the frame.
  void MarkLayoutDirty();

 private:
  ENGINE_TYPE(UiElement, Component);

  mutable Ref<UiRect> rect_;
};

}  // namespace engine
