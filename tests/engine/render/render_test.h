#pragma once

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {

/// A small screen, and a camera 10 units before the origin that clears it to black.
class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(120, 160);
    camera =
        Spawn("{tag: MainCamera, position: [0, 0, -10], components: [{Camera: {clear: Color, background: '#000000'}}]}")
            ->Get<Camera>();
  }

  Ref<Mesh> SpawnShape(std::string_view shape, std::string_view material, Vec3 position = kZero) {
    const Ref<SceneObject> object =
        Spawn(fmt::format("mesh: {{model: {{palette: {{body: {}}}, shapes: [{}]}}}}", material, shape));
    object->SetPosition(position);
    return object->Get<Mesh>();
  }

  /// Draws a frame, and answers what it shows at a point of the world.
  Color Seen(Vec3 point) const {
    const Vec2i pixel = camera->WorldToScreen(point);
    return CaptureScreen().Pixel(pixel.x, pixel.y);
  }

  Ref<Camera> camera;
};

inline testing::AssertionResult Looks(Color actual, Color expected) {
  if (glm::length(actual.ToVec4() - expected.ToVec4()) < 0.05f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "#" << actual.ToHex(true) << " is not #" << expected.ToHex(true);
}

}  // namespace engine
