/*
 * Hides an object through its group alone, leaving its active state as it was; a null object is
 * ignored.
 */
#include "game/framework/visibility/hidden_group.h"

#include "engine/ui/ui_group.h"

namespace qz {

void HideGroupUntilShown(const Ref<SceneObject>& object) {
  if (!object) return;
  const Ref<UiGroup> group = object->GetOrAdd<UiGroup>();
  group->SetAlpha(0.f);
  group->SetInteractable(false);
  group->SetBlocks(false);
}

}  // namespace qz
