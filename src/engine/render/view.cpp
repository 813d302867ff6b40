/*
 * Turns a lens and a pose into a view, and tests boxes against what it shows. `ViewFrom` takes the
 * frustum from the combined world-to-clip matrix, so its planes lie in world space and need no
 * camera to test a box. They are not normalised: a result is good for its sign, not as a distance.
 */
#include "engine/render/view.h"

#include "engine/core/math/abs.h"

namespace engine {
namespace {

/// NaN becomes `min`.
float Held(float value, float min, float max) { return value > min ? std::min(value, max) : min; }

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps -w <= x <= w, so w + x >= 0 is one plane and w - x >= 0 its opposite. glm
    // stores columns; the transpose makes the rows reachable by index.
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& box) const {
  return std::ranges::all_of(planes_, [&box](Vec4 plane) {
    // Tests the corner farthest along the plane's normal. For the plane (1, 0, 0, 1), a box at x
    // -1.5 with extent 0.5 gives -1.5 + 0.5 + 1 = 0 and still touches.
    return Dot(Vec3(plane), box.center) + Dot(Abs(Vec3(plane)), box.Extents()) + plane.w >= 0.f;
  });
}

bool Frustum::TouchesOnItsWay(const Bounds& box, Vec3 move) const {
  // The swept box is the hull of its two ends, which lies outside a plane only where both ends do.
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    const float start = Dot(Vec3(plane), box.center) + Dot(Abs(Vec3(plane)), box.Extents()) + plane.w;
    return std::max(start, start + Dot(Vec3(plane), move)) >= 0.f;
  });
}

float View::PixelWidthAt(const Bounds& box) const {
  const Mat4 rows = glm::transpose(viewProjection);
  const float nearestW = glm::dot(rows[3], Vec4(box.center, 1.f)) - Dot(glm::abs(Vec3(rows[3])), box.Extents());
  // At w 10, a 90 degree lens without shift sees 20 units of height, so 1000 pixels cover 0.02
  // each. In an orthographic view w is 1 everywhere. A box reaching behind the camera gives 0.
  return 2.f * std::max(nearestW, 0.f) / (Length(Vec3(rows[1])) * pixelSize.y);
}

Mat4 Lens::Projection(float aspect) const {
  // The far plane stays at least 0.1 beyond the near one, which keeps the divisions by their
  // difference finite.
  const float nearZ = Held(nearClip, orthographic ? -1e6f : 0.01f, 1e6f), farZ = Held(farClip, nearZ + 0.1f, 1e7f);
  const float halfHeight =
      orthographic ? Held(orthographicSize, 1e-3f, 1e6f) : std::tan(Held(fieldOfView, 0.1f, 179.f) * kDegToRad / 2.f);
  Mat4 projection(0.f);
  projection[0][0] = 1.f / (halfHeight * Held(aspect, 1e-4f, 1e4f));
  projection[1][1] = 1.f / halfHeight;
  // Clip space is 2 wide, so a shift of 0.1 of the picture is 0.2 there.
  const Vec2 shift = 2.f * Vec2(Held(lensShift.x, -1.f, 1.f), Held(lensShift.y, -1.f, 1.f));
  if (orthographic) {
    projection[2][2] = 2.f / (farZ - nearZ);
    projection[3][2] = -(farZ + nearZ) / (farZ - nearZ);
    projection[3][3] = 1.f;
    projection[3][0] = shift.x;
    projection[3][1] = shift.y;
  } else {
    // With near 1 and far 3 these are 2 and -3: depth 1 gives -1 / 1 = -1, and depth 3 gives 3 / 3
    // = 1.
    projection[2][2] = (farZ + nearZ) / (farZ - nearZ);
    projection[3][2] = -2.f * farZ * nearZ / (farZ - nearZ);
    projection[2][3] = 1.f;
    // The depth divides these too: the whole picture moves, at every distance.
    projection[2][0] = shift.x;
    projection[2][1] = shift.y;
  }
  return projection;
}

View Lens::ViewFrom(Vec3 position, Quat rotation, Vec2 pixelSize) const {
  const Mat4 worldToView = ComposeMatrix(Inverse(rotation) * -position, Inverse(rotation));
  // A height of 0 pixels makes the aspect infinite or NaN, which `Held` turns into 1e4 or 1e-4.
  const Mat4 viewProjection = Projection(pixelSize.x / pixelSize.y) * worldToView;
  return {.position = position,
          .right = rotation * kRight,
          .up = rotation * kUp,
          .forward = rotation * kForward,
          .viewProjection = viewProjection,
          .frustum = Frustum(viewProjection),
          .pixelSize = pixelSize};
}

}  // namespace engine
