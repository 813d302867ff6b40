#pragma once

#include "engine/effects/particle_effect.h"
#include "game/foundation/prelude.h"

namespace qz {

class QZPart;
class QZRobot;
class RuzazorezuLazerGunBehaviour;
class RuzazorezuLazerGunConfigSO;
class RuzazorezuLazerMissile;

/// The orb gun's blast, one free-standing effect that every shot of its gun moves and replays. It keeps what a blast
/// needs of the gun, so that missiles still in flight when the gun goes burst as theirs did.
class LaserExplosion : public Component {
 public:
  void Initialize(Ref<RuzazorezuLazerGunConfigSO> config, Ref<ParticleEffect> vfx,
                  Ref<RuzazorezuLazerGunBehaviour> gun);
  /// Moves to `point`, plays, and hurts and pushes what is around.
  void Explode(Ref<RuzazorezuLazerMissile> missile, Vec3 point, Ref<Collider> directHitCollider);
  /// The sweep round the blast's position: each robot once, by its nearest collider; other damageable things once
  /// for every collider of theirs in reach.
  void HandleDealDamage(Ref<RuzazorezuLazerMissile> missile, Vec3 point, Ref<Collider> directHitCollider);

 private:
  ENGINE_TYPE(LaserExplosion, Component);
  bool IsSoundEnabled() const;
  /// Hurts and pushes what `colliders` hold, nearest first; `hitRobots` gathers the robots met.
  void SweepThrough(const std::vector<Ref<Collider>>& colliders, std::vector<Ref<QZRobot>>& hitRobots, Vec3 center,
                    Ref<QZRobot> directRobot, Ref<RuzazorezuLazerMissile> missile);

  Ref<RuzazorezuLazerGunConfigSO> configSO;
  Ref<ParticleEffect> explosionVFX;
  Ref<RuzazorezuLazerGunBehaviour> laserGun;
  // Taken from the gun at `Initialize`.
  Ref<QZPart> attacker;
  Ref<QZRobot> sourceRobot;
  int gunLayer = 0;
  /// The sweep's lists, kept with their room from blast to blast: a blast in a crowd meets some robots' dozens of
  /// colliders.
  static constexpr size_t kCollidersAtFirst = 64;
  static constexpr size_t kRobotsAtFirst = 8;
  std::vector<Ref<Collider>> m_Colliders;
  std::vector<Ref<QZRobot>> m_HitRobots;
};

}  // namespace qz
