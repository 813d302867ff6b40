#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

namespace detail {

struct Placement {
  Vec3 position;
  Quat rotation;
};

/// The copy of `original`, a scene object or a component; null if it destroyed itself while being created.
Object* Instantiate(Object& original, Ref<SceneObject> parent, std::optional<Placement> placement);
void RunInstantiations();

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

/// Copies that are made at the start of the next frame, so that the frame which asks stays light.
class InstantiateOperation : public Operation {
 public:
  /// The copies, once it is done; empty after a failure, or when the original was gone by then.
  const std::vector<Ref<Object>>& results() const { return results_; }

 private:
  friend void detail::RunInstantiations();
  std::vector<Ref<Object>> results_;
};

/// `count` copies of `original`, as `Instantiate` makes them, under `parent` or in the active scene.
std::shared_ptr<InstantiateOperation> InstantiateAsync(Ref<Object> original, int count = 1,
                                                       Ref<SceneObject> parent = nullptr);

}  // namespace engine
