#include "engine/render/pipeline/shadows.h"

#include <bit>

#include "engine/core/run_state.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"
#include "engine/render/pipeline/list_painter.h"

namespace engine {
namespace {

constexpr int kSmallestMap = 256, kLargestMap = 1024;
constexpr float kMargin = 1.08f;    // The shader fades shadows out along the map's edge.
constexpr float kSizeStep = 1.15f;  // The covered size changes in steps, or edges would crawl as the camera moves.

/// Where a map is drawn: a texture of its own, or a part of one.
struct MapPlace {
  const gl::DepthTarget* texture;
  Vec2i corner{0};
  bool isPart = false;
};

/// The maps of a round of passes (every camera's, before any picture), drawn side by side into one texture: the
/// driver draws them as one picture, where a texture each made each map a picture of its own that the next waited
/// for. The parts are laid out for the sizes that the round before asked for; a map that finds no free part of its
/// size takes a texture of its own for the round, and the next round's texture is laid out for that round's maps.
class MapAtlas {
 public:
  /// Frees every part. Lays the texture out anew if the last round had to go without, and says so.
  bool StartRound() {
    const bool missed = std::exchange(missed_, false);
    if (missed) Lay();
    asked_.clear();
    for (Part& part : parts_) part.taken = false;
    return missed;
  }

  /// A part of this side, or none.
  std::optional<MapPlace> Take(int side) {
    asked_.push_back(side);
    const auto free =
        std::ranges::find_if(parts_, [side](const Part& part) { return part.side == side && !part.taken; });
    if (free == parts_.end()) {
      missed_ = true;
      return std::nullopt;
    }
    if (std::ranges::none_of(parts_, &Part::taken)) {
      texture_->Bind();
      gl::ClearDepth();
    }
    free->taken = true;
    return MapPlace{&*texture_, free->corner, true};
  }

 private:
  /// Between parts, so that a filtered look-up at one's edge reads no other's texels.
  static constexpr int kGap = 2;

  struct Part {
    int side;
    Vec2i corner;
    bool taken = false;
  };

  /// The largest first, the others in columns beside it: two halves of its side fit in one.
  void Lay() {
    std::ranges::sort(asked_, std::greater<>());
    parts_.clear();
    texture_.reset();
    if (asked_.empty()) return;
    const int height = asked_.front();
    Vec2i corner(0), size(0);
    int columnWidth = 0;
    for (const int side : asked_) {
      if (corner.y > 0 && corner.y + side > height + kGap) corner = {corner.x + columnWidth + kGap, 0};
      if (corner.y == 0) columnWidth = side;
      parts_.push_back({side, corner});
      size = glm::max(size, corner + side);
      corner.y += side + kGap;
    }
    texture_.emplace(size);
  }

  std::vector<Part> parts_;
  std::vector<int> asked_;  ///< The sides of this round's maps.
  bool missed_ = false;
  std::optional<gl::DepthTarget> texture_;
};

struct ShadowMaps {
  std::map<int, gl::DepthTarget> shared;
  MapAtlas atlas;
  /// For a round's maps that the atlas has no room for yet: by size, and how many of that size were taken before it
  /// in the round. Kept until the atlas has room for them.
  std::map<std::pair<int, int>, gl::DepthTarget> own;
  std::map<int, int> taken;
  int lastSlot = 0;

  const gl::DepthTarget& Shared(int side) { return shared.try_emplace(side, Vec2i(side)).first->second; }

  MapPlace Get(int side, int slot) {
    if (slot == 0) return {&Shared(side)};
    if (slot <= std::exchange(lastSlot, slot)) {  // A new round of passes.
      if (atlas.StartRound()) own.clear();
      taken.clear();
    }
    if (const std::optional<MapPlace> part = atlas.Take(side)) return *part;
    return {&own.try_emplace({side, taken[side]++}, Vec2i(side)).first->second};
  }
};

/// The box, in the sun's space, round the part of the view that lies within `distance` and between two heights.
Bounds SeenBox(const View& view, const Mat4& worldToSun, float distance, float low, float high) {
  const Mat4 clipToWorld = Inverse(view.viewProjection);
  const auto unproject = [&](Vec2 corner, float z) {
    const Vec4 point = clipToWorld * Vec4(corner, z, 1.f);
    return Vec3(point) / point.w;
  };
  std::array<Vec3, 8> corners;  // The near four, then the far four.
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner(i < 2 ? -1.f : 1.f, i == 1 || i == 2 ? 1.f : -1.f);
    corners[i] = unproject(corner, -1.f);
    const Vec3 direction = unproject(corner, 0.9f) - corners[i];
    corners[i + 4] = corners[i] + direction * (distance / Dot(direction, view.forward));
  }

  std::optional<Bounds> box;
  const auto addEdge = [&](Vec3 a, Vec3 b) {
    if (a.y > b.y) std::swap(a, b);
    if (a.y > high || b.y < low) return;
    for (const Vec3& point : {Lerp(a, b, InverseLerp(a.y, b.y, low)), Lerp(b, a, InverseLerp(b.y, a.y, high))}) {
      const Vec3 inSun = MultiplyPoint(worldToSun, point);
      box ? box->Encapsulate(inSun) : void(box = Bounds{inSun});
    }
  };
  for (int i = 0; i < 4; ++i) {
    addEdge(corners[i], corners[i + 4]);
    addEdge(corners[i], corners[(i + 1) % 4]);
    addEdge(corners[i + 4], corners[(i + 1) % 4 + 4]);
  }
  return box.value_or(Bounds());
}

}  // namespace

Shadows Shadows::Draw(const View& view, Vec3 toSun, float distance, const Bounds& casters, float floorHeight,
                      const std::function<void(DrawList&)>& addCasters, int slot) {
  // The map lies along the view, which is long and narrow; in coarse steps, so that it seldom turns.
  const float heading =
      Round(std::atan2(view.forward.x + view.up.x, view.forward.z + view.up.z) * kRadToDeg / 30.f) * 30.f;
  const Quat sunRotation = LookRotation(-toSun, Normalized(FromEuler(0.f, heading, 0.f) * kForward + kUp * 0.01f));
  const Mat4 worldToSun = ComposeMatrix(kZero, Inverse(sunRotation));
  const Bounds casting = casters.Transformed(worldToSun);
  const Bounds seen = SeenBox(view, worldToSun, distance, floorHeight - 0.1f, casters.Max().y);
  const Vec2 min = glm::max(casting.Min(), seen.Min()), max = glm::min(casting.Max(), seen.Max());
  if (!(max.x > min.x && max.y > min.y)) return {};

  const auto pixels = static_cast<unsigned>(std::max(view.pixelSize.x, view.pixelSize.y));
  // A texel of the map spans a pixel or two of the view: the filtered look-up blends its edge over that, and the
  // driver's cost follows the map's texels.
  const int side = Clamp(static_cast<int>(std::bit_ceil(pixels)) / 2, kSmallestMap, kLargestMap);
  const auto stepped = [](float length) {
    return std::pow(kSizeStep, std::ceil(std::log(std::max(length, 0.1f) * kMargin) / std::log(kSizeStep)));
  };
  const Vec2 size(stepped(max.x - min.x), stepped(max.y - min.y)), texel = size / static_cast<float>(side);
  const Vec3 origin(glm::round((min + max) * 0.5f / texel) * texel, casting.Min().z - 1.f);
  const Lens lens{
      .orthographic = true, .orthographicSize = size.y / 2.f, .nearClip = 0.f, .farClip = casting.size.z + 2.f};
  View sunView = lens.ViewFrom(sunRotation * origin, sunRotation, size);
  sunView.layers = view.layers;
  sunView.pixelSize = Vec2(side / 1.5f);  // The normal offset hides that casters are this much simpler.

  DrawList list(sunView);
  addCasters(list);
  const MapPlace place = PerRun<ShadowMaps>().Get(side, slot);
  place.texture->DrawInPart(place.corner, side, [&] {
    if (!place.isPart) gl::ClearDepth();
    ListPainter(list).DrawShadowCasters();
  });

  const float coarsest = std::max(texel.x, texel.y);
  const Vec3 towardsSun(0.f, 0.f, -coarsest / lens.farClip);
  // From clip space to the part's place in the texture.
  const Vec2 whole(place.texture->size()), middle = (Vec2(place.corner) + 0.5f * side) / whole;
  const Vec2 scale = 0.5f * static_cast<float>(side) / whole;
  return {.map = place.texture,
          .worldToMap =
              ComposeMatrix(Vec3(middle, 0.5f) + towardsSun, kNoRotation, Vec3(scale, 0.5f)) * sunView.viewProjection,
          .part = {middle, 0.5f / scale},
          .normalOffset = coarsest * 1.3f};
}

void Shadows::BindMap(int unit) const { (map ? *map : PerRun<ShadowMaps>().Shared(2)).BindTexture(unit); }

}  // namespace engine
