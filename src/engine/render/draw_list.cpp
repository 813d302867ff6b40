#include "engine/render/draw_list.h"

#include "engine/render/model/geometry.h"
#include "engine/render/model/model.h"

namespace engine {
namespace {

constexpr int kTriangleOrder[] = {0, 1, 2};
constexpr int kQuadOrder[] = {0, 1, 2, 0, 2, 3};

bool IsDrawable(const DrawVertex& corner) {
  const Vec4 all = Vec4(corner.position, corner.uv.x + corner.uv.y) + corner.color.ToVec4();
  return std::isfinite(all.x + all.y + all.z + all.w);
}

}  // namespace

void DrawList::SortAs(Vec3 worldPosition, int sortingOrder) {
  const float distance = Distance(worldPosition, view_.position);
  distance_ = std::isfinite(distance) ? distance : 0.f;
  sortingOrder_ = sortingOrder;
}

DrawList::Item& DrawList::AddItem(int queue) {
  return items_.emplace_back(Item{.queue = queue,
                                  .sortingOrder = sortingOrder_,
                                  .distance = distance_,
                                  .firstSurface = static_cast<int>(surfaces_.size())});
}

void DrawList::AddTriangles(const Surface& surface, std::span<const DrawVertex> corners) {
  AddCorners(surface, corners, kTriangleOrder, 3);
}

void DrawList::AddQuads(const Surface& surface, std::span<const DrawVertex> corners) {
  AddCorners(surface, corners, kQuadOrder, 4);
}

void DrawList::AddCorners(const Surface& surface, std::span<const DrawVertex> corners, std::span<const int> order,
                          int stride) {
  const int first = static_cast<int>(corners_.size());
  for (; std::ssize(corners) >= stride; corners = corners.subspan(stride)) {
    if (!std::ranges::all_of(corners.first(stride), IsDrawable)) continue;
    for (const int corner : order) corners_.push_back(corners[corner]);
  }
  if (first == std::ssize(corners_)) return;
  Item& item = AddItem(surface.Queue());
  item.first = first;
  item.count = static_cast<int>(corners_.size()) - first;
  item.surfaceCount = 1;
  surfaces_.push_back(surface);
}

void DrawList::AddModel(Model& model, const Mat4& matrix, Color tint) {
  AddGeometry(model.GeometryFor(view_, matrix), model.Surfaces(), matrix, tint);
}

void DrawList::AddGeometry(Geometry& geometry, std::span<const Surface> surfaces, const Mat4& matrix, Color tint,
                           bool late) {
  const float volume = glm::determinant(matrix);
  if (!std::isfinite(volume + Dot(Vec3(matrix[3]), kOne)) || volume == 0.f || tint.a <= 0.f) return;

  const std::vector<int>& slots = geometry.details().slotOrder;
  bool extendsLast = false;
  for (int place = 0; place < std::ssize(slots); ++place) {
    Surface surface = slots[place] < std::ssize(surfaces) ? surfaces[slots[place]] : Surface();
    if (tint.a < 1.f && surface.blend == Blend::Opaque) surface.blend = Blend::Alpha;
    const bool shares = surface.IsPlain();
    if (!extendsLast || !shares || place % Geometry::kSlotsPerCall == 0) {
      const bool delayed = late && surface.Queue() == kOpaqueQueue;
      Item& item = AddItem(delayed ? kAfterSilhouettesQueue : surface.Queue());
      item.geometry = &geometry;
      item.first = place;
      item.matrix = matrix;
      item.tint = tint;
    }
    items_.back().surfaceCount = ++items_.back().count;
    surfaces_.push_back(surface);
    extendsLast = shares;
  }
  AddHalos(geometry, surfaces, matrix, tint);
}

void DrawList::AddSilhouette(Geometry& geometry, const Mat4& matrix, Color color) {
  const float volume = glm::determinant(matrix);
  if (!std::isfinite(volume + Dot(Vec3(matrix[3]), kOne)) || volume == 0.f || color.a <= 0.f) return;
  const Surface hidden{.color = color, .unlit = true, .behind = true, .blend = Blend::Alpha, .queue = kSilhouetteQueue};
  const int slots = std::ssize(geometry.details().slotOrder);
  for (int place = 0; place < slots; ++place) {
    if (place % Geometry::kSlotsPerCall == 0) {
      Item& item = AddItem(kSilhouetteQueue);
      item.geometry = &geometry;
      item.first = place;
      item.matrix = matrix;
      item.tint = kWhite;
    }
    items_.back().surfaceCount = ++items_.back().count;
    surfaces_.push_back(hidden);
  }
}

void DrawList::AddHalos(const Geometry& geometry, std::span<const Surface> surfaces, const Mat4& matrix, Color tint) {
  for (const Halo& halo : geometry.details().halos) {
    if (halo.slot >= std::ssize(surfaces)) continue;
    const Surface& surface = surfaces[halo.slot];
    const Color light = (surface.color * halo.color * std::min(surface.glow, 1.f) + surface.emission) * tint;
    const Color color = light.WithAlpha(0.6f * tint.a * (1.f - Clamp01(surface.dissolve)));
    const float radius = halo.radius * Length(Vec3(matrix[0]));
    // Drawn a little nearer, so that the lamp's own housing does not cut it.
    const Vec3 lamp = MultiplyPoint(matrix, halo.position);
    const Vec3 center = lamp + Normalized(view_.position - lamp) * (radius * 0.5f);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      halos_.push_back({center + (view_.right * (uv.x - 0.5f) + view_.up * (uv.y - 0.5f)) * (radius * 2.f), uv, color});
    }
  }
}

void DrawList::AddCustom(std::function<void(const View&)> draw) {
  AddItem(kTransparentQueue).custom = static_cast<int>(customs_.size());
  customs_.push_back(std::move(draw));
}

}  // namespace engine
