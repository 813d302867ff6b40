/*
 * Turns points between the world, the viewport and the screen for one camera, and lists the
 * running cameras in the run's `Stage`. The conversions read one kept record of pose, lens and
 * pixels, which `Kept` renews when needed. Screen points pass through the viewport ones, scaled by
 * the pixel size. Both directions use the same half size and shift, so one undoes the other,
 * except beside a perspective lens.
 */
#include "engine/render/camera.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/render/environment.h"
#include "engine/render/pipeline/stage.h"
#include "engine/render/screen.h"
#include "engine/render/texture/render_texture.h"

namespace engine {

// Whatever the record is worked out from has to be compared here, or a change to it would leave
// the conversions on old values.
const Camera::Glass& Camera::Kept() const {
  const uint32_t poseVersion = object()->WorldVersion();
  const Vec2 pixels = PixelSize();
  const Lens& lens = *this;
  if (glass_.made && glass_.poseVersion == poseVersion && glass_.pixels == pixels && glass_.lens == lens) return glass_;
  const Mat4 projection = Projection(pixels.x / pixels.y);
  // The perspective offset is multiplied by z and then divided by it, so it ends as a constant,
  // like the orthographic one. It is halved because clip space spans 2 where the viewport spans 1.
  glass_ = {.poseVersion = poseVersion,
            .lens = lens,
            .pixels = pixels,
            .made = true,
            .position = object()->Position(),
            .rotation = object()->Rotation(),
            .toLocal = Inverse(object()->Rotation()),
            .scale = Vec2(projection[0][0], projection[1][1]),
            // As the projection holds it.
            .shift = 0.5f * (orthographic ? Vec2(projection[3][0], projection[3][1])
                                          : Vec2(projection[2][0], projection[2][1]))};
  return glass_;
}

// At a perspective scale of 2, a distance of 10 gives a half size of 5. Behind the camera the size
// is negative, which `ViewportToWorld` needs to undo `WorldToViewport` there.
Vec2 Camera::HalfSizeAt(const Glass& glass, float distance) const {
  return (orthographic ? 1.f : distance) / glass.scale;
}

ENGINE_DESCRIBE(Camera) {
  FIELD(fieldOfView);
  FIELD(orthographic);
  FIELD(orthographicSize);
  FIELD(nearClip);
  FIELD(farClip);
  FIELD(lensShift);
  FIELD(clear);
  FIELD(background);
  FIELD(layers);
  FIELD(order);
  FIELD(shadows);
  FIELD(target);
  FIELD(environment);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : PerRun<Stage>().cameras) {
    if (camera->object()->tag() == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { PerRun<Stage>().cameras.push_back(this); }
// Erasing keeps the others in order, and `Main` takes the first match.
void Camera::OnDisable() { std::erase(PerRun<Stage>().cameras, Ref<Camera>(this)); }

Vec2 Camera::PixelSize() const { return target ? Vec2(target->size()) : Screen::Size(); }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

View Camera::CurrentView() const {
  View view = ViewFrom(object()->Position(), object()->Rotation(), PixelSize());
  view.layers = layers;
  return view;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Glass& glass = Kept();
  const Vec3 local = glass.toLocal * (point - glass.position);
  if (!orthographic && std::abs(local.z) < 1e-6f) return kZero;  // Beside the lens there is no image.
  return {Vec2(local) / HalfSizeAt(glass, local.z) * 0.5f + 0.5f + glass.shift, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Glass& glass = Kept();
  const Vec3 local(((Vec2(point) - glass.shift) * 2.f - 1.f) * HalfSizeAt(glass, point.z), point.z);
  return glass.position + glass.rotation * local;
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1.f); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1.f)); }

Ray Camera::ViewportRay(Vec2 point) const {
  const Glass& glass = Kept();
  // The sideways offset at distance 1. Orthographic rays all run straight ahead and differ only in
  // where they start.
  const Vec2 slope = orthographic ? Vec2(0.f) : ((point - glass.shift) * 2.f - 1.f) * HalfSizeAt(glass, 1.f);
  return {ViewportToWorld(Vec3(point, nearClip)), glass.rotation * Normalized(Vec3(slope, 1.f))};
}

}  // namespace engine
