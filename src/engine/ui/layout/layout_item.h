#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Tells a layout how large its object wants to be, or to leave it alone.
class LayoutItem final : public UiElement {
 public:
  /// The parent's layout neither places nor counts an ignored object.
  bool ignored() const { return ignored_; }
  void SetIgnored(bool ignored);

  // A negative value asks nothing.
  void SetMin(UiAxis axis, float length) { Change(axis == kHorizontal ? minWidth_ : minHeight_, length); }
  void SetPreferred(UiAxis axis, float length) { Change(axis == kHorizontal ? width_ : height_, length); }
  void SetFlexible(UiAxis axis, float weight) { Change(axis == kHorizontal ? flexWidth_ : flexHeight_, weight); }
  LayoutSize Measure(UiAxis axis) override;

 private:
  ENGINE_TYPE(LayoutItem, UiElement);
  void Change(float& field, float value);

  bool ignored_ = false;
  float minWidth_ = -1.f, minHeight_ = -1.f;
  float width_ = -1.f, height_ = -1.f;
  float flexWidth_ = -1.f, flexHeight_ = -1.f;
};

}  // namespace engine
