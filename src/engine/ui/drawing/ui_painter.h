#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_stream.h"
#include "engine/ui/drawing/ui_batcher.h"
#include "engine/ui/graphics/ui_material.h"

namespace engine {

/// Draws batches with GL. Each pair of shade and effect has a shader of its own, since a software driver pays for
/// every branch in every pixel.
class UiPainter {
 public:
  /// Needs GL.
  UiPainter();

  void Paint(std::span<const UiBatcher::Batch> batches, const Mat4& planeToClip, bool depthTest);

 private:
  gl::Program& ProgramFor(UiShade shade, UiEffect effect);

  gl::VertexStream stream_;
  std::map<std::pair<UiShade, UiEffect>, gl::Program> programs_;
  std::vector<UiQuad> quads_;
};

}  // namespace engine
