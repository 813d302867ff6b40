/*
 * Lays children out in a row or a column. Each child is first reduced to a minimum, a preferred
 * length and a flexible weight; `Total` joins these for the whole line, and both `Measure` and
 * `Arrange` build on the result. Lengths add up along the line, while across it the largest counts
 * and each child is sized by itself.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/core/reflection/describe.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/layout/size_fitter.h"

namespace engine {

ENGINE_DESCRIBE(LineLayout) {
  SHORT_FORM(spacing);
  FIELD_AS(spacing_, "spacing");
  FIELD_AS(childWidth_, "childWidth");
  FIELD_AS(childHeight_, "childHeight");
}

ENGINE_DESCRIBE(RowLayout) { NODE_KEY("row"); }
ENGINE_DESCRIBE(ColumnLayout) { NODE_KEY("column"); }

namespace {

LayoutSize Fixed(float length) { return {length, length, 0.f}; }

// A weight or length of 0 counts as asking; only negative values do not.
bool AsksThroughItem(const UiRect& child, UiAxis axis) {
  const Ref<LayoutItem> item = child.Get<LayoutItem>();
  if (!item || !item->IsEnabled()) return false;
  const LayoutSize asked = item->Measure(axis);
  return asked.min >= 0.f || asked.preferred >= 0.f || asked.flexible >= 0.f;
}

}  // namespace

LayoutSize LineLayout::MeasureChild(const UiRect& child, UiAxis axis) const {
  // A child that its own fitter sizes on this axis keeps its preferred length: it neither shrinks
  // nor takes spare room.
  if (const Ref<SizeFitter> fitter = child.Get<SizeFitter>(); fitter && fitter->IsEnabled() && fitter->Fits(axis)) {
    return Fixed(std::max(MeasureRect(child, axis).preferred, 0.f));
  }
  const ChildSize rule = axis == kHorizontal ? childWidth_ : childHeight_;
  // Under `Keep`, the present size stands unless the child is implicit or its item asks for
  // something.
  if (rule == ChildSize::Keep && !child.IsImplicit() && !AsksThroughItem(child, axis)) return Fixed(child.size()[axis]);

  LayoutSize size = MeasureRect(child, axis);
  const bool hasNoSize = size.preferred < 0.f;
  // Only an unasked weight is filled in, so an explicit 0 keeps a child from growing even under
  // `Fill`.
  if (size.flexible < 0.f && (rule == ChildSize::Fill || (hasNoSize && child.IsImplicit()))) size.flexible = 1.f;
  // With no preferred length and no weight, the child would collapse to its minimum or to nothing,
  // so it keeps its present size.
  if (hasNoSize && size.flexible <= 0.f) return Fixed(child.size()[axis]);
  return {std::max(size.min, 0.f), std::max(size.preferred, 0.f), std::max(size.flexible, 0.f)};
}

std::vector<LayoutSize> LineLayout::MeasureAll(const std::vector<Ref<UiRect>>& members, UiAxis axis) const {
  std::vector<LayoutSize> sizes;
  for (const Ref<UiRect>& child : members) sizes.push_back(MeasureChild(*child, axis));
  return sizes;
}

LayoutSize LineLayout::Total(const std::vector<LayoutSize>& sizes, UiAxis axis) const {
  const bool adds = axis == along_;
  const auto join = [adds](float a, float b) { return adds ? a + b : std::max(a, b); };
  // Spacing counts in both the minimum and the preferred length, so it never shrinks: three
  // children 10 apart start the sum at 20.
  LayoutSize total = Fixed(adds && !sizes.empty() ? spacing_ * static_cast<float>(sizes.size() - 1) : 0.f);
  for (const LayoutSize& size : sizes) {
    total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
  }
  return total;
}

LayoutSize LineLayout::Measure(UiAxis axis) {
  const LayoutSize total = Total(MeasureAll(Members(), axis), axis);
  const float margins = padding().Total()[axis];
  // Without a flexible child the line asks for no weight, rather than 0, so a parent's `Fill` can
  // still stretch it.
  return {total.min + margins, total.preferred + margins, total.flexible > 0.f ? total.flexible : -1.f};
}

void LineLayout::Arrange(UiAxis axis) {
  const std::vector<Ref<UiRect>> members = Members();
  const std::vector<LayoutSize> sizes = MeasureAll(members, axis);
  const float room = Room(axis);

  if (axis != along_) {
    for (size_t i = 0; i < members.size(); ++i) {
      // In a room of 200, a child preferring 120 gets 120, or all 200 if flexible. One with a
      // minimum above the room keeps that minimum and overflows.
      const float length = Clamp(room, sizes[i].min, sizes[i].flexible > 0.f ? kInfinity : sizes[i].preferred);
      Put(*members[i], axis, AlignedStart(axis, length), length);
    }
    return;
  }

  // Short of room, all shrink towards their minimum; spare room goes to the flexible ones.
  const LayoutSize total = Total(sizes, axis);
  // Children of 20 to 60 and 30 to 90, spaced by 10, total 60 to 160. A room of 110 is halfway, so
  // they get 40 and 60, which with the spacing fill it exactly.
  const float ease = InverseLerp(total.min, total.preferred, room);
  // Spare room of 90 over weights 1 and 2 adds 30 and 60. With no weights it stays unshared, and
  // the alignment decides where it goes.
  const float sparePerWeight = total.flexible > 0.f ? std::max(room - total.preferred, 0.f) / total.flexible : 0.f;
  float start = AlignedStart(axis, Lerp(total.min, total.preferred, ease) + sparePerWeight * total.flexible);
  for (size_t i = 0; i < members.size(); ++i) {
    const float length = Lerp(sizes[i].min, sizes[i].preferred, ease) + sparePerWeight * sizes[i].flexible;
    Put(*members[i], axis, start, length);
    start += length + spacing_;
  }
}

}  // namespace engine
