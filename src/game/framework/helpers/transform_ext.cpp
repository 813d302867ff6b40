/*
 * Resets, copies and rearranges scene objects in place. The two recursive functions treat an
 * object first and then its children. None of them checks its object for null, so callers must
 * pass a valid one.
 */
#include "game/framework/helpers/transform_ext.h"

#include "engine/animation/constraints.h"

namespace qz::TransformExt {

void ResetTransform(Ref<SceneObject> transform) {
  transform->SetLocalPosition(kZero);
  transform->SetLocalRotation(Quat());
  transform->SetLocalScale(kOne);
}

void CopyTransfrom(Ref<SceneObject> transform, Ref<SceneObject> other) {
  transform->SetPose(other->Position(), other->Rotation());
  const Vec3 scale = other->WorldScale();
  const auto parent = transform->Parent();
  // The 0 as fourth component leaves the parent's translation out. Under an unrotated parent of
  // scale 2, a world scale of 3 becomes a local 1.5.
  transform->SetLocalScale(parent ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(scale, 0.f)) : scale);
}

void CopyTransfromRecursive(Ref<SceneObject> transform, Ref<SceneObject> other) {
  // The object before its children: placed afterwards, it would carry the children off the poses just copied.
  CopyTransfrom(transform, other);
  // Children beyond the shorter list keep their own pose.
  for (int index = 0; index < std::min(transform->ChildCount(), other->ChildCount()); ++index) {
    CopyTransfromRecursive(transform->Child(index), other->Child(index));
  }
}

void Unnest(Ref<SceneObject> transform, bool addParentConstraint, Ref<SceneObject> container) {
  // Children and parent are read before anything moves: the recursion takes the children away one
  // by one, and after `SetParent` the former parent could no longer be asked for.
  const std::vector<Ref<SceneObject>> children = transform->Children();
  const auto parent = transform->Parent();
  transform->SetParent(container);
  if (addParentConstraint && parent) {
    const auto constraint = transform->Add<ParentConstraint>();
    constraint->AddSource(parent, 1.f);
    constraint->KeepCurrentPose();
  }
  for (const auto& child : children) Unnest(child, addParentConstraint, container);
}

void DestroyChildren(Ref<SceneObject> transform) {
  // Backwards, so that removing a child cannot shift those still to come.
  for (int index = transform->ChildCount() - 1; index >= 0; --index) Destroy(transform->Child(index));
}

std::vector<Ref<SceneObject>> GetChildren(Ref<SceneObject> transform) { return transform->Children(); }

}  // namespace qz::TransformExt
