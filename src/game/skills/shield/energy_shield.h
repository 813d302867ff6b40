#pragma once

#include <vector>

#include "engine/effects/particle_effect.h"
#include "game/foundation/prelude.h"
#include "game/foundation/widgets/animation_config.h"
#include "game/skills/shield/hex_wave_generator.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace qz {

class EnergyShield;

/// The honeycomb shells of the shield: two nested shells that pop up one after the other and spin while shown, then
/// flash outwards and vanish after the blast.
struct NanoShieldVFX {
  ENGINE_RECORD(NanoShieldVFX);

  void Initialize(Ref<EnergyShield> shield) { m_EnergyShield = shield; }
  void PlayAnim();
  void FadeOut();
  void Scale(float from, float to);
  /// The spin, once a frame.
  void Update(float deltaTime);

  float m_RotationOverTimeSpeed = 90.f;  ///< Degrees a second about the group's vertical axis.
  int m_OuterVibrato = 5, m_InnerVibrato = 5;
  float m_OuterElasticity = 2.f, m_InnerElasticity = 2.f;
  Ref<SceneObject> m_Outer, m_Inner;
  Ref<SceneObject> m_NanoShield;                            ///< The group, shown and hidden as a whole.
  float m_OuterScaleDelay = 0.f, m_InnerScaleDelay = 0.1f;  ///< Seconds before each shell pops up.
  AnimationConfig m_OuterScaleAnimConfig, m_InnerScaleAnimConfig;
  float m_OuterScaleStart = 0.6f, m_OuterScalePunch = 0.35f;  ///< Start scale, and the punch's strength.
  float m_InnerScaleStart = 0.5f, m_InnerScalePunch = 0.3f;
  AnimationConfig m_FadeOutAnimConfig, m_ExplosionAnimConfig;
  Ref<EnergyShield> m_EnergyShield;
};

/// The look of the energy shield: a glowing orb with a wave sweeping over it once, the honeycomb shells, and a blast
/// of hexagons along the floor when it blows up.
class EnergyShield : public Component {
 public:
  /// The shells' last flash reaches two thirds of the blast's radius; the floor blast is sized to it too.
  void Initialize(float explosionRadius);
  void CreateShield();
  void Explode(Vec3 point);
  float explosionRadius() const { return m_ExplosionRadius; }
  Routine PopShells();

  /// The orb's swirling skin: the first mesh under the orb effect, found on first use.
  Ref<Renderer> orbShieldVFXRenderer();

  bool m_EnableShieldAfterWave = true;  ///< The orb lights once the wave has swept over it.

 private:
  ENGINE_TYPE(EnergyShield, Component);
  void OnCreate() override { m_HexShieldVFX.Initialize(this); }
  /// The floor blast was set loose at `Initialize`; it goes with the shield.
  void OnDestroy() override;
  /// Scrolls the orb's noise, and spins the shells.
  void OnFrame() override;
  Routine FlashShells();

  Vec2 m_OffsetSpeed{0.f, -0.5f};  ///< Of the orb's noise, each second.
  float m_ExplosionRadius = 3.f;
  AnimationConfig m_WaveAnimConfig;
  Ref<ParticleEffect> m_OrbShieldVFX;
  Ref<ParticleEffect> m_OrbShieldWaveVFX;
  NanoShieldVFX m_HexShieldVFX;
  Ref<class HexShapeParticleEmitter> m_ExplosionVFX;
  Ref<Renderer> m_OrbShieldVFXRenderer;
};

/// A blast of hexagons: ring after ring of particles laid on a hexagonal grid round the point under it.
class HexShapeParticleEmitter : public Component {
 public:
  struct ParticleCluster {
    ENGINE_RECORD(ParticleCluster);
    float m_DelayTime = 0.05f;  ///< Seconds before this ring.
    float m_StartSize = 1.f;    ///< Times the effect's size.
    float m_StartLifetime = 1.f;
    Color m_StartColor{1.f, 1.f, 1.f, 1.f};  ///< Times the effect's colour.
  };

  void PlayFX();
  float hexSize() const;

 private:
  ENGINE_TYPE(HexShapeParticleEmitter, Component);
  void OnCreate() override { m_OriginHexSize = hexSize(); }
  Routine Blast();

  bool m_OverrideHexSize = true;  ///< The grid grows with this object's scale.
  Ref<ParticleEffect> m_HexParticle;
  Ref<HexWaveGenerator> m_HexGenerator;  ///< Whose hexagon size the blast is laid out with.
  std::vector<ParticleCluster> m_ParticleClusters;
  float m_OriginHexSize = 0.f;
};

}  // namespace qz
