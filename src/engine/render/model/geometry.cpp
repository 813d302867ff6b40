#include "engine/render/model/geometry.h"

#include <GLES3/gl3.h>

#include "engine/core/run_state.h"
#include "engine/render/gl/state.h"

namespace engine {
namespace {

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
    PointAttribute(location, 4, sizeof(Instance),
                   instance * sizeof(Instance) + (location - kFirstInstanceAttribute) * sizeof(Vec4));
  }
}

Geometry::Geometry(MeshData mesh, Details details)
    : mesh_(std::move(mesh)),
      details_(std::move(details)),
      bounds_(mesh_.ComputeBounds()),
      serial_(++PerRun<Serials>().last) {}

void Geometry::Upload() {
  const size_t slotCount = details_.slotOrder.size();
  std::vector<int> placeOfSlot(slotCount);
  for (size_t place = 0; place < slotCount; ++place) placeOfSlot[details_.slotOrder[place]] = static_cast<int>(place);

  std::vector<GpuVertex> vertices;
  vertices.reserve(mesh_.vertices.size());
  for (const MeshVertex& vertex : mesh_.vertices) {
    const Vec3 uvSlot(vertex.uv, placeOfSlot[vertex.slot] % kSlotsPerCall);
    vertices.push_back({vertex.position, vertex.normal, uvSlot, vertex.color});
  }

  // All triangles by place, then the shadow casters by place.
  std::vector<std::vector<uint32_t>> runs(slotCount * 2);
  for (size_t triangle = 0; triangle < mesh_.indices.size() / 3; ++triangle) {
    const auto corners = mesh_.indices.begin() + triangle * 3;
    const int place = placeOfSlot[mesh_.vertices[*corners].slot];
    runs[place].insert(runs[place].end(), corners, corners + 3);
    if (triangle < details_.shadowless.size() && details_.shadowless[triangle]) continue;
    runs[slotCount + place].insert(runs[slotCount + place].end(), corners, corners + 3);
  }
  std::vector<uint32_t> indices;
  starts_.clear();
  for (const std::vector<uint32_t>& run : runs) {
    starts_.push_back(static_cast<int>(indices.size()));
    indices.insert(indices.end(), run.begin(), run.end());
  }
  starts_.push_back(static_cast<int>(indices.size()));

  layout_ = gl::Handle(gl::Handle::Kind::VertexArray);
  vertices_ = gl::Handle(gl::Handle::Kind::Buffer);
  indices_ = gl::Handle(gl::Handle::Kind::Buffer);
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  PointAttribute(0, 3, sizeof(GpuVertex), offsetof(GpuVertex, position));
  PointAttribute(1, 3, sizeof(GpuVertex), offsetof(GpuVertex, normal));
  PointAttribute(2, 3, sizeof(GpuVertex), offsetof(GpuVertex, uvSlot));
  PointAttribute(3, 4, sizeof(GpuVertex), offsetof(GpuVertex, color));
  for (GLuint location = 0; location < kAttributeCount; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, location >= kFirstInstanceAttribute);
  }
}

void Geometry::Draw(Range places, const InstanceBuffer& buffer, Range instances, bool castersOnly) {
  if (!layout_) Upload();
  const size_t firstRun = places.first + (castersOnly ? details_.slotOrder.size() : 0);
  const int start = starts_[firstRun], count = starts_[firstRun + places.count] - start;
  if (count == 0) return;
  glBindVertexArray(layout_.id());
  buffer.BindFrom(instances.first);
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(start * sizeof(uint32_t)),
                          instances.count);
  gl::CountDraw(count / 3 * instances.count);
}

}  // namespace engine
