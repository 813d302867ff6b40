/*
 * Holds vertices in a buffer that each upload replaces whole, and draws them as triangles or
 * quads. The constructor records the attribute layout and the index buffer in a vertex array, so a
 * draw only has to bind that. Quads are drawn through indices that depend on position alone, so
 * they outlast uploads and are only rebuilt to grow.
 */
#include "engine/render/gl/vertex_stream.h"

#include <GLES3/gl3.h>

#include <bit>
#include <vector>

#include "engine/render/gl/state.h"

namespace engine::gl {

VertexStream::VertexStream(size_t stride, std::initializer_list<Attribute> attributes)
    : layout_(Handle::Kind::VertexArray), vertices_(Handle::Kind::Buffer), quadIndices_(Handle::Kind::Buffer) {
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_.id());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void VertexStream::UploadBytes(const void* data, size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

void VertexStream::DrawTriangles(int firstVertex, int vertexCount) {
  if (vertexCount <= 0) return;
  glBindVertexArray(layout_.id());
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  CountDraw(vertexCount / 3);
}

void VertexStream::DrawQuads(int firstQuad, int quadCount) {
  if (quadCount <= 0) return;
  glBindVertexArray(layout_.id());
  // Rounded up to a power of two, so that growing is rare: quads 2 to 4 need 5, which makes
  // indices for 8. Binding the vertex array above also bound `quadIndices_`, which the upload
  // below fills.
  if (firstQuad + quadCount > indexedQuads_) {
    indexedQuads_ = static_cast<int>(std::bit_ceil(static_cast<unsigned>(firstQuad + quadCount)));
    std::vector<uint32_t> indices;
    for (int quad = 0; quad < indexedQuads_; ++quad) {
      // Two triangles that share the diagonal from corner 0 to 2. Quad 1 gives 4, 5, 6, 4, 6, 7.
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  }
  // The offset is in bytes: quad 2 starts at 2 * 6 * 4 = 48.
  glDrawElements(GL_TRIANGLES, quadCount * 6, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstQuad * 6 * sizeof(uint32_t)));
  CountDraw(quadCount * 2);
}

}  // namespace engine::gl
