#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Collider;
class Mesh;
class ParticleEffect;
class SoundSource;
}  // namespace engine

namespace qz {

class QZChassis;
class PortalLink;

/// What a portal pair remembers of a robot that used it: when it last went through, and the colliders and meshes it
/// had then, which are hidden in transit.
struct CarInfoTeleport {
  float DateTime = 0.f;  ///< Real seconds of the run at the last accepted teleport.
  std::vector<Ref<Collider>> Colliders;
  std::vector<Ref<Mesh>> MeshRenderers;
};

/// The shared state of a pair of portal mouths: one cooldown per robot over both mouths, on the real clock.
class PortalGate : public Component {
 public:
  static constexpr float kCooldown = 1.5f;  ///< Seconds from a departure before the robot may go again.

  /// Whether the robot may teleport now; an accepted attempt starts its cooldown.
  bool IsAceptTeleport(Ref<QZChassis> chassis);
  void EnableCard(Ref<QZChassis> chassis);
  void DisableCar(Ref<QZChassis> chassis);
  Ref<ParticleEffect> TeleVFX() const { return m_TeleVFX; }
  /// The record of a robot, or none when it never used this gate.
  const CarInfoTeleport* InfoCarTeleport(const Ref<QZChassis>& chassis) const;
  Ref<PortalLink> PortalA1() const { return m_PortalA1; }
  Ref<PortalLink> PortalA2() const { return m_PortalA2; }

 private:
  ENGINE_TYPE(PortalGate, Component);
  void SetVisible(const Ref<QZChassis>& chassis, bool visible);

  Ref<PortalLink> m_PortalA1;
  Ref<PortalLink> m_PortalA2;
  Ref<ParticleEffect> m_TeleVFX;  ///< The effect that travels with a robot.
  /// By the live chassis: a robot built again after its death is a new chassis with a fresh record.
  std::vector<std::pair<Ref<QZChassis>, CarInfoTeleport>> m_InfoCarTeleport;
};

/// One mouth of a portal pair: a robot part entering its trigger glides, hidden, to the linked mouth in half a second.
class PortalLink : public Component {
 public:
  static constexpr float kTransit = 0.5f;  ///< Seconds in transit.

  Routine TeleportSmoothly(Ref<QZChassis> chassis);
  Ref<PortalLink> Linked() const { return LinkedPortal; }
  /// Effect copies of this mouth, and whether each is in use.
  const std::vector<std::pair<Ref<ParticleEffect>, bool>>& TeleportVFXs() const { return m_TeleportVFXs; }

 private:
  ENGINE_TYPE(PortalLink, Component);
  void OnTriggerEnter(Ref<Collider> other) override;
  Ref<ParticleEffect> TakeEffect(std::vector<Ref<ParticleEffect>>& looping);
  void MarkEffect(const Ref<ParticleEffect>& effect, bool inUse);

  Ref<PortalLink> LinkedPortal;
  Ref<PortalGate> m_PortalGate;
  Ref<SoundSource> sound;  ///< Plays as a robot goes in.
  std::vector<std::pair<Ref<ParticleEffect>, bool>> m_TeleportVFXs;
};

}  // namespace qz
