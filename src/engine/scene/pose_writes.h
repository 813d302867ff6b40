#pragma once

#include <cstdint>

namespace engine {

/// Rises whenever the pose or parent of a watched object changes (`SceneObject::WatchPoses`), so that the system that
/// watches them can tell at once that it has nothing to look at. One system watches: physics, for the objects that
/// carry its colliders and bodies.
uint64_t PoseWrites();
/// Watches no object any more, until `SceneObject::WatchPoses` marks them again.
void ForgetWatchedPoses();
/// Rises whenever any object is given a parent or a component, so that what was found by searching the tree can be
/// kept until then. Destroyed components are not counted: a kept reference to one tests false.
uint64_t StructureWrites();

}  // namespace engine
