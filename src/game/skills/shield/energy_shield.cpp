/*
 * Drives the look of the shield from its appearance to its blast. CreateShield plays the wave,
 * lights the orb before or after it, and has the honeycomb shells pop up through PopShells; each
 * frame then scrolls the orb's skin and spins the shells. Explode puts out the orb, hides the
 * shells, fires the floor blast and starts FlashShells for one last outward flash. Initialize has
 * to run before the first blast, since it detaches and sizes the floor effect.
 */
#include "game/skills/shield/energy_shield.h"

#include <cmath>

#include "engine/render/materials/material.h"
#include "engine/render/materials/surface.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"
#include "game/skills/shield/hex_coords.h"

namespace qz {

ENGINE_DESCRIBE(NanoShieldVFX) {
  FIELD(m_RotationOverTimeSpeed);
  FIELD(m_OuterVibrato);
  FIELD(m_InnerVibrato);
  FIELD(m_OuterElasticity);
  FIELD(m_InnerElasticity);
  FIELD(m_Outer);
  FIELD(m_Inner);
  FIELD(m_NanoShield);
  FIELD(m_OuterScaleDelay);
  FIELD(m_InnerScaleDelay);
  FIELD(m_OuterScaleAnimConfig);
  FIELD(m_InnerScaleAnimConfig);
  FIELD(m_OuterScaleStart);
  FIELD(m_OuterScalePunch);
  FIELD(m_InnerScaleStart);
  FIELD(m_InnerScalePunch);
  FIELD(m_FadeOutAnimConfig);
  FIELD(m_ExplosionAnimConfig);
}

ENGINE_DESCRIBE(EnergyShield) {
  FIELD(m_EnableShieldAfterWave);
  FIELD(m_OffsetSpeed);
  FIELD(m_WaveAnimConfig);
  FIELD(m_OrbShieldVFX);
  FIELD(m_OrbShieldWaveVFX);
  FIELD(m_HexShieldVFX);
  FIELD(m_ExplosionVFX);
}

ENGINE_DESCRIBE(HexShapeParticleEmitter::ParticleCluster) {
  FIELD(m_DelayTime);
  FIELD(m_StartSize);
  FIELD(m_StartLifetime);
  FIELD(m_StartColor);
}

ENGINE_DESCRIBE(HexShapeParticleEmitter) {
  FIELD(m_OverrideHexSize);
  REQUIRED(m_HexParticle);
  REQUIRED(m_HexGenerator);
  FIELD(m_ParticleClusters);
}

void NanoShieldVFX::PlayAnim() {
  if (!m_NanoShield || !m_EnergyShield) return;
  // Undoes the previous blast, which leaves the group at its flash size and the shells shrunk to
  // nothing.
  m_NanoShield->SetLocalScale(kOne);
  if (m_Outer) {
    m_Outer->SetLocalScale(Vec3(m_OuterScaleStart));
    m_Outer->SetActive(false);
  }
  if (m_Inner) {
    m_Inner->SetLocalScale(Vec3(m_InnerScaleStart));
    m_Inner->SetActive(false);
  }
  // The shells are a plain record and cannot run a routine, so the owning component runs it for
  // them.
  m_EnergyShield->Start(m_EnergyShield->PopShells());
}

void NanoShieldVFX::FadeOut() {
  // The shells thin out to nothing rather than to clear, which reads the same at this size.
  if (m_Outer) m_FadeOutAnimConfig.Apply(tween::Scale(m_Outer, 0.f, m_FadeOutAnimConfig.duration()));
  if (m_Inner) m_FadeOutAnimConfig.Apply(tween::Scale(m_Inner, 0.f, m_FadeOutAnimConfig.duration()));
}

void NanoShieldVFX::Scale(float from, float to) {
  if (!m_NanoShield) return;
  m_NanoShield->SetLocalScale(Vec3(from));
  // The group hides itself once the flash ends, which also stops the spin in Update.
  m_ExplosionAnimConfig.Apply(tween::Scale(m_NanoShield, to, m_ExplosionAnimConfig.duration()))
      .OnComplete(m_NanoShield.get(), [group = m_NanoShield] {
        if (group) group->SetActive(false);
      });
}

void NanoShieldVFX::Update(float deltaTime) {
  if (!m_NanoShield || !m_NanoShield->IsActive()) return;
  m_NanoShield->SetLocalRotation(m_NanoShield->LocalRotation() * AngleAxis(m_RotationOverTimeSpeed * deltaTime, kUp));
}

Routine EnergyShield::PopShells() {
  NanoShieldVFX& shells = m_HexShieldVFX;
  if (shells.m_OuterScaleDelay > 0.f) co_await Seconds(shells.m_OuterScaleDelay);
  if (shells.m_Outer) {
    shells.m_Outer->SetActive(true);
    shells.m_OuterScaleAnimConfig.Apply(tween::PunchScale(shells.m_Outer, Vec3(shells.m_OuterScalePunch),
                                                          shells.m_OuterScaleAnimConfig.duration(),
                                                          shells.m_OuterVibrato, shells.m_OuterElasticity));
  }
  // Counted from the moment the outer shell pops, not from the start: delays of 0.2 and 0.1 show
  // the inner shell at 0.3 seconds. The outer punch is not waited for, so the two may overlap.
  if (shells.m_InnerScaleDelay > 0.f) co_await Seconds(shells.m_InnerScaleDelay);
  if (shells.m_Inner) {
    shells.m_Inner->SetActive(true);
    shells.m_InnerScaleAnimConfig.Apply(tween::PunchScale(shells.m_Inner, Vec3(shells.m_InnerScalePunch),
                                                          shells.m_InnerScaleAnimConfig.duration(),
                                                          shells.m_InnerVibrato, shells.m_InnerElasticity));
  }
}

void EnergyShield::Initialize(float explosionRadius) {
  m_ExplosionRadius = explosionRadius / 1.5f;
  if (m_ExplosionVFX) {
    // Detached first, so that the scale below holds in the world whatever scale the shield is
    // given: a radius of 4 makes it 1. Blast also reads this scale to size its grid.
    m_ExplosionVFX->object()->SetParent(nullptr);
    m_ExplosionVFX->object()->SetLocalScale(Vec3(explosionRadius * 0.25f));
  }
}

Ref<Renderer> EnergyShield::orbShieldVFXRenderer() {
  if (!m_OrbShieldVFXRenderer && m_OrbShieldVFX) {
    m_OrbShieldVFXRenderer = m_OrbShieldVFX->object()->GetInChildren<Mesh>(Inactive::Include);
  }
  return m_OrbShieldVFXRenderer;
}

void EnergyShield::OnFrame() {
  const float dt = Time::Delta();
  if (const Ref<Renderer> orb = orbShieldVFXRenderer()) {
    // The skin shows while the orb glows; its own material, so that no other shield scrolls with it.
    orb->SetEnabled(m_OrbShieldVFX->IsEmitting());
    const Ref<Material> material = orb->OwnMaterial();
    const Vec4 st = material->GetVector(kTilingOffsetProperty);
    // The first two components are the tiling and stay; the last two are the offset. At -0.5 a
    // second, a frame of 0.02 seconds moves it by -0.01.
    material->SetVector(kTilingOffsetProperty,
                        Vec4(st.x, st.y, st.z + m_OffsetSpeed.x * dt, st.w + m_OffsetSpeed.y * dt));
  }
  m_HexShieldVFX.Update(dt);
}

void EnergyShield::OnDestroy() {
  if (m_ExplosionVFX) Destroy(m_ExplosionVFX->object());
}

void EnergyShield::CreateShield() {
  if (!m_EnableShieldAfterWave && m_OrbShieldVFX) m_OrbShieldVFX->Play();
  if (m_OrbShieldWaveVFX) {
    m_OrbShieldWaveVFX->object()->SetActive(true);
    m_OrbShieldWaveVFX->Play();
  }
  tween::DelayedCall(this, m_WaveAnimConfig.duration(), [this] {
    if (m_EnableShieldAfterWave && m_OrbShieldVFX) m_OrbShieldVFX->Play();
    if (m_OrbShieldWaveVFX) m_OrbShieldWaveVFX->object()->SetActive(false);
  });
  // The group must be shown again here, as the last flash left it hidden; PlayAnim then hides the
  // shells one by one until their delays pass.
  if (m_HexShieldVFX.m_NanoShield) m_HexShieldVFX.m_NanoShield->SetActive(true);
  m_HexShieldVFX.PlayAnim();
}

void EnergyShield::Explode(Vec3 point) {
  if (m_OrbShieldVFX) m_OrbShieldVFX->StopAndClear();
  if (m_ExplosionVFX) {
    m_ExplosionVFX->object()->SetPosition(point);
    m_ExplosionVFX->PlayFX();
  }
  if (m_HexShieldVFX.m_NanoShield) m_HexShieldVFX.m_NanoShield->SetActive(false);
  Start(FlashShells());
}

Routine EnergyShield::FlashShells() {
  // Leaves a short gap with the shells hidden by Explode before they flash.
  co_await Seconds(0.1f);
  NanoShieldVFX& shells = m_HexShieldVFX;
  if (!shells.m_NanoShield) co_return;
  shells.m_NanoShield->SetActive(true);
  // Both tweens run together: the shells shrink inside the group while the group itself grows. A
  // blast radius of 4 is stored as about 2.67, so the group goes from about 2.13 to 2.67.
  shells.FadeOut();
  shells.Scale(m_ExplosionRadius * 0.8f, m_ExplosionRadius);
}

float HexShapeParticleEmitter::hexSize() const { return m_HexGenerator ? m_HexGenerator->hexSize : 1.f; }

void HexShapeParticleEmitter::PlayFX() {
  // Ends a blast still laying its rings, so that a replay does not mix two sequences.
  StopRoutines();
  Start(Blast());
  for (const Ref<HexShapeParticleEmitter>& nested : object()->GetAllInChildren<HexShapeParticleEmitter>()) {
    // The identity check prevents endless recursion should the search return this emitter itself.
    if (nested && nested.get() != this) nested->PlayFX();
  }
}

Routine HexShapeParticleEmitter::Blast() {
  m_HexParticle->StopAndClear();
  m_HexParticle->Play();
  if (m_OriginHexSize > 0.f && m_OverrideHexSize && m_HexGenerator) {
    // Scales the size saved at creation, not the current one, so repeated blasts do not compound:
    // size 1 at scale 1.5 stays 1.5 on the second blast. This writes to the generator, so its own
    // waves use the new size too.
    m_HexGenerator->hexSize = m_OriginHexSize * object()->LocalScale().x;
  }
  const float hex = hexSize();
  // Copied because the routine sleeps between rings and holds a reference into the list.
  const std::vector<ParticleCluster> clusters = m_ParticleClusters;
  for (int ring = 0; ring < static_cast<int>(clusters.size()); ++ring) {
    const ParticleCluster& cluster = clusters[ring];
    // Delays add up: three rings of 0.05 appear at 0.05, 0.10 and 0.15 seconds.
    if (std::abs(cluster.m_DelayTime) > 1e-6f) co_await Seconds(cluster.m_DelayTime);
    const Vec3 here = object()->Position();
    const float size = m_HexParticle->size.max * cluster.m_StartSize;
    const Color base = m_HexParticle->colors.empty() ? Color{} : m_HexParticle->colors.front();
    const Color color{base.r * cluster.m_StartColor.r, base.g * cluster.m_StartColor.g, base.b * cluster.m_StartColor.b,
                      base.a * cluster.m_StartColor.a};
    // The list index is the ring's level: entry 0 is the centre cell, entry 1 the six around it,
    // entry 2 the next twelve. The centre snaps to the cell under the emitter.
    for (const HexCoords& cell : GetHexRing(HexCoords::FromWorldPosition(here, hex), ring)) {
      const Vec3 at = cell.ToWorldPosition(hex);
      // Cells carry no height, so the emitter's own is used.
      m_HexParticle->EmitAt({at.x, here.y, at.z}, size, cluster.m_StartLifetime, color);
    }
  }
}

}  // namespace qz
