#pragma once

#include "game/foundation/prelude.h"

/// Placing and rearranging scene objects.
namespace qz::TransformExt {

/// Local position zero, no local rotation, local scale one.
void ResetTransform(Ref<SceneObject> transform);
/// Takes the other's world position and rotation, and its world scale as far as this object's parent allows.
void CopyTransfrom(Ref<SceneObject> transform, Ref<SceneObject> other);
/// Copies the object's pose, then that of the children that both have, by index and level by level.
void CopyTransfromRecursive(Ref<SceneObject> transform, Ref<SceneObject> other);
/// Puts the object and every descendant directly under `container` (the scene's root when none), where they stay in
/// the world. With `addParentConstraint`, each that had a parent keeps following it.
void Unnest(Ref<SceneObject> transform, bool addParentConstraint, Ref<SceneObject> container = nullptr);
/// From the last child to the first, at the end of the frame.
void DestroyChildren(Ref<SceneObject> transform);
std::vector<Ref<SceneObject>> GetChildren(Ref<SceneObject> transform);

}  // namespace qz::TransformExt
