#include "engine/render/pipeline/scene_pass.h"

#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"
#include "engine/render/model/geometry.h"
#include "engine/render/pipeline/list_painter.h"
#include "engine/render/pipeline/stage.h"
#include "engine/render/renderer.h"
#include "engine/render/texture/texture.h"

namespace engine {
namespace {

using Candidate = CameraPass::Candidate;

void Submit(const std::vector<Candidate>& candidates, DrawList& list, bool castersOnly) {
  for (const auto& [renderer, bounds, castsShadows] : candidates) {
    if (!renderer || (castersOnly && !castsShadows) || !list.view().frustum.Touches(bounds)) continue;
    list.SortAs(bounds.center, renderer->sortingOrder);
    Guard([&] { renderer->Submit(list); });
  }
}

/// Whether a caster's shadow can fall where the view sees: the box round it, grown by `margin` for the blur, swept down
/// the sun's rays to the lowest floor in view. Every surface in view lies above that floor, so a caster that fails
/// darkens nothing drawn, and leaving it out of the map changes no pixel. The sweep is tested as it is, not as the box
/// round both its ends, which for a view far below the rest (the pilots' room) took in every robot of the arena.
bool CanShadowView(const Bounds& caster, const View& view, Vec3 toSun, float floorHeight, float margin) {
  if (toSun.y < 0.05f) return true;  // A low sun's shadows reach too far to bound.
  const Bounds grown{caster.center, caster.size + Vec3(2.f * margin)};
  return view.frustum.TouchesOnItsWay(grown, -toSun * (std::max(caster.Max().y - floorHeight, 0.f) / toSun.y));
}

Shadows DrawShadows(const std::vector<Candidate>& candidates, const View& view, const Lighting& lighting, int slot) {
  std::optional<Bounds> casters;
  float floorHeight = kInfinity;
  for (const auto& [renderer, bounds, castsShadows] : candidates) {
    if (view.frustum.Touches(bounds)) floorHeight = std::min(floorHeight, bounds.Min().y);
    if (castsShadows) casters ? casters->Encapsulate(bounds) : void(casters = bounds);
  }
  if (!casters || !std::isfinite(floorHeight) || lighting.shadowStrength <= 0.f) return {};
  const Vec3 toSun = lighting.ToSun();
  return Shadows::Draw(
      view, toSun, lighting.shadowDistance, *casters, floorHeight,
      [&](DrawList& list) {
        // The map's blur and the lift off each surface reach less than two of its texels.
        const float margin = 4.f * list.view().PixelWidthAt(*casters);
        std::vector<Candidate> seen;
        for (const Candidate& candidate : candidates) {
          if (candidate.castsShadows && CanShadowView(candidate.bounds, view, toSun, floorHeight, margin))
            seen.push_back(candidate);
        }
        Submit(seen, list, true);
      },
      slot);
}

}  // namespace

CameraPass::CameraPass(Camera& camera, Vec2i pixels, int shadowSlot) {
  Guard([&] { camera.onBeforeDraw.Raise(); });
  view_ = camera.CurrentView();
  view_.pixelSize = Vec2(pixels);  // The screen's world may be drawn smaller than the screen.
  lighting_ = camera.environment ? Lighting(*camera.environment) : Environment::Current();

  for (const Ref<Renderer>& renderer : PerRun<Stage>().renderers) {
    if (!view_.layers.Contains(renderer->object()->layer())) continue;
    candidates_.push_back({renderer, renderer->WorldBounds(), Stage::CastsShadows(*renderer)});
  }
  if (camera.shadows) shadows_ = DrawShadows(candidates_, view_, lighting_, shadowSlot);
}

void CameraPass::Draw(Camera& camera, gl::Target& target) const {
  DrawList list(view_);
  Submit(candidates_, list, false);
  Guard([&] { DrawEvents::OnCollect().Raise(list); });
  // The sky covers what nothing else does.
  target.BindScene(camera.clear != CameraClear::Depth);
  camera.clear == CameraClear::Color ? gl::Clear(camera.background) : gl::ClearDepth();
  ListPainter(list).DrawColor(lighting_, shadows_, camera.clear == CameraClear::Sky);
}

void WarmUpShaders() {
  const DrawVertex corners[] = {{{-1.f, -1.f, 0.f}}, {{0.f, 1.f, 0.f}}, {{1.f, -1.f, 0.f}}};
  MeshData triangle{.indices = {0, 1, 2}};
  for (const DrawVertex& corner : corners) triangle.vertices.push_back({corner.position});
  Geometry geometry(triangle, {.slotOrder = {0}});

  // A driver also tells apart how a texture is sampled.
  const Ref<Texture> likeASprite = Texture::CreateBlank({2, 2}, 4, {.mipmaps = true});
  const Surface surfaces[] = {
      {},
      {.pattern = Pattern::Stripes},
      {.blend = Blend::Alpha},
      {.blend = Blend::Alpha, .pattern = Pattern::Stripes},
      {.unlit = true, .blend = Blend::Alpha},
      {.unlit = true, .blend = Blend::Alpha, .texture = likeASprite},
      {.unlit = true, .blend = Blend::Alpha, .pattern = Pattern::Stripes},
  };
  DrawList list{View()};
  for (const Surface& surface : surfaces) {
    list.AddGeometry(geometry, {&surface, 1}, Mat4(1.f));
    if (surface.unlit) list.AddTriangles(surface, corners);
  }
  const gl::StateScope scope;
  ListPainter painter(list);
  const gl::DepthTarget depth({2, 2});
  depth.Bind();
  painter.DrawShadowCasters();
  for (const gl::Smoothing smoothing : {gl::Smoothing::Samples, gl::Smoothing::Filter}) {
    gl::Target target({2, 2}, smoothing);
    target.BindScene();
    painter.DrawColor({}, {}, true);
    target.Resolve();
  }
}

}  // namespace engine
