/*
 * Collects what one camera will draw as items, each with a queue, a sorting order and a distance.
 * Loose triangles and quads become corners in the world, while geometry is held by pointer and
 * must live until the list is drawn. Items point into the shared lists by index, so those lists
 * may only grow while items are added. `SortAs` sets the order and distance that later items copy.
 * Halos bypass the items and go to a list of their own.
 */
#include "engine/render/draw_list.h"

#include "engine/render/model/geometry.h"
#include "engine/render/model/model.h"
#include "engine/render/texture/texture.h"

namespace engine {
namespace {

constexpr int kTriangleOrder[] = {0, 1, 2};
constexpr int kQuadOrder[] = {0, 1, 2, 0, 2, 3};

/// Quads that cover fewer pixels are drawn whole: trimming them would save less than the triangles cost.
constexpr float kTrimmedPixels = 512.f;

// NaN and infinity survive addition, as opposite infinities give NaN, so one test of the sum
// covers all nine numbers.
bool IsDrawable(const DrawVertex& corner) {
  const Vec4 all = Vec4(corner.position, corner.uv.x + corner.uv.y) + corner.color.ToVec4();
  return std::isfinite(all.x + all.y + all.z + all.w);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Whether each read of `surface`'s texture shows as it is, so that where the texture is clear nothing is drawn.
bool ClearWhereTextureIs(const Surface& surface) {
  return surface.texture && surface.blend != Blend::Opaque && surface.tiling == Vec2(1.f) &&
         surface.offset == Vec2(0.f) && surface.scroll == Vec2(0.f);
}

/// The part of a quad that its texture shows, as a fan of triangles: for a flat quad of one colour, with the whole
/// texture on it the usual way round, that fills enough of the view. Otherwise nothing, and the quad is drawn whole.
std::span<const Vec2> TrimmedOutline(const Texture& texture, const View& view, std::span<const DrawVertex> quad) {
  // This order makes corner 3 the end of the texture's u edge and corner 1 the end of its v edge.
  // The edges below and in `AddCorners` count on that.
  const Vec2 uvs[] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
  for (int i = 0; i < 4; ++i) {
    if (quad[i].uv != uvs[i] || quad[i].color != quad[0].color) return {};
  }
  const Vec3 across = quad[3].position - quad[0].position, along = quad[1].position - quad[0].position;
  const Vec3 skew = quad[0].position + quad[2].position - quad[1].position - quad[3].position;
  // The skew is zero only for a parallelogram. `AddCorners` places outline points by two edges
  // alone, so any other shape would be distorted. Measured against the edges, the limit is about a
  // thousandth of their length at any scale.
  if (Dot(skew, skew) > 1e-6f * (Dot(across, across) + Dot(along, along))) return {};

  std::array<Vec2, 4> pixels;
  for (int i = 0; i < 4; ++i) {
    const Vec4 clip = view.viewProjection * Vec4(quad[i].position, 1.f);
    if (!(clip.w > 1e-4f)) return {};  // Partly behind the eye.
    pixels[i] = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixelSize;
  }
  // Of the two edges along each direction the shorter, as the farther shows the texture at its coarsest.
  const auto shorter = [](Vec2 a, Vec2 b) { return Dot(a, a) < Dot(b, b) ? a : b; };
  const Vec2 u = shorter(pixels[3] - pixels[0], pixels[2] - pixels[1]) / static_cast<float>(texture.width());
  const Vec2 v = shorter(pixels[1] - pixels[0], pixels[2] - pixels[3]) / static_cast<float>(texture.height());
  const float covered = std::abs(Cross(pixels[3] - pixels[0], pixels[1] - pixels[0]));
  // A quad of 20 by 20 pixels covers 400 and stays whole; one of 32 by 16 covers 512 and may be
  // trimmed. The negated test also turns away NaN.
  if (!(covered >= kTrimmedPixels)) return {};
  // Texels a pixel at most: the inverse of the smaller stretch of the map from texels to pixels.
  const float squares = Dot(u, u) + Dot(v, v), area = std::abs(Cross(u, v));
  // The smaller singular value of the map with columns `u` and `v`. For u = (0.5, 0) and v = (0,
  // 2), `squares` is 4.25 and `area` 1, so the result is sqrt((4.25 - 3.75) / 2) = 0.5, and the
  // outline is asked for at 2 texels a pixel. The inner `max` keeps rounding from putting a
  // negative number under the root.
  const float smallest =
      std::sqrt(std::max(0.f, (squares - std::sqrt(std::max(0.f, squares * squares - 4.f * area * area))) / 2.f));
  return smallest > 0.f ? texture.Outline(1.f / smallest) : std::span<const Vec2>();
}

}  // namespace

void DrawList::SortAs(Vec3 worldPosition, int sortingOrder) {
  const float distance = Distance(worldPosition, view_.position);
  // NaN compares false with everything and would leave a sort by distance without a consistent
  // order.
  distance_ = std::isfinite(distance) ? distance : 0.f;
  sortingOrder_ = sortingOrder;
}

// Notes where the next surface will land, so the caller must push this item's surfaces afterwards
// and before it adds another item. The reference holds only until then, as the vector may move.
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

// Makes at most one item per call, however many shapes come in. A shape with one corner that is
// not finite is left out whole, and leftover corners short of a `stride` are ignored.
void DrawList::AddCorners(const Surface& surface, std::span<const DrawVertex> corners, std::span<const int> order,
                          int stride) {
  const int first = static_cast<int>(corners_.size());
  const bool mayTrim = stride == 4 && ClearWhereTextureIs(surface);
  for (; std::ssize(corners) >= stride; corners = corners.subspan(stride)) {
    if (!std::ranges::all_of(corners.first(stride), IsDrawable)) continue;
    const std::span<const Vec2> outline =
        mayTrim ? TrimmedOutline(*surface.texture, view_, corners.first(4)) : std::span<const Vec2>();
    if (outline.empty()) {
      for (const int corner : order) corners_.push_back(corners[corner]);
      continue;
    }
    const Vec3 origin = corners[0].position, across = corners[3].position - origin,
               along = corners[1].position - origin;
    // The point (0.25, 0.5) lies a quarter along the u edge and half along the v edge. Corner 0's
    // colour serves for all, since `TrimmedOutline` accepts only quads of one colour.
    const auto at = [&](Vec2 uv) { return DrawVertex{origin + across * uv.x + along * uv.y, uv, corners[0].color}; };
    // A fan round the first point: five outline points give three triangles, so nine corners.
    for (size_t i = 2; i < outline.size(); ++i)
      corners_.insert(corners_.end(), {at(outline[0]), at(outline[i - 1]), at(outline[i])});
  }
  // When every shape was dropped, no item is added.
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
  // Adding up the translation brings a position that is not finite into the same test. Mirrored
  // matrices have a negative determinant and pass; a scale of zero on any axis does not.
  const float volume = glm::determinant(matrix);
  if (!std::isfinite(volume + Dot(Vec3(matrix[3]), kOne)) || volume == 0.f || tint.a <= 0.f) return;

  const std::vector<int>& slots = geometry.details().slotOrder;
  bool extendsLast = false;
  for (int place = 0; place < std::ssize(slots); ++place) {
    // A slot without a surface of its own gets a default one.
    Surface surface = slots[place] < std::ssize(surfaces) ? surfaces[slots[place]] : Surface();
    // Changed before `IsPlain` and `Queue` are asked, so that both judge the faded surface.
    if (tint.a < 1.f && surface.blend == Blend::Opaque) surface.blend = Blend::Alpha;
    const bool shares = surface.IsPlain();
    // An item grows only while the slot before and this one are both plain, and never across a
    // multiple of `kSlotsPerCall`. Within one such block, plain, plain, other, plain, plain gives
    // three items of 2, 1 and 2 slots.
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
    // True at place 0, so `items_.back()` below is always an item of this geometry.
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
    // With a dissolve of 0.25 and an opaque tint the alpha is 0.6 * 0.75 = 0.45.
    const Color color = light.WithAlpha(0.6f * tint.a * (1.f - Clamp01(surface.dissolve)));
    // Only the matrix's x axis counts, so under uneven scale the halo follows that one and stays
    // round.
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
  // The index is taken before the push, so it names the entry added next.
  AddItem(kTransparentQueue).custom = static_cast<int>(customs_.size());
  customs_.push_back(std::move(draw));
}

}  // namespace engine
