/*
 * Moves or turns an object after its sources. The base class blends the sources' poses into one
 * weighted mean each late frame and hands it to Constrain, where each subclass decides how much of
 * it to use. If no source is alive with a weight above zero, Constrain is not called and the
 * object keeps its pose.
 */
#include "engine/animation/constraints.h"

#include <array>

#include "engine/core/reflection/describe.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/smoothed_poses.h"
#include "engine/scene/late_order.h"

namespace engine {

ENGINE_DESCRIBE(ConstraintSource) {
  SHORT_FORM(object);
  FIELD(object);
  FIELD(weight);
  FIELD(offset);
  FIELD(rotationOffset);
}

ENGINE_DESCRIBE(Constraint) {
  ORDER(late_order::kFollowConstraints);
  FIELD(sources);
}

void Constraint::RemoveSource(Ref<SceneObject> source) {
  // Takes out every entry for the object, if it was added more than once.
  std::erase_if(sources, [source](const ConstraintSource& each) { return each.object == source; });
}

void Constraint::OnLateFrame() {
  // What is only seen keeps to its sources as they are drawn; a body keeps to where they truly are. Only the bodies
  // above what is read and written here matter, and smoothing just those shows it all exactly as smoothing all.
  std::optional<physics::SmoothedPoses> smoothed;
  if (!GetInChildren<RigidBody>()) {
    // Room for the object itself and three sources; unused places stay null. With more sources,
    // the poses are smoothed without such a list.
    std::array<const SceneObject*, 4> subjects{object().get()};
    if (sources.size() < subjects.size()) {
      for (size_t i = 0; i < sources.size(); ++i) subjects[i + 1] = sources[i].object.get();
      smoothed.emplace(subjects, physics::BodiesBelow::Left);
    } else {
      smoothed.emplace();
    }
  }

  Vec3 position;
  Quat rotation;
  float total = 0.f;
  for (const ConstraintSource& source : sources) {
    if (!source.object || source.weight <= 0.f) continue;
    total += source.weight;
    // A running mean: weights 1, 1 and 2 give shares 1, 1/2 and 1/2, which leaves the sources 1/4,
    // 1/4 and 1/2 of the position. The first share is always 1, so the starting pose drops out.
    const float share = source.weight / total;
    position = Lerp(position, source.object->Position() + source.object->DirectionToWorld(source.offset), share);
    rotation = Slerp(rotation, source.object->Rotation() * source.rotationOffset, share);
  }
  if (total > 0.f) Constrain(position, rotation);
}

ENGINE_DESCRIBE(PositionConstraint) { FIELD(offset); }

void PositionConstraint::Constrain(Vec3 position, Quat) { object()->SetPosition(position + offset); }

ENGINE_DESCRIBE(ParentConstraint) {}

void ParentConstraint::KeepCurrentPose() {
  for (ConstraintSource& source : sources) {
    if (!source.object) continue;
    // Solves the sums in OnLateFrame for the offsets: a source at [1, 0, 0] without rotation and
    // an object at [1, 2, 0] give [0, 2, 0]. Every live source then yields the same pose, whatever
    // the weights.
    source.offset = source.object->DirectionToLocal(object()->Position() - source.object->Position());
    source.rotationOffset = Inverse(source.object->Rotation()) * object()->Rotation();
  }
}

void ParentConstraint::Constrain(Vec3 position, Quat rotation) { object()->SetPose(position, rotation); }

ENGINE_DESCRIBE(LookAtConstraint) {
  ORDER(late_order::kLookAtConstraints);
  FIELD(rotationOffset);
}

void LookAtConstraint::Constrain(Vec3 position, Quat) {
  // At the same spot there is no direction to look in, so the last rotation stays.
  if (Approximately(position, object()->Position())) return;
  object()->SetRotation(LookRotation(position - object()->Position()) * rotationOffset);
}

}  // namespace engine
