#pragma once

#include <unordered_map>

#include "game/foundation/prelude.h"

namespace qz {

class QZChassis;

/// The robots that a moving floor carries: while one stands on it, its body hangs under the floor's carrier, so that
/// the carrier's moves take it along.
class GroundRiders {
 public:
  /// Hangs the robot's body under `carrier`, keeping its world pose.
  void Board(const Ref<QZChassis>& chassis, const Ref<SceneObject>& carrier);
  /// Puts a body that hangs under `carrier` back where it rode from, with local scale 1.
  void Leave(const Ref<QZChassis>& chassis, const Ref<SceneObject>& carrier);

 private:
  /// Where each rider's body hung before it boarded, by the chassis's instance id.
  std::unordered_map<int, Ref<SceneObject>> homes;
};

}  // namespace qz
