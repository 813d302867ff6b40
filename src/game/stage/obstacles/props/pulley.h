#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class LineRenderer;
class RigidBody;
}  // namespace engine

namespace qz {

class PulleyAnchor;

/// A load hung on a cable that runs from its anchor over a pulley: it swings like a pendulum and turns slowly. When
/// the anchor breaks, the load drops and flies on the way it was swinging, and the cable reels in.
class Pulley : public Component {
 public:
  Vec3 CurrentDirection() const { return currentDirection; }
  bool HasUnhooked() const { return hasUnhook; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(Pulley, Component);
  void SwingLoad();
  void LayCable();
  void HandleBreak();
  Routine Unhook();

  Ref<SceneObject> load;  ///< Its parent is the pivot it swings with.
  Ref<LineRenderer> cable;
  Ref<PulleyAnchor> pulleyAnchor;
  Ref<RigidBody> loadRigidbody;
  float swingAngle = 30.f;           ///< Degrees either side.
  float swingSpeed = 1.f;            ///< Radians of the swing's sine a second.
  float rotateYSpeed = 1.f;          ///< Degrees a second that the load turns about its own up.
  Vec3 rotationAxis = kForward;      ///< In the pulley's own space, so that a turned pulley swings in its own plane.
  float forceBonusWhenUnhook = 3.f;  ///< Speed the falling load is given along its swing.
  float retractSpeed = 1.f;          ///< Units a second that the cable's ends reel in.
  float unhookTime = 1.5f;           ///< Seconds the cable follows the falling load.

  float initialAngle = 0.f;
  Vec3 initialOffset{0.f};
  float initialTime = 0.f;
  Ref<SceneObject> swingPivot;
  Vec3 hookPointOfLoadRigidbody{0.f};
  bool hasUnhook = false;
  bool started = false;
  Vec3 currentDirection{0.f};
  std::vector<Vec3> cablePoints;
};

}  // namespace qz
