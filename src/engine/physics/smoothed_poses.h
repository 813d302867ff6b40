#pragma once

#include <span>

namespace engine {
class SceneObject;
}

namespace engine::physics {

/// Whether the bodies below the subjects are smoothed too. Those above them and the subjects themselves always are:
/// they are all that the subjects' own poses depend on.
enum class BodiesBelow { Smoothed, Left };

/// Physics steps 50 times a second and frames come more often. While one of these exists, the objects of bodies stand
/// between their last two steps, as this frame should show them; afterwards they are back to the bit. Hold one to
/// draw, or to follow a body with a camera or a marker. Only read bodies meanwhile. They may nest.
class SmoothedPoses {
 public:
  SmoothedPoses();
  /// Only the bodies above `subject`, it and those below it: enough to pose what hangs on one body, at a fraction of
  /// the cost.
  explicit SmoothedPoses(const SceneObject& subject);
  /// The bodies on the line of any of the subjects, for about the cost of one. Null subjects are passed over.
  explicit SmoothedPoses(std::span<const SceneObject* const> subjects, BodiesBelow below = BodiesBelow::Smoothed);
  SmoothedPoses(const SmoothedPoses&) = delete;
  SmoothedPoses& operator=(const SmoothedPoses&) = delete;
  ~SmoothedPoses();
};

}  // namespace engine::physics
