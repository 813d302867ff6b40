#pragma once

#include <deque>
#include <memory>

#include "engine/effects/particle_effect.h"
#include "game/framework/sound/sound_id.h"
#include "game/weapons/axis.h"
#include "game/weapons/colliders/qz_collider.h"

namespace qz {

class QZPartSkin;

/// The stuck-arrow copies that all arrows of one crossbow share. Taking one puts it back at the end, so once all
/// are in use the oldest stuck arrow is the one that moves. Shared, so that arrows in flight outlast their crossbow.
using AttachedArrowQueue = std::deque<Ref<SceneObject>>;

/// One crossbow arrow: launched with a push, it sticks in the first thing it meets that can take damage, or the
/// ground, and hurts a damageable body once; then it goes back to its crossbow's pool.
class ArrowCollider : public QZCollider {
 public:
  /// Binds it to its crossbow, whose part it hits with and whose skin it wears.
  void SetPartBehaviour(Ref<PartBehaviour> behaviour);
  void SetAttachedArrowQueue(std::shared_ptr<AttachedArrowQueue> queue) { attachedArrowQueue = std::move(queue); }
  /// Loaded: still, not touching anything.
  void Reset();
  /// `bodySpeed` changes nothing.
  void Launch(float bodySpeed);
  bool HasCollided() const { return hasCollided; }

 protected:
  void OnCreate() override;
  void TriggerEnterBehaviour(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(ArrowCollider, QZCollider);
  Routine CR_Lauching();

  float shootForce = 5.f;   ///< The hit's force.
  float launchForce = 5.f;  ///< Speed change at launch.
  std::vector<QZAxis> movingDir;
  Ref<ParticleEffect> hitVFX;
  SoundID hitSoundID;
  Ref<Collider> m_Collider;
  float forwardBonusOffset = 0.15f;  ///< How deep a stuck copy sits in a damageable body.
  Ref<QZPartSkin> partSkin;
  std::shared_ptr<AttachedArrowQueue> attachedArrowQueue;

  Vec3 localHitVFXPos{0.f};
  bool hasCollided = false;
  Ref<RigidBody> rb;
  RoutineHandle coroutine;
  Vec3 beforePos{0.f};
  Quat beforeRot = kNoRotation;
  Ref<QZPart> attacker;  ///< Kept from the crossbow, which may go before the arrow.
};

}  // namespace qz
