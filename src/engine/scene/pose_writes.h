#pragma once

#include <cstdint>

namespace engine {

/// Rises whenever any object's pose or parent changes, so a system can tell at once that it has nothing to look at.
uint64_t PoseWrites();
/// Rises whenever any object is given a parent or a component, so that what was found by searching the tree can be
/// kept until then. Destroyed components are not counted: a kept reference to one tests false.
uint64_t StructureWrites();

}  // namespace engine
