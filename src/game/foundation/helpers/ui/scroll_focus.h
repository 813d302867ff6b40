#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace qz {

/// The normalised position that brings a point, measured from the content's lower left corner, as near the middle of
/// the view as it can get. An axis that cannot scroll keeps its position.
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Vec2 focusPoint);
/// The same for the centre of an item.
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Ref<UiRect> item);

void FocusAtPoint(Ref<ScrollView> view, Vec2 focusPoint);
void FocusOnItem(Ref<ScrollView> view, Ref<UiRect> item);

}  // namespace qz
