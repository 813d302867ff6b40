#pragma once

#include <span>

#include "engine/core/objects/ref.h"

namespace engine {

class Camera;
class Renderer;
class RenderTexture;

/// How a depth pre-pass fills its texture. Depth is the distance in front of the camera over its far clip, as a high
/// and a low byte; normals are the x and y of the camera's space, mapped to [0, 1].
enum class DepthEncoding {
  Depth,         ///< Depth in red and green, on (0, 0, 0, 0).
  DepthNormals,  ///< The normal in red and green and depth in blue and alpha, on (0.5, 0.5, 1, 1).
};

/// Draws the solid geometry of the running ones of `renderers`, as `camera` sees it, into a texture that is not
/// smooth. Call it from `Camera::onBeforeDraw` and publish the result in `GlobalTextures`. Does nothing without GL.
void DrawDepth(const Camera& camera, std::span<const Ref<Renderer>> renderers, RenderTexture& texture,
               DepthEncoding encoding);

}  // namespace engine
