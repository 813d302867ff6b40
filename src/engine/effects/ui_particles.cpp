/*
 * Turns the quads of the effects on and below the object into interface quads. Layers are flagged
 * so that cameras leave them out; then, on each mesh build, their corners are made in the world
 * for a distant eye behind the object and brought back into its local plane.
 */
#include "engine/effects/ui_particles.h"

#include "engine/core/reflection/describe.h"
#include "engine/effects/particle_effect.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture/texture.h"

namespace engine {
namespace {

constexpr float kEyeDistance = 1e6f;  ///< So far that all lines of sight are parallel.

}  // namespace

ENGINE_DESCRIBE(UiParticles) {}

void UiParticles::OnEnable() {
  Base::OnEnable();
  HideFromCameras();
}

void UiParticles::HideFromCameras() {
  // Inactive ones are included, so that a layer is already flagged when it is activated.
  for (const Ref<ParticleEffect>& layer : GetAllInChildren<ParticleEffect>(Inactive::Include)) {
    layer->inInterface_ = true;
  }
}

void UiParticles::BuildMesh(UiMesh& mesh) {
  const SceneObject& self = *object();
  // A flattened object has no way back from world to local.
  if (self.WorldScale().x == 0.f || self.WorldScale().y == 0.f) return;
  const View view{self.Position() - self.Forward() * kEyeDistance, self.Right(), self.Up(), self.Forward()};

  std::vector<DrawVertex> corners;
  for (const Ref<ParticleEffect>& layer : GetAllInChildren<ParticleEffect>()) {
    corners.clear();
    layer->BuildQuads(view, corners);
    if (corners.empty()) continue;
    const Surface surface = layer->SurfaceOf();
    const UiPaint paint{.shade = surface.texture ? UiShade::Picture : UiShade::Solid,
                        .texture = surface.texture,
                        .additive = surface.blend == Blend::Additive};
    for (size_t first = 0; first < corners.size(); first += 4) {
      UiQuad quad;
      for (size_t i = 0; i < quad.size(); ++i) {
        const DrawVertex& corner = corners[first + i];
        quad[i] = {Vec2(self.PointToLocal(corner.position)), corner.uv, corner.color * surface.color * color()};
      }
      mesh.Add(paint, quad);
    }
  }
}

}  // namespace engine
