/*
 * Each constructor begins smoothing on the one `SceneLink` and the destructor ends it, so begins
 * and ends pair up by scope, even when these objects nest.
 */
#include "engine/physics/smoothed_poses.h"

#include "engine/physics/binding/scene_link.h"

namespace engine::physics {

SmoothedPoses::SmoothedPoses() { SceneLink::Get().BeginSmoothing(); }
SmoothedPoses::SmoothedPoses(const SceneObject& subject) { SceneLink::Get().BeginSmoothing(&subject); }
SmoothedPoses::SmoothedPoses(std::span<const SceneObject* const> subjects, BodiesBelow below) {
  SceneLink::Get().BeginSmoothing(subjects, below);
}
SmoothedPoses::~SmoothedPoses() { SceneLink::Get().EndSmoothing(); }

}  // namespace engine::physics
