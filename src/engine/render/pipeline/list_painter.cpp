#include "engine/render/pipeline/list_painter.h"

#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/vertex_stream.h"
#include "engine/render/model/geometry.h"
#include "engine/render/pipeline/shaders.h"
#include "engine/render/pipeline/uniforms.h"

namespace engine {

/// What a painter uploads for its frame.
struct PainterBuffers {
  gl::VertexStream corners{
      sizeof(DrawVertex),
      {{3, offsetof(DrawVertex, position)}, {2, offsetof(DrawVertex, uv)}, {4, offsetof(DrawVertex, color)}}};
  InstanceBuffer instances;
};

namespace {

constexpr int kLastSolidQueue = 2499;
/// A software driver begins drawing a picture only once it is given what was sent for it. Handing it each such share
/// lets its threads draw the first part while the rest is sent, where they otherwise began when the picture was read.
constexpr int kTrianglesPerSend = 10000;
/// How far back a blended quad looks for others that one call can draw with it.
constexpr int kGatherReach = 48;
constexpr DrawVertex kWholeScreen[] = {{{-1.f, -1.f, 0.f}}, {{-1.f, 3.f, 0.f}}, {{3.f, -1.f, 0.f}}};

/// One painter can start inside another (a sprite is rendered when it is first needed), so each takes its own.
struct BufferPool {
  std::vector<std::shared_ptr<PainterBuffers>> all;

  std::shared_ptr<PainterBuffers> Take() {
    for (const auto& buffers : all) {
      if (buffers.use_count() == 1) return buffers;
    }
    return all.emplace_back(std::make_shared<PainterBuffers>());
  }
};

/// Where on the screen a run of corners can show, in clip space and a little larger; anything with a corner behind
/// the eye may show anywhere.
struct ScreenBox {
  Vec2 min{-kInfinity}, max{kInfinity};

  bool Meets(const ScreenBox& other) const {
    return glm::all(glm::lessThanEqual(glm::max(min, other.min), glm::min(max, other.max)));
  }
};

ScreenBox BoxOf(std::span<const DrawVertex> corners, const View& view) {
  ScreenBox box{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const DrawVertex& corner : corners) {
    const Vec4 clip = view.viewProjection * Vec4(corner.position, 1.f);
    if (!(clip.w > 1e-4f)) return {};
    const Vec2 place = Vec2(clip) / clip.w;
    box.min = glm::min(box.min, place);
    box.max = glm::max(box.max, place);
  }
  // A pixel's margin, so that two runs that share an edge's pixels are taken to meet.
  const Vec2 pixel = 2.f / glm::max(view.pixelSize, Vec2(1.f));
  return {box.min - pixel, box.max + pixel};
}

bool Mirrors(const Mat4& matrix) { return Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0.f; }

gl::State StateFor(const Surface& surface, bool twoSided, bool mirrored) {
  return {.blend = surface.blend != Blend::Opaque,
          .depthTest = !surface.onTop,
          .depthWrite = surface.blend == Blend::Opaque && !surface.behind,
          .depthBehind = surface.behind,
          .cull = twoSided   ? gl::Cull::None
                  : mirrored ? gl::Cull::Front
                             : gl::Cull::Back};
}

}  // namespace

ListPainter::ListPainter(DrawList& list) : list_(list), buffers_(PerRun<BufferPool>().Take()) {
  list.SortAs(list.view().position);
  list.AddQuads({.blend = Blend::Additive, .pattern = Pattern::Spot}, std::exchange(list.halos_, {}));
  Sort();
  MakeBatches();
}

std::span<const Surface> ListPainter::SurfacesOf(const Item& item) const {
  return std::span(list_.surfaces_).subspan(item.firstSurface, item.surfaceCount);
}

void ListPainter::Sort() {
  for (const Item& item : list_.items_) {
    const bool isGone = item.geometry && SurfacesOf(item)[0].dissolve >= 1.f;
    if (!isGone) order_.push_back(&item);
  }
  // Solid things are grouped for batching, with the costly textured ones (mostly floors) last, when more is hidden.
  const auto key = [this](const Item* item) {
    if (item->queue > kLastSolidQueue) return std::tuple(item->queue, item->sortingOrder, -item->distance, 0, 0);
    const bool isPlain = item->geometry && SurfacesOf(*item)[0].IsPlain();
    return std::tuple(item->queue, isPlain ? 0 : 1, item->geometry ? item->geometry->Radius() : 0.f,
                      item->geometry ? item->geometry->serial() : 0, item->first);
  };
  std::ranges::stable_sort(order_, {}, key);
  GatherAlike();
}

// Blended things are drawn far to near so that the nearer shows over the farther. Two that cover no pixel in common
// can be drawn in either order, though: a blended run of corners (a particle system's, mostly) is moved back to the
// last one that can be drawn in the same call, over those between that it does not meet on the screen. A call costs
// the software driver about as much as two hundred triangles, and an effect's particles are of several kinds, each
// with its texture, so that a fight's blended things took some fifty calls for about a thousand triangles.
void ListPainter::GatherAlike() {
  const auto firstBlended =
      std::ranges::find_if(order_, [](const Item* item) { return item->queue > kLastSolidQueue; });
  if (order_.end() - firstBlended < 3) return;
  std::vector<const Item*> gathered(order_.begin(), firstBlended);
  const size_t start = gathered.size();
  std::vector<ScreenBox> boxes;  // Of those gathered from `start`.
  for (auto it = firstBlended; it != order_.end(); ++it) {
    const Item& item = **it;
    const bool movable = !item.geometry && item.custom < 0;
    const ScreenBox box =
        movable ? BoxOf(std::span(list_.corners_).subspan(item.first, item.count), list_.view()) : ScreenBox();
    size_t place = gathered.size();
    if (movable) {
      for (size_t back = gathered.size(); back > start && gathered.size() - back < kGatherReach; --back) {
        const Item& before = *gathered[back - 1];
        if (DrawTogether(before, item)) {
          place = back;
          break;
        }
        if (boxes[back - 1 - start].Meets(box)) break;
      }
    }
    gathered.insert(gathered.begin() + static_cast<std::ptrdiff_t>(place), &item);
    boxes.insert(boxes.begin() + static_cast<std::ptrdiff_t>(place - start), box);
  }
  order_ = std::move(gathered);
}

bool ListPainter::DrawTogether(const Item& a, const Item& b) const {
  if (a.custom >= 0 || b.custom >= 0 || a.geometry != b.geometry) return false;
  if (a.geometry && (a.first != b.first || Mirrors(a.matrix) != Mirrors(b.matrix))) return false;
  return std::ranges::equal(SurfacesOf(a), SurfacesOf(b));
}

void ListPainter::MakeBatches() {
  std::vector<Instance> instances;
  std::vector<DrawVertex> corners(std::begin(kWholeScreen), std::end(kWholeScreen));
  corners.reserve(corners.size() + list_.corners_.size());
  for (const Item* item : order_) {
    if (batches_.empty() || !DrawTogether(*batches_.back().item, *item)) {
      batches_.push_back({item, static_cast<int>(item->geometry ? instances.size() : corners.size()), 0});
    }
    if (item->geometry) {
      instances.emplace_back(item->matrix, item->tint);
      ++batches_.back().count;
    } else {
      const auto start = list_.corners_.begin() + item->first;
      corners.insert(corners.end(), start, start + item->count);
      batches_.back().count += item->count;
    }
  }
  buffers_->instances.Upload(instances);
  buffers_->corners.Upload<DrawVertex>(corners);
}

void ListPainter::DrawColor(const Lighting& lighting, const Shadows& shadows, bool sky) {
  lighting_ = lighting;
  shadows_ = shadows;
  // Painting a texture can draw, which would disturb the programs in the middle of this pass.
  for (const Batch& batch : batches_) {
    if (batch.item->surfaceCount == 1) BindTextureOf(SurfacesOf(*batch.item)[0]);
  }
  const gl::Counters& counters = PerRun<gl::Counters>();
  int sentBefore = counters.triangles;
  for (const Batch& batch : batches_) {
    if (batch.item->queue > kLastSolidQueue && std::exchange(sky, false)) DrawSky();
    DrawBatch(batch);
    if (counters.triangles - sentBefore < kTrianglesPerSend) continue;
    gl::SendDrawn();
    sentBefore = counters.triangles;
  }
  if (sky) DrawSky();
}

gl::Program& ListPainter::ProgramFor(const Item& item) const {
  Shaders& shaders = PerRun<Shaders>();
  const Surface& surface = SurfacesOf(item)[0];
  if (!item.geometry) {
    return surface.blend != Blend::Opaque && !PaintsMask(surface) ? shaders.CornerPictures() : shaders.Corners();
  }
  if (surface.IsPlain()) return shaders.Plain();
  if (surface.dissolve > 0.f) return shaders.Dissolving();
  return surface.unlit ? shaders.Unlit() : shaders.Textured();
}

void ListPainter::Use(gl::Program& program) {
  if (std::exchange(inUse_, &program) == &program) return;
  program.Use();
  SetSceneUniforms(program, list_.view(), lighting_, shadows_);
}

void ListPainter::DrawBatch(const Batch& batch) {
  const Item& item = *batch.item;
  if (item.custom >= 0) {
    Guard([&] { list_.customs_[item.custom](list_.view()); });
    inUse_ = nullptr;
    return;
  }
  const std::span<const Surface> surfaces = SurfacesOf(item);
  const Surface& surface = surfaces[0];
  gl::Program& program = ProgramFor(item);
  Use(program);
  gl::SetState(StateFor(surface, surface.twoSided || !item.geometry, Mirrors(item.matrix)));
  if (!item.geometry || !surface.IsPlain()) SetSurfaceUniforms(program, surface);
  if (!item.geometry) return buffers_->corners.DrawTriangles(batch.first, batch.count);

  SetSlotUniforms(program, surfaces, item.first % Geometry::kSlotsPerCall);
  if (surface.dissolve > 0.f) SetDissolveUniforms(program, surface, item.geometry->bounds());
  item.geometry->Draw({item.first, item.count}, buffers_->instances, {batch.first, batch.count});
}

void ListPainter::DrawSky() {
  gl::Program& program = PerRun<Shaders>().Sky();
  Use(program);
  program.Set("uClipToWorld", Inverse(list_.view().viewProjection));
  program.Set("uTop", Vec3(lighting_.skyTop.ToVec4()));
  program.Set("uHorizon", Vec3(lighting_.skyHorizon.ToVec4()));
  program.Set("uBottom", Vec3(lighting_.skyBottom.ToVec4()));
  gl::SetState({.depthTest = true});
  buffers_->corners.DrawTriangles(0, std::size(kWholeScreen));
}

bool ListPainter::IsSolidGeometry(const Item& item) const {
  if (!item.geometry) return false;
  const Surface& surface = SurfacesOf(item)[0];
  return surface.blend == Blend::Opaque && surface.dissolve < 0.5f;
}

void ListPainter::DrawSolids(bool castersOnly) {
  for (const Batch& batch : batches_) {
    const Item& item = *batch.item;
    if (!IsSolidGeometry(item)) continue;
    const Surface& surface = SurfacesOf(item)[0];
    gl::SetState(StateFor({}, surface.twoSided, Mirrors(item.matrix)));
    item.geometry->Draw({item.first, item.count}, buffers_->instances, {batch.first, batch.count}, castersOnly);
  }
}

void ListPainter::DrawShadowCasters() {
  Use(PerRun<Shaders>().Shadow());
  DrawSolids(true);
}

void ListPainter::DrawDepth(float farClip, bool withNormals) {
  gl::Program& program = PerRun<Shaders>().Depth();
  const View& view = list_.view();
  Use(program);
  program.Set("uView", Inverse(ComposeMatrix(view.position, LookRotation(view.forward, view.up))));
  program.Set("uFar", farClip);
  program.Set("uWithNormals", withNormals ? 1.f : 0.f);
  DrawSolids(false);
}

}  // namespace engine
