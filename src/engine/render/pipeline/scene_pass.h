#pragma once

namespace engine {

class Camera;
namespace gl {
class Target;
}

/// Draws what the camera sees into the target's scene buffer, which stays bound and is not yet resolved.
void DrawCamera(Camera& camera, gl::Target& target);

/// Draws every kind of surface once. Drivers finish compiling at the first draw, which must not fall in a match.
void WarmUpShaders();

}  // namespace engine
