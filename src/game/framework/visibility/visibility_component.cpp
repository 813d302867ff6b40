/*
 * Applies the authored state through the derived class's own immediate operations, unless an
 * earlier request already set told_.
 */
#include "game/framework/visibility/visibility_component.h"

namespace qz {

ENGINE_DESCRIBE(VisibilityComponent) {
  ACTION(Show);
  ACTION(Hide);
  ACTION(ShowImmediately);
  ACTION(HideImmediately);
}

void VisibilityComponent::TakeUpDefault(bool shown) {
  if (told_) return;
  shown ? ShowImmediately() : HideImmediately();
}

}  // namespace qz
