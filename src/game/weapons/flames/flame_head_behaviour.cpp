/*
 * Runs a fixed cycle of opening the mouth, spraying and shutting it, where each mouth tween is
 * given its half second.
 */
#include "game/weapons/flames/flame_head_behaviour.h"

#include "engine/render/mesh.h"
#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(FlameHeadBehaviour) { REQUIRED(skinnedMeshRenderer); }

void FlameHeadBehaviour::OpenMouth(bool open) {
  // A tween still running would go on writing the same blend weight against the new one.
  tweener.Kill();
  const Ref<Mesh> head = skinnedMeshRenderer;
  tweener = tween::To(
      head, [head] { return head->BlendWeight(0); }, [head](float weight) { head->SetBlendWeight(0, weight); },
      open ? 100.f : 0.f, 0.5f);
}

Routine FlameHeadBehaviour::StartDelay() {
  skinnedMeshRenderer->SetBlendWeight(0, 0.f);
  co_await GunBehaviour::StartDelay();
}

Routine FlameHeadBehaviour::CR_Shoot() {
  while (true) {
    OpenMouth(true);
    co_await Seconds(0.5f);
    SetIsShooting(true);
    // The head's spray is as loud in a fight as out of one.
    PlayFlameSound(0.25f);
    co_await Seconds(shootingTime);
    SetIsShooting(false);
    OpenMouth(false);
    PauseFlameSound();
    co_await Seconds(0.5f);
    // The half second of closing counts towards the rest: a cycle time of 2 waits 0.5 + 1.5.
    co_await Seconds(attackCycleTime - 0.5f);
  }
}

}  // namespace qz
