#include "engine/render/camera.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/render/environment.h"
#include "engine/render/pipeline/stage.h"
#include "engine/render/screen.h"
#include "engine/render/texture/render_texture.h"

namespace engine {
namespace {

/// Half the width and height of what the camera sees at this distance.
Vec2 HalfSizeAt(const Camera& camera, float distance) {
  const Mat4 projection = camera.Projection(camera.Aspect());
  return (camera.orthographic ? 1.f : distance) / Vec2(projection[0][0], projection[1][1]);
}

}  // namespace

Vec2 Camera::Shift() const {
  // As the projection holds it.
  const Mat4 projection = Projection(Aspect());
  return 0.5f * (orthographic ? Vec2(projection[3][0], projection[3][1]) : Vec2(projection[2][0], projection[2][1]));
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
void Camera::OnDisable() { std::erase(PerRun<Stage>().cameras, Ref<Camera>(this)); }

Vec2 Camera::PixelSize() const { return target ? Vec2(target->size()) : Screen::Size(); }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

View Camera::CurrentView() const {
  View view = ViewFrom(object()->Position(), object()->Rotation(), PixelSize());
  view.layers = layers;
  return view;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = Inverse(object()->Rotation()) * (point - object()->Position());
  if (!orthographic && std::abs(local.z) < 1e-6f) return kZero;  // Beside the lens there is no image.
  return {Vec2(local) / HalfSizeAt(*this, local.z) * 0.5f + 0.5f + Shift(), local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local(((Vec2(point) - Shift()) * 2.f - 1.f) * HalfSizeAt(*this, point.z), point.z);
  return object()->Position() + object()->Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1.f); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1.f)); }

Ray Camera::ViewportRay(Vec2 point) const {
  const Vec2 slope = orthographic ? Vec2(0.f) : ((point - Shift()) * 2.f - 1.f) * HalfSizeAt(*this, 1.f);
  return {ViewportToWorld(Vec3(point, nearClip)), object()->Rotation() * Normalized(Vec3(slope, 1.f))};
}

}  // namespace engine
