#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {

/// How a row or column sizes its children along one axis: `Keep` leaves their rectangles, `Fit` gives them what they
/// prefer, `Fill` also shares out all spare room. A child that has no `rect`, or whose `LayoutItem` or `SizeFitter`
/// speaks of that axis, is fitted even under `Keep`.
ENGINE_ENUM(ChildSize, Keep, Fit, Fill);

/// What rows and columns share.
class LineLayout : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Change(spacing_, spacing); }
  void SetChildSize(UiAxis axis, ChildSize size) { Change(axis == kHorizontal ? childWidth_ : childHeight_, size); }

  LayoutSize Measure(UiAxis axis) override;
  void Arrange(UiAxis axis) override;

 protected:
  explicit LineLayout(UiAxis along) : along_(along) {}

 private:
  ENGINE_TYPE(LineLayout, LayoutGroup);

  /// With no value negative.
  LayoutSize MeasureChild(const UiRect& child, UiAxis axis) const;
  std::vector<LayoutSize> MeasureAll(const std::vector<Ref<UiRect>>& members, UiAxis axis) const;
  /// Without the padding.
  LayoutSize Total(const std::vector<LayoutSize>& sizes, UiAxis axis) const;

  UiAxis along_;
  float spacing_ = 0.f;
  ChildSize childWidth_ = ChildSize::Keep;
  ChildSize childHeight_ = ChildSize::Keep;
};

/// Children side by side, from the left.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(kHorizontal) {}

 private:
  ENGINE_TYPE(RowLayout, LineLayout);
};

/// Children one below the other.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(kVertical) {}

 private:
  ENGINE_TYPE(ColumnLayout, LineLayout);
};

}  // namespace engine
