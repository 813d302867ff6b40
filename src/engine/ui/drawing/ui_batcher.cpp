/*
 * Places the quads of visible graphics on the canvas plane, clips them and gathers them into
 * batches. Build resets the state and passes each graphic to Add, which transforms its mesh run by
 * run and asks BatchFor where the surviving quads may go. A grid of footprints records what later
 * batches cover, so that joining an earlier batch cannot change what lies on top. Batches and
 * cells keep their memory between builds.
 */
#include "engine/ui/drawing/ui_batcher.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/shine_effect.h"

namespace engine {
namespace {

/// A linear map of the plane, and a shift.
struct Affine {
  Vec2 x, y, origin;

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
};

/// Null when it would change nothing.
const UiLook* LookOf(const Graphic& graphic) {
  const UiLook* look = graphic.material().get();
  // A material takes precedence: the shine component is looked up only without one, even if the
  // material's effect is None.
  if (!look) {
    const Ref<ShineEffect> shine = graphic.Get<ShineEffect>();
    if (shine && shine->IsEnabled()) look = shine.get();
  }
  if (!look || look->effect == UiEffect::None) return nullptr;
  // At 0 and 1 the band lies just outside the rectangle.
  if (look->effect == UiEffect::Shine && (look->location <= 0.f || look->location >= 1.f)) return nullptr;
  return look;
}

/// From a graphic's own space to the coordinates that the shader of its look works in.
Affine EffectMap(const UiLook& look, const Rect& rect) {
  const Vec2 along(std::cos(look.rotation * kDegToRad), std::sin(look.rotation * kDegToRad));
  Affine map;
  Vec2 zero = rect.Center();
  if (look.effect == UiEffect::Gradient) {  // Length 1 on the rim of the glow.
    const Vec2 reach = glm::max(rect.Size() * look.radius, Vec2(0.001f));
    map = {{1.f / reach.x, 0.f}, {0.f, 1.f / reach.y}};
    zero = rect.Min() + rect.Size() * look.center;
  } else if (look.effect == UiEffect::Pattern) {  // Tiles.
    const Vec2 step = along / std::max(look.tileSize, 1.f);
    // Rotates and scales to tiles. Only the fraction of the scroll matters, as the pattern repeats
    // with each tile, and it keeps the offset small however long the clock has run.
    map = {{step.x, -step.y}, {step.y, step.x}, glm::fract(-look.scroll * Time::RealNow())};
  } else if (look.effect == UiEffect::Shine) {  // x is 0 in the middle of the band and 1 at its side.
    const float halfWidth = std::max(look.width, 0.001f) / 2.f;
    const Vec2 step = along / (std::max(Dot(glm::abs(along), rect.Size()), 1.f) * halfWidth);
    // The offset carries the band from just before the rectangle to just past it. With width 0.2
    // it is 6 at location 0, 0 at 0.5 and -6 at 1, while the rectangle itself spans -5 to 5.
    map = {{step.x, 0.f}, {step.y, 0.f}, {(1.f - 2.f * look.location) * (0.5f / halfWidth + 1.f), 0.f}};
  }
  // Makes `zero` the point that maps to the origin set above.
  map.origin -= map.x * zero.x + map.y * zero.y;
  return map;
}

}  // namespace

void UiBatcher::Build(std::span<const CanvasLayer> layers, const Rect& area, bool cull) {
  area_ = area;
  cull_ = cull;
  batchCount_ = 0;
  for (auto& cell : cells_) cell.clear();
  for (const CanvasLayer& layer : layers) {
    for (const CanvasItem& item : layer.items) {
      if (const Ref<Graphic> graphic = item.element.As<Graphic>()) Guard([&] { Add(layer, item, *graphic); });
    }
  }
}

void UiBatcher::Add(const CanvasLayer& layer, const CanvasItem& item, Graphic& graphic) {
  Color tint = graphic.tint();
  tint.a *= item.alpha;
  const Mat4 matrix = layer.ToPlane(graphic);
  const Affine toPlane{matrix[0], matrix[1], matrix[3]};
  const float scale = std::max(Length(toPlane.x), Length(toPlane.y));
  // Written as negations so that NaN is turned away as well.
  if (!(tint.a * graphic.alpha() > 0.f) || !(scale > 0.f)) return;

  std::optional<Rect> clip = item.clip;
  if (cull_) clip = clip ? clip->Intersection(area_) : area_;
  const Rect rect = graphic.rect()->LocalRect();
  if (clip) {
    // Rows scrolled far out of view are not even built. The slack is for shadows and text that spills over.
    constexpr float kSlack = 600.f;
    const Vec2 center = toPlane(rect.Center());
    // Half the size of the upright box around the transformed rectangle, plus slack. A 100 by 40
    // rectangle turned by 90 degrees reaches 20 by 50 before the slack.
    const Vec2 reach = (glm::abs(toPlane.x) * rect.width + glm::abs(toPlane.y) * rect.height) / 2.f + kSlack * scale;
    if (clip->width <= 0.f || clip->height <= 0.f ||
        !clip->Overlaps(Rect::FromMinMax(center - reach, center + reach))) {
      return;
    }
  }

  // What grows from nothing must not have its sprites painted at every size on the way.
  const UiMesh& mesh = graphic.MeshAt(layer.worldToPlane ? scale : std::max(scale, layer.scaleFactor / 2.f));
  const UiLook* look = LookOf(graphic);
  const Affine toEffect = look ? EffectMap(*look, rect) : Affine();
  const auto sides = SidesOf(clip.value_or(Rect()));

  std::span<const UiQuad> rest = mesh.quads();
  for (const UiMesh::Run& run : mesh.runs()) {
    placed_.clear();
    for (UiQuad quad : rest.first(run.count)) {
      for (UiVertex& vertex : quad) {
        const Color color = vertex.color * tint;
        // Premultiplies: opaque red at alpha 0.5 becomes (0.5, 0, 0, 0.5).
        vertex.color = color.WithAlpha(1.f) * Clamp01(color.a);
        // Must come before the next line, which overwrites the position in the graphic's own
        // space.
        vertex.effect = toEffect(vertex.position);
        vertex.position = toPlane(vertex.position);
      }
      // A NaN or infinite coordinate in any corner spreads into this one number, so the quad is
      // dropped before it can spoil the bounds.
      if (!std::isfinite(Dot(quad[0].position + quad[1].position, quad[2].position + quad[3].position))) continue;
      ClipQuad(quad, std::span(sides).first(clip ? sides.size() : 0), placed_);
    }
    // Moves on before the check for emptiness, or the next run would read this run's quads.
    rest = rest.subspan(run.count);
    if (placed_.empty()) continue;
    std::vector<UiQuad>& quads = BatchFor(run.paint, look, BoundsOf(placed_)).quads;
    quads.insert(quads.end(), placed_.begin(), placed_.end());
  }
}

UiBatcher::Batch& UiBatcher::BatchFor(const UiPaint& paint, const UiLook* look, const Rect& bounds) {
  const Vec2i low = CellAt(bounds.Min()), high = CellAt(bounds.Max());
  const auto forEachCell = [&](auto visit) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) visit(cells_[y * kCellsAcross + x]);
    }
  };

  // Finds the last batch with something under these bounds. That batch or any later one will do,
  // since quads are appended in drawing order; the first with the same paint and look is taken. If
  // text in batch 1 covers a picture in batch 0, a second picture joins batch 0 when clear of the
  // text, but needs a batch after 1 when over it.
  size_t index = 0;
  forEachCell([&](const std::vector<Footprint>& cell) {
    for (const Footprint& under : cell) {
      if (under.batch > index && under.bounds.Overlaps(bounds)) index = under.batch;
    }
  });
  while (index < batchCount_ && (batches_[index].paint != paint || batches_[index].look != look)) ++index;

  if (index == batchCount_) {
    if (++batchCount_ > batches_.size()) batches_.emplace_back();
    batches_[index].paint = paint;
    batches_[index].look = look;
    // A reused batch still holds the quads of an earlier build.
    batches_[index].quads.clear();
  }
  // Batch 0 needs no footprints, because the search starts there anyway.
  if (index > 0) forEachCell([&](std::vector<Footprint>& cell) { cell.push_back({bounds, index}); });
  return batches_[index];
}

Vec2i UiBatcher::CellAt(Vec2 point) const {
  const Vec2 share = (point - area_.Min()) / glm::max(area_.Size(), Vec2(1.f));
  // Points outside the area go to the border cells, so overlapping bounds share a cell even out
  // there.
  return glm::clamp(share * float(kCellsAcross), 0.f, kCellsAcross - 1.f);
}

}  // namespace engine
