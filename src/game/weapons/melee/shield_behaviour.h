#pragma once

#include "game/weapons/part_behaviour.h"

namespace engine {
class Joint;
}

namespace qz {

/// A shield is a weapon without a weapon collider: each contact of its own body, fast enough, with anything that
/// takes damage is a hit without a push.
class ShieldBehaviour : public PartBehaviour {
 private:
  ENGINE_TYPE(ShieldBehaviour, PartBehaviour);
  void OnContactEnter(const Contact& contact) override;

  float minVelocity = 0.f;  ///< Least relative speed of a hit.
};

/// Hooks one joint onto the body that another joint holds, as soon as that is known, then goes.
class PillarLink : public Component {
 private:
  ENGINE_TYPE(PillarLink, Component);
  void OnStart() override { Start(Link()); }
  Routine Link();

  Ref<engine::Joint> _jointThis;
  Ref<engine::Joint> _jointOther;
};

}  // namespace qz
