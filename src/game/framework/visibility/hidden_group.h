#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Makes an object's group transparent, not interactable and blind to touches, adding the group when it has none:
/// how offers and popups wait, made, until their visibility shows them.
void HideGroupUntilShown(const Ref<SceneObject>& object);

}  // namespace qz
