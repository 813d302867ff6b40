#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace qz {

namespace TransformExtensions {

/// Depth first: each child, then all below it, before the next sibling. The object itself is not tested.
Ref<SceneObject> FindRecursive(Ref<SceneObject> object, const std::function<bool(const SceneObject&)>& selector);
Ref<SceneObject> FindRecursive(Ref<SceneObject> object, std::string_view exactName);

}  // namespace TransformExtensions

}  // namespace qz
