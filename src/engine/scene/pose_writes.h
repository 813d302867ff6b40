#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// Rises whenever the pose or parent of a watched object changes (`SceneObject::WatchPoses`), so that the system that
/// watches them can tell at once that it has nothing to look at. One system watches: physics, for the objects that
/// carry its colliders and bodies.
uint64_t PoseWrites();
/// Watches no object any more, until `SceneObject::WatchPoses` marks them again.
void ForgetWatchedPoses();
/// How many objects are watched. They are numbered from 0 in the order they were first watched
/// (`SceneObject::WatchNumber`).
uint32_t WatchedCount();

/// The watched objects whose pose or parent changed since `ForgetWatchedWrites`, by number, each once. When more were
/// written than the list holds it is cut short and `overflowed` says so: then any watched object may have moved.
struct WatchedWrites {
  std::span<const uint32_t> numbers;
  bool overflowed = false;
};
WatchedWrites WatchedWritesSince();
/// Starts the list of `WatchedWritesSince` afresh.
void ForgetWatchedWrites();
/// Rises whenever any object is given a parent or a component, so that what was found by searching the tree can be
/// kept until then. Destroyed components are not counted: a kept reference to one tests false.
uint64_t StructureWrites();

}  // namespace engine
