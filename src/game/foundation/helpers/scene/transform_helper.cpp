/*
 * Resets placements and copies them from one object to another, either part by part or, for
 * interface rectangles, through a `RectTransformData`.
 */
#include "game/foundation/helpers/scene/transform_helper.h"

#include "game/foundation/helpers/ui/rect_transform_data.h"

namespace qz {

// Relative to the parent, so the object lands on its parent's origin and not the world's.
void TransformHelper::ResetTransform(Ref<SceneObject> object) {
  object->SetLocalPosition(kZero);
  object->SetLocalRotation(kNoRotation);
  object->SetLocalScale(kOne);
}

// Each flag is tested by itself: Position | Scale (5) leaves the rotation alone, and the default
// None copies nothing.
void TransformHelper::CloneTransform(Ref<SceneObject> object, Ref<SceneObject> target, TransformConstraint constraint,
                                     Space space) {
  const bool inWorld = space == Space::World;
  if (HasFlag(constraint, TransformConstraint::Position)) {
    inWorld ? object->SetPosition(target->Position()) : object->SetLocalPosition(target->LocalPosition());
  }
  if (HasFlag(constraint, TransformConstraint::Rotation)) {
    inWorld ? object->SetRotation(target->Rotation()) : object->SetLocalRotation(target->LocalRotation());
  }
  if (HasFlag(constraint, TransformConstraint::Scale)) object->SetLocalScale(target->LocalScale());
}

void TransformHelper::CloneRectTransform(Ref<UiRect> rect, Ref<UiRect> target) {
  // The temporary has read all its values before the first write.
  RectTransformData(target).ApplyDataTo(rect);
}

}  // namespace qz
