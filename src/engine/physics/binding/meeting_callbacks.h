#pragma once

#include <span>

namespace engine::physics {

struct Pair;

/// Calls the contact and trigger callbacks of a step. They may destroy anything, `pairs` included.
void RunMeetingCallbacks(std::span<const Pair> pairs);

}  // namespace engine::physics
