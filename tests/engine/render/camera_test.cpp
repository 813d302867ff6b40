#include "engine/render/texture/render_texture.h"
#include "engine/scene/scene_object.h"
#include "render_test.h"

namespace engine {
namespace {

/// Where the camera's whole view-projection, made afresh, puts a point: the conversions keep what they take from the
/// camera between calls, and must agree with this after any change.
Vec3 Projected(const Camera& camera, Vec3 point) {
  const Vec4 clip = camera.CurrentView().viewProjection * Vec4(point, 1.f);
  const float depth =
      camera.orthographic ? Dot(point - camera.object()->Position(), camera.object()->Forward()) : clip.w;
  return {Vec2(clip) / clip.w * 0.5f + 0.5f, depth};
}

// Each change that moves the picture is seen by the next conversion in the same frame, whether the camera, the object
// it rides on, its lens or the pixels it draws to changed.
TEST_F(RenderTest, ConversionsFollowEveryChangeOfPoseLensAndPixels) {
  const Ref<SceneObject> rig = Spawn("{position: [0, 0, 0]}");
  camera->object()->SetParent(rig);
  const Vec3 point(1.5f, -2.f, 6.f);
  const auto agrees = [&](std::string_view after) {
    const Vec3 viewport = camera->WorldToViewport(point);
    const Vec3 expected = Projected(*camera, point);
    EXPECT_LT(Distance(viewport, expected), 1e-4f) << "after " << after;
    EXPECT_LT(Distance(camera->ViewportToWorld(viewport), point), 1e-3f) << "back, after " << after;
    const Ray ray = camera->ViewportRay(Vec2(viewport));
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f) << "the ray, after " << after;
  };
  agrees("nothing");
  const std::vector<std::pair<std::string_view, std::function<void()>>> changes = {
      {"the camera moves", [&] { camera->object()->SetPosition({0.5f, 1.f, -8.f}); }},
      {"the camera turns", [&] { camera->object()->SetEuler({10.f, -15.f, 3.f}); }},
      {"what it rides on moves", [&] { rig->SetPosition({-1.f, 0.5f, 2.f}); }},
      {"what it rides on turns", [&] { rig->SetEuler({0.f, 20.f, 0.f}); }},
      {"the field of view", [&] { camera->fieldOfView = 35.f; }},
      {"the lens shift", [&] { camera->lensShift = {0.05f, -0.1f}; }},
      {"the screen", [&] { Screen::SetSize(160, 120); }},
      {"a target", [&] { camera->target = RenderTexture::Create(64, 32); }},
      {"no target", [&] { camera->target = nullptr; }},
      {"orthographic", [&] { camera->orthographic = true; }},
      {"its size", [&] { camera->orthographicSize = 3.f; }},
  };
  for (const auto& [name, change] : changes) {
    (void)camera->WorldToViewport(point);  // kept from before the change
    change();
    agrees(name);
  }
}

}  // namespace
}  // namespace engine
