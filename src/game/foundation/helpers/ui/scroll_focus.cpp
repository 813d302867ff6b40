/*
 * Works out the scroll position that centres a point or an item, and applies it. The item overload
 * turns the item's centre into a point and hands it to the point overload, which does the
 * arithmetic for both.
 */
#include "game/foundation/helpers/ui/scroll_focus.h"

#include "engine/ui/controls/scroll_view.h"

namespace qz {

Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Vec2 focusPoint) {
  const Ref<SceneObject> content = view->content()->object();
  const Vec2 scale(content->LocalScale());
  const Vec2 contentSize = view->content()->size() * scale;
  const Vec2 viewportSize = UiRect::Of(content->Parent())->size();

  Vec2 position = view->normalizedPosition();
  for (const UiAxis axis : {kHorizontal, kVertical}) {
    const bool scrolls = axis == kHorizontal ? view->horizontal : view->vertical;
    const float travel = contentSize[axis] - viewportSize[axis];
    // Half the viewport is taken off to centre the point: content 1000, viewport 400 and point 500
    // give (500 - 200) / 600 = 0.5. Point 100 would give less than 0 and is clamped. Without
    // travel the division has no meaning.
    if (scrolls && travel > 0.f)
      position[axis] = Clamp01((focusPoint[axis] * scale[axis] - viewportSize[axis] / 2) / travel);
  }
  return position;
}

Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Ref<UiRect> item) {
  const Ref<UiRect> content = view->content();
  const Vec2 fromPivot(content->object()->PointToLocal(item->WorldCenter()));
  // Moves the origin from the pivot to the lower left corner: -200 at width 1000 and pivot 0.5
  // becomes 300.
  return CalculateFocusedScrollPosition(view, fromPivot + content->size() * content->pivot());
}

void FocusAtPoint(Ref<ScrollView> view, Vec2 focusPoint) {
  view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, focusPoint));
}

void FocusOnItem(Ref<ScrollView> view, Ref<UiRect> item) {
  view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

}  // namespace qz
