#pragma once

#include "engine/tween/tween_handle.h"
#include "game/weapons/flames/gun_behaviour.h"

namespace engine {
class Mesh;
}

namespace qz {

/// A head that breathes fire: it opens its mouth, sprays as a pyro gun does, and closes it again. Its cycle keeps
/// plain game time, so the booster only makes it glow.
class FlameHeadBehaviour : public GunBehaviour {
 public:
  /// Tweens the mouth, blend shape 0, fully open or shut over half a second.
  void OpenMouth(bool open);
  Routine CR_Shoot() override;

 protected:
  Routine StartDelay() override;

 private:
  ENGINE_TYPE(FlameHeadBehaviour, GunBehaviour);

  Ref<Mesh> skinnedMeshRenderer;  ///< Blend shape 0 is the mouth: 0 shut, 100 open.
  Tween tweener;
};

}  // namespace qz
