#pragma once

#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A tutorial's hand: while it shows, it taps towards what it points at, over and over.
class PointingHand : public Component {
 public:
  /// The hand was moved while hidden: it taps from where it now stands.
  void ForgetRest() { rested = false; }

 private:
  ENGINE_TYPE(PointingHand, Component);
  void OnEnable() override;
  void OnDisable() override;

  Vec3 tap{0.f, 0.f, 0.f};  ///< From the rest position to the touch, in the parent's units.
  float period = 0.9f;      ///< Seconds of one tap, there and back.
  Vec3 rest;
  bool rested = false;
  Tween tapping;
};

}  // namespace qz
