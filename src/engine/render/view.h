#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace engine {

/// The six planes round what a projection sees.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& viewProjection);
  /// May answer true for a box just outside a corner. False for one that is not finite.
  bool Touches(const Bounds& box) const;
  /// Whether the box may touch it anywhere on its way along `move`: false only when the box at both ends lies outside
  /// one plane, so as loose as `Touches` and no looser.
  bool TouchesOnItsWay(const Bounds& box, Vec3 move) const;

 private:
  std::array<Vec4, 6> planes_{};
};

/// One look at the world.
struct View {
  /// The length in the world that one pixel covers where the box is nearest.
  float PixelWidthAt(const Bounds& box) const;

  Vec3 position;
  Vec3 right = kRight, up = kUp, forward = kForward;
  Mat4 viewProjection;  ///< From the world to GL's clip space.
  Frustum frustum;
  Vec2 pixelSize{1.f};
  LayerMask layers = LayerMask::All();
};

/// What a camera's glass does.
struct Lens {
  float fieldOfView = 60.f;  ///< Vertical.
  bool orthographic = false;
  float orthographicSize = 5.f;  ///< Half the height.
  float nearClip = 0.3f;
  float farClip = 1000.f;
  /// Moves the picture under the lens, in fractions of its width and height: at y 0.1 what lies straight ahead shows
  /// a tenth of the height above the middle, as where controls cover the bottom of the screen.
  Vec2 lensShift;

  bool operator==(const Lens&) const = default;
  /// Values that would give no picture are held within working limits.
  Mat4 Projection(float aspect) const;
  View ViewFrom(Vec3 position, Quat rotation, Vec2 pixelSize) const;
};

}  // namespace engine
