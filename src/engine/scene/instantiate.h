#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

namespace detail {

struct Placement {
  Vec3 position;
  Quat rotation;
};

/// The copy of `original`, a scene object or a component; null if it destroyed itself while being created.
Object* Instantiate(Object& original, Ref<SceneObject> parent, std::optional<Placement> placement);

}  // namespace detail

/// Clones a template's object or a live one, with all below it, as "Name(Clone)". Given a component, it clones that
/// component's object and answers the matching component. Described fields are copied, and references into the
/// original move to the clone. The clone keeps the original's local pose, and is created and enabled inside the call.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = nullptr) {
  return static_cast<T*>(detail::Instantiate(*original, parent, std::nullopt));
}

/// The same at a pose in the world, which it has before any callback runs.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr) {
  return static_cast<T*>(detail::Instantiate(*original, parent, detail::Placement{position, rotation}));
}

}  // namespace engine
