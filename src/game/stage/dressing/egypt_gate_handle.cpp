/*
 * Moves the texture of a renderer's second material by a steady scroll plus a ripple. OnStart
 * picks the material and a random phase for each axis; without that material OnFrame does nothing.
 */
#include "game/stage/dressing/egypt_gate_handle.h"

#include <cmath>

#include "engine/core/math/random.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/surface.h"
#include "engine/render/renderer.h"

namespace qz {

ENGINE_DESCRIBE(EgyptGateHandle) {
  FIELD(scrollSpeed);
  FIELD(waveAmplitude);
  FIELD(waveFrequency);
}

void EgyptGateHandle::OnStart() {
  const Ref<Renderer> renderer = object()->Get<Renderer>();
  if (!renderer || renderer->MaterialCount() < 2 || !renderer->SharedMaterial(1)) return;
  _waterMaterial = renderer->OwnMaterial(1);
  _randomOffsetX = VisualRandom().Range(0.f, 100.f);
  _randomOffsetY = VisualRandom().Range(0.f, 100.f);
}

void EgyptGateHandle::OnFrame() {
  if (!_waterMaterial) return;
  _baseOffset += Vec2(1.f) * scrollSpeed * Time::Delta();
  const float t = Time::Now();
  // The ripple is added to the scroll but not stored in it, so it never builds up: at the default
  // speed the base is 1 after ten seconds, and the offset stays within 0.05 of it.
  const Vec2 offset(_baseOffset.x + waveAmplitude * std::sin(t * waveFrequency + _randomOffsetX),
                    _baseOffset.y + waveAmplitude * std::cos(t * waveFrequency + _randomOffsetY));
  _waterMaterial->SetVector(kTilingOffsetProperty, Vec4(1.f, 1.f, offset.x, offset.y));
}

}  // namespace qz
