#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/ui/ui_element.h"

namespace engine {

ENGINE_ENUM(FitAxes, None, Width, Height, Both);

/// Sizes its rectangle, about the pivot, to what the text or layout on the same object prefers: `SizeFitter: Height`.
class SizeFitter final : public UiElement {
 public:
  FitAxes axes() const { return axes_; }
  void SetAxes(FitAxes axes);
  bool Fits(UiAxis axis) const;
  /// Resizes along one axis now, if it fits that one.
  void Apply(UiAxis axis);

 private:
  ENGINE_TYPE(SizeFitter, UiElement);

  FitAxes axes_ = FitAxes::Both;
};

}  // namespace engine
