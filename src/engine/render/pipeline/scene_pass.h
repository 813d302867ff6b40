#pragma once

#include <vector>

#include "engine/render/environment.h"
#include "engine/render/pipeline/shadows.h"
#include "engine/render/view.h"

namespace engine {

class Camera;
class Renderer;
namespace gl {
class Target;
}

/// A camera's pass over the world, begun: its `onBeforeDraw` raised, the renderers on its layers found and its sun's
/// shadow map drawn, for a picture of `pixels`. The map of `shadowSlot` 0 is shared with every other pass of its size;
/// passes begun one after another in slots of their own keep theirs, so that every map can be drawn before any
/// picture.
class CameraPass {
 public:
  CameraPass(Camera& camera, Vec2i pixels, int shadowSlot = 0);

  /// Draws what the camera sees into the target's scene buffer, which stays bound and is not yet resolved.
  void Draw(Camera& camera, gl::Target& target) const;
  bool DrewShadowMap() const { return shadows_.map != nullptr; }

  /// A renderer on one of the camera's layers.
  struct Candidate {
    Ref<Renderer> renderer;
    Bounds bounds;
    bool castsShadows;
  };

 private:
  View view_;
  Lighting lighting_;
  std::vector<Candidate> candidates_;
  Shadows shadows_;
};

/// Draws every kind of surface once. Drivers finish compiling at the first draw, which must not fall in a match.
void WarmUpShaders();

}  // namespace engine
