#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class UiRect;
}

namespace qz {

/// The parts of a pose.
ENGINE_FLAGS(TransformConstraint, None = 0, Position = 1, Rotation = 2, Scale = 4, All = 7);

/// Whether a pose is meant in the world or relative to the parent.
ENGINE_ENUM(Space, World, Local);

/// Copies placements between objects.
struct TransformHelper {
  static void ResetTransform(Ref<SceneObject> object);
  /// Gives `object` these parts of the target's pose. The scale is the local one in either space.
  static void CloneTransform(Ref<SceneObject> object, Ref<SceneObject> target,
                             TransformConstraint constraint = TransformConstraint::None, Space space = Space::World);
  /// Gives `rect` the target's pivot, anchors, edges and depth.
  static void CloneRectTransform(Ref<UiRect> rect, Ref<UiRect> target);
};

}  // namespace qz
