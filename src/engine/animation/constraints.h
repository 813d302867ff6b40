#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// An object that a constraint follows.
struct ConstraintSource {
  ENGINE_RECORD(ConstraintSource);

  Ref<SceneObject> object;
  float weight = 1.f;  ///< Against the other sources.
  Vec3 offset;         ///< Along the source's axes, whatever its scale.
  Quat rotationOffset;
};

/// Places its object by other objects, every frame while it is enabled. Destroyed sources are passed over.
class Constraint : public Component {
 public:
  void AddSource(Ref<SceneObject> source, float weight = 1.f) { sources.push_back({source, weight}); }
  void RemoveSource(Ref<SceneObject> source);

  std::vector<ConstraintSource> sources;

 protected:
  /// Gets the weighted mean of the sources' poses, offsets included.
  virtual void Constrain(Vec3 position, Quat rotation) = 0;

 private:
  ENGINE_TYPE(Constraint, Component);
  void OnLateFrame() override;
};

/// Keeps its object at its sources, without turning it.
class PositionConstraint : public Constraint {
 public:
  Vec3 offset;  ///< Along the world's axes.

 private:
  ENGINE_TYPE(PositionConstraint, Constraint);
  void Constrain(Vec3 position, Quat rotation) override;
};

/// Moves and turns its object as if it were a child of its sources.
class ParentConstraint : public Constraint {
 public:
  /// Sets every source's offsets so that the object stays where it now is.
  void KeepCurrentPose();

 private:
  ENGINE_TYPE(ParentConstraint, Constraint);
  void Constrain(Vec3 position, Quat rotation) override;
};

/// Points its object's +Z at its sources.
class LookAtConstraint : public Constraint {
 public:
  Quat rotationOffset;  ///< [0, 180, 0] shows the front of a sprite or canvas to the source.

 private:
  ENGINE_TYPE(LookAtConstraint, Constraint);
  void Constrain(Vec3 position, Quat rotation) override;
};

}  // namespace engine
