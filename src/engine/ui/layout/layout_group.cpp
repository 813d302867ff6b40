/*
 * Gives layouts their shared steps: listing the members, finding the room inside the padding,
 * aligning a block in it and placing a child. Starts are measured from the left or top edge, and
 * `Put` turns them into anchored positions.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/core/reflection/describe.h"
#include "engine/ui/layout/layout_item.h"

namespace engine {

ENGINE_DESCRIBE(LayoutGroup) {
  FIELD_AS(padding_, "padding");
  FIELD_AS(align_, "align");
  FIELD_AS(reversed_, "reversed");
}

std::vector<Ref<UiRect>> LayoutGroup::Members() const {
  std::vector<Ref<UiRect>> members;
  for (const Ref<SceneObject>& child : object()->Children()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    const Ref<LayoutItem> item = child->Get<LayoutItem>();
    if (rect && child->IsActiveSelf() && !(item && item->IsEnabled() && item->ignored())) members.push_back(rect);
  }
  if (reversed_) std::ranges::reverse(members);
  return members;
}

float LayoutGroup::Room(UiAxis axis) const { return rect()->size()[axis] - padding_.Total()[axis]; }

float LayoutGroup::AlignedStart(UiAxis axis, float length) const {
  // Alignment counts upwards but vertical starts count downwards, hence the flip: 100 to spare
  // with a y of 1 starts at 0, with 0 at 100.
  return (Room(axis) - length) * (axis == kHorizontal ? alignment().x : 1.f - alignment().y);
}

void LayoutGroup::Put(UiRect& child, UiAxis axis, float start, float length) const {
  constexpr Vec2 kTopLeft(0.f, 1.f);
  // Read before the anchors change, so that the length on the other axis is carried over.
  Vec2 size = child.size();
  size[axis] = length;
  child.SetAnchors(kTopLeft, kTopLeft);
  child.SetSizeDelta(size);

  Vec2 position = child.anchoredPosition();
  if (axis == kHorizontal) {
    position.x = padding_.left + start + length * child.pivot().x;
  } else {
    // Down is negative: padding 10, start 0, length 40 and a pivot of 0.5 give -30.
    position.y = -(padding_.top + start + length * (1.f - child.pivot().y));
  }
  child.SetAnchoredPosition(position);
}

}  // namespace engine
