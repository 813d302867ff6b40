#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Kicks the view of every virtual camera, as a recoil does: out, a little back past the start, and to rest.
class CameraImpulseSource : public Component {
 public:
  /// The view moves by `velocity`, in world units, at the height of the kick. It outlasts its source.
  void Emit(Vec3 velocity);
  /// The sum of the kicks now under way.
  static Vec3 Displacement();

  float duration = 0.2f;  ///< Seconds of game time.

 private:
  ENGINE_TYPE(CameraImpulseSource, Component);
};

}  // namespace engine
