/*
 * Keeps triangles in memory and puts them on the GPU at their first draw. Upload sorts the indices
 * by the place of their slot in the drawing order, so neighbouring places form one stretch of the
 * index buffer and Draw can cover them with a single call. Shadow casters get a second sorted
 * stretch when some triangles cast none. What differs between instances comes from an
 * InstanceBuffer, which must be filled before Draw points the vertex layout at it.
 */
#include "engine/render/model/geometry.h"

#include <GLES3/gl3.h>

#include "engine/core/run_state.h"
#include "engine/render/gl/state.h"

namespace engine {
namespace {

// Locations 0 to 3 belong to the vertex, 4 to 7 to the instance: three matrix rows and the tint.
// The count is one past the last location.
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kAttributeCount = 8;

struct GpuVertex {
  Vec3 position, normal;
  Vec3 uvSlot;
  Color color;
};

struct Serials {
  int last = 0;
};

void PointAttribute(GLuint location, int floats, size_t stride, size_t offset) {
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

Instance::Instance(const Mat4& matrix, Color tint) : tint(tint) {
  // GLM stores columns, so the transposed matrix gives the rows. The fourth row of a matrix that
  // places an object is 0, 0, 0, 1 and is left out.
  const Mat4 rows = glm::transpose(matrix);
  for (int row = 0; row < 3; ++row) worldRows[row] = rows[row];
}

void InstanceBuffer::Upload(std::span<const Instance> instances) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
}

void InstanceBuffer::BindFrom(int instance) const {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  for (GLuint location = kFirstInstanceAttribute; location < kAttributeCount; ++location) {
    // OpenGL ES 3.0 has no draw call that starts at a later instance, so the pointers are moved
    // instead. At 64 bytes an instance, the tint of instance 2 lies at 2 * 64 + 3 * 16 = 176.
    PointAttribute(location, 4, sizeof(Instance),
                   instance * sizeof(Instance) + (location - kFirstInstanceAttribute) * sizeof(Vec4));
  }
}

Geometry::Geometry(MeshData mesh, Details details, bool onlyDrawn)
    : mesh_(std::move(mesh)),
      details_(std::move(details)),
      bounds_(mesh_.ComputeBounds()),
      serial_(++PerRun<Serials>().last),
      onlyDrawn_(onlyDrawn) {}

void Geometry::Upload() {
  const size_t slotCount = details_.slotOrder.size();
  std::vector<int> placeOfSlot(slotCount);
  // Turns the order round: slots ordered 2, 0, 1 give the places 1, 2, 0 for slots 0, 1, 2.
  for (size_t place = 0; place < slotCount; ++place) placeOfSlot[details_.slotOrder[place]] = static_cast<int>(place);

  std::vector<GpuVertex> vertices;
  vertices.reserve(mesh_.vertices.size());
  for (const MeshVertex& vertex : mesh_.vertices) {
    // The number counts within a group of 16: place 18 becomes 2. A call that covered both places
    // could not tell them apart.
    const Vec3 uvSlot(vertex.uv, placeOfSlot[vertex.slot] % kSlotsPerCall);
    vertices.push_back({vertex.position, vertex.normal, uvSlot, vertex.color});
  }

  // All triangles by place, then the shadow casters by place, unless they are all of them.
  const bool allCast = std::ranges::find(details_.shadowless, true) == details_.shadowless.end();
  std::vector<std::vector<uint32_t>> runs(slotCount * (allCast ? 1 : 2));
  for (size_t triangle = 0; triangle < mesh_.indices.size() / 3; ++triangle) {
    const auto corners = mesh_.indices.begin() + triangle * 3;
    const int place = placeOfSlot[mesh_.vertices[*corners].slot];
    runs[place].insert(runs[place].end(), corners, corners + 3);
    if (allCast || (triangle < details_.shadowless.size() && details_.shadowless[triangle])) continue;
    runs[slotCount + place].insert(runs[slotCount + place].end(), corners, corners + 3);
  }
  std::vector<uint32_t> indices;
  starts_.clear();
  for (const std::vector<uint32_t>& run : runs) {
    starts_.push_back(static_cast<int>(indices.size()));
    indices.insert(indices.end(), run.begin(), run.end());
  }
  starts_.push_back(static_cast<int>(indices.size()));
  // The casters' starts are the last ones, so they must be copied before the list is cut. With two
  // slots and starts of 0, 6, 9, 12, 15, the casters take 9, 12, 15 and the full set keeps 0, 6,
  // 9. If all triangles cast shadows, both lists are the same.
  casterStarts_.assign(starts_.end() - static_cast<std::ptrdiff_t>(slotCount) - 1, starts_.end());
  if (!allCast) starts_.resize(slotCount + 1);

  // Most meshes index fewer vertices than two bytes can count, and take half the memory so.
  shortIndices_ = mesh_.vertices.size() <= 0x10000;
  const std::vector<uint16_t> shortIndices =
      shortIndices_ ? std::vector<uint16_t>(indices.begin(), indices.end()) : std::vector<uint16_t>();
  layout_ = gl::Handle(gl::Handle::Kind::VertexArray);
  vertices_ = gl::Handle(gl::Handle::Kind::Buffer);
  indices_ = gl::Handle(gl::Handle::Kind::Buffer);
  // The layout is bound first because it records the index buffer and the attribute pointers set
  // while it is bound.
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  if (shortIndices_) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(shortIndices).size_bytes(), shortIndices.data(), GL_STATIC_DRAW);
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  }
  PointAttribute(0, 3, sizeof(GpuVertex), offsetof(GpuVertex, position));
  PointAttribute(1, 3, sizeof(GpuVertex), offsetof(GpuVertex, normal));
  PointAttribute(2, 3, sizeof(GpuVertex), offsetof(GpuVertex, uvSlot));
  PointAttribute(3, 4, sizeof(GpuVertex), offsetof(GpuVertex, color));
  for (GLuint location = 0; location < kAttributeCount; ++location) {
    glEnableVertexAttribArray(location);
    // A divisor of 1 moves an attribute on once for each instance, 0 once for each vertex. The
    // instance pointers themselves are set by BindFrom at each draw.
    glVertexAttribDivisor(location, location >= kFirstInstanceAttribute);
  }
  if (onlyDrawn_) mesh_ = {};
}

void Geometry::Draw(Range places, const InstanceBuffer& buffer, Range instances, bool castersOnly) {
  if (!layout_) Upload();
  const std::vector<int>& starts = castersOnly ? casterStarts_ : starts_;
  // The end of the last place is the start of the next, which is why the lists hold one entry more
  // than there are slots.
  const int start = starts[places.first], count = starts[places.first + places.count] - start;
  if (count == 0) return;
  glBindVertexArray(layout_.id());
  // This writes into the bound layout, so it has to follow the line above.
  buffer.BindFrom(instances.first);
  const size_t indexSize = shortIndices_ ? sizeof(uint16_t) : sizeof(uint32_t);
  glDrawElementsInstanced(GL_TRIANGLES, count, shortIndices_ ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(start * indexSize), instances.count);
  gl::CountDraw(count / 3 * instances.count);
}

}  // namespace engine
