#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/render/gl/handle.h"

namespace engine::gl {

/// A vertex attribute of 1 to 4 floats. Its location is its place in the list.
struct Attribute {
  int floats;
  size_t offset;
};

/// Vertices that are replaced often.
class VertexStream {
 public:
  /// Needs GL.
  VertexStream(size_t stride, std::initializer_list<Attribute> attributes);

  template <class Vertex>
  void Upload(std::span<const Vertex> vertices) {
    UploadBytes(vertices.data(), vertices.size_bytes());
  }
  void UploadBytes(const void* data, size_t bytes);

  void DrawTriangles(int firstVertex, int vertexCount);
  /// Each quad is four vertices in order round it.
  void DrawQuads(int firstQuad, int quadCount);

 private:
  Handle layout_, vertices_, quadIndices_;
  int indexedQuads_ = 0;
};

}  // namespace engine::gl
