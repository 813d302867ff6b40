#pragma once

#include <cstdint>

namespace engine {

/// Rises whenever any object's pose or parent changes, so a system can tell at once that it has nothing to look at.
uint64_t PoseWrites();

}  // namespace engine
