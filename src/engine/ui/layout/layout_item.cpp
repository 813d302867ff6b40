/*
 * Holds an object's own size requests and hands them out by axis. Negative values pass through
 * `Measure` as they are, and `MeasureRect` then leaves the other elements' answer alone. Setting a
 * value it already has does not mark the layout dirty.
 */
#include "engine/ui/layout/layout_item.h"

#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(LayoutItem) {
  FIELD_AS(ignored_, "ignored");
  FIELD_AS(minWidth_, "minWidth");
  FIELD_AS(minHeight_, "minHeight");
  FIELD_AS(width_, "width");
  FIELD_AS(height_, "height");
  FIELD_AS(flexWidth_, "flexWidth");
  FIELD_AS(flexHeight_, "flexHeight");
}

void LayoutItem::SetIgnored(bool ignored) {
  if (std::exchange(ignored_, ignored) != ignored) MarkLayoutDirty();
}

LayoutSize LayoutItem::Measure(UiAxis axis) {
  return axis == kHorizontal ? LayoutSize{minWidth_, width_, flexWidth_} : LayoutSize{minHeight_, height_, flexHeight_};
}

void LayoutItem::Change(float& field, float value) {
  if (std::exchange(field, value) != value) MarkLayoutDirty();
}

}  // namespace engine
