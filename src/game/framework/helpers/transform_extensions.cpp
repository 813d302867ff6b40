/*
 * Searches the objects below a given one and answers the first match, or null when nothing matches
 * or the start is null. The search by name goes through the search by selector.
 */
#include "game/framework/helpers/transform_extensions.h"

namespace qz {

Ref<SceneObject> TransformExtensions::FindRecursive(Ref<SceneObject> object,
                                                    const std::function<bool(const SceneObject&)>& selector) {
  if (!object) return nullptr;
  for (const Ref<SceneObject>& child : object->Children()) {
    if (selector(*child)) return child;
    if (Ref<SceneObject> found = FindRecursive(child, selector)) return found;
  }
  return nullptr;
}

Ref<SceneObject> TransformExtensions::FindRecursive(Ref<SceneObject> object, std::string_view exactName) {
  // The lambda holds a view of the name, which suffices because the search ends before this call
  // returns.
  return FindRecursive(object, [exactName](const SceneObject& each) { return each.name() == exactName; });
}

}  // namespace qz
