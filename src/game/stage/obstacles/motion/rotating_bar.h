#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace qz {

/// Keeps a bar turning: a steady angular acceleration, capped at the speed its length gives. The bar's model colliders
/// ignore the rest of its own assembly, and meet robots and the stage as usual.
class RotatingBar : public Component {
 protected:
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  ENGINE_TYPE(RotatingBar, Component);

  Vec3 rotateSpeedAngles{0.f, 90.f, 0.f};  ///< Added every step, in world axes; its length caps the spin.
  Ref<RigidBody> rb;
  std::vector<Ref<Collider>> m_Colliders;
  std::vector<Ref<Collider>> m_AttachedColliders;
};

}  // namespace qz
