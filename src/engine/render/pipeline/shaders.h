#pragma once

#include "engine/render/gl/program.h"

namespace engine {

/// Every program that draws the world, compiled together so that none is compiled during play. `PerRun` state, to
/// be asked for only while drawing.
struct Shaders {
  // These lie above the units that custom draws use.
  static constexpr int kTextureUnit = 5;
  static constexpr int kShadowUnit = 6;

  Shaders();

  // For geometry.
  gl::Program plain, textured, dissolving, unlit, shadow, depth;
  // For `DrawVertex` corners.
  gl::Program corners, sky;
};

}  // namespace engine
