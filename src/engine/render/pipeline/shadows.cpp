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

struct ShadowMaps {
  std::map<int, gl::DepthTarget> shared;
  /// By size, and how many of that size were taken before it in the round: the same maps serve every round, whatever
  /// the cameras' order.
  std::map<std::pair<int, int>, gl::DepthTarget> own;
  std::map<int, int> taken;
  int lastSlot = 0;

  const gl::DepthTarget& Get(int side, int slot = 0) {
    if (slot == 0) return shared.try_emplace(side, side).first->second;
    if (slot <= std::exchange(lastSlot, slot)) taken.clear();  // A new round of passes.
    return own.try_emplace({side, taken[side]++}, side).first->second;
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
  const gl::DepthTarget& map = PerRun<ShadowMaps>().Get(side, slot);
  map.Bind();
  gl::ClearDepth();
  ListPainter(list).DrawShadowCasters();

  const float coarsest = std::max(texel.x, texel.y);
  const Vec3 towardsSun(0.f, 0.f, -coarsest / lens.farClip);
  return {.map = &map,
          .worldToMap = ComposeMatrix(Vec3(0.5f) + towardsSun, kNoRotation, Vec3(0.5f)) * sunView.viewProjection,
          .normalOffset = coarsest * 1.3f};
}

void Shadows::BindMap(int unit) const { (map ? *map : PerRun<ShadowMaps>().Get(2)).BindTexture(unit); }

}  // namespace engine
