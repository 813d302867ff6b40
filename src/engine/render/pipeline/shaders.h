#pragma once

#include <optional>

#include "engine/render/gl/program.h"

namespace engine {

/// The programs that draw the world, each compiled when it is first asked for. `WarmUpShaders` asks for those that
/// every scene draws with before play begins; the others (dissolving rooms, depth textures) wait for a scene that
/// uses them, as each holds a megabyte or two of the driver's memory. `PerRun` state, to be asked for only while
/// drawing.
class Shaders {
 public:
  // These lie above the units that custom draws use.
  static constexpr int kTextureUnit = 5;
  static constexpr int kShadowUnit = 6;

  // For geometry.
  gl::Program& Plain();
  gl::Program& Textured();
  gl::Program& Dissolving();
  gl::Program& Unlit();
  gl::Program& Shadow();
  gl::Program& Depth();
  // For `DrawVertex` corners.
  gl::Program& Corners();
  /// Corners of a blended surface whose texture is a picture, not a pattern's mask: particles, trails and halos. The
  /// software driver pays for every operation on each of their many pixels, and this one leaves out those that a
  /// picture does not need.
  gl::Program& CornerPictures();
  gl::Program& Sky();

 private:
  std::optional<gl::Program> plain_, textured_, dissolving_, unlit_, shadow_, depth_, corners_, cornerPictures_, sky_;
};

}  // namespace engine
