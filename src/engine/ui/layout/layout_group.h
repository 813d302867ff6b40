#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace engine {

/// Places its active children, which it anchors to its top left corner. An object has at most one.
class LayoutGroup : public UiElement {
 public:
  const Insets& padding() const { return padding_; }
  void SetPadding(const Insets& padding) { Change(padding_, padding); }
  /// Where the children gather when there is room to spare: (0, 0) is bottom left, (1, 1) top right.
  Vec2 alignment() const { return align_.min; }
  void SetAlignment(Vec2 alignment) { Change(align_.min, alignment); }
  /// Whether the last child takes the first place.
  bool reversed() const { return reversed_; }
  void SetReversed(bool reversed) { Change(reversed_, reversed); }

  virtual void Arrange(UiAxis axis) = 0;

 protected:
  /// The children that take part, in the order of their places.
  std::vector<Ref<UiRect>> Members() const;
  /// The length inside the padding.
  float Room(UiAxis axis) const;
  /// Where something of this length starts when aligned, from the padding's left or top edge.
  float AlignedStart(UiAxis axis, float length) const;
  /// `start` is measured from the padding's left or top edge.
  void Put(UiRect& child, UiAxis axis, float start, float length) const;

  template <class T>
  void Change(T& field, const T& value) {
    field = value;
    MarkLayoutDirty();
  }

 private:
  ENGINE_TYPE(LayoutGroup, UiElement);
  void OnChildrenChanged() override { MarkLayoutDirty(); }

  Insets padding_;
  Anchor align_;
  bool reversed_ = false;
};

}  // namespace engine
