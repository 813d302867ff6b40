/*
 * Measures triangle meshes, smooths their normals and joins them together, keeping the triangles
 * facing outward.
 */
#include "engine/render/model/mesh_data.h"

#include <glm/mat3x3.hpp>

namespace engine {

Bounds MeshData::ComputeBounds() const {
  if (vertices.empty()) return {};
  // Starting from a vertex instead of zero keeps the origin out of the box when the mesh lies
  // elsewhere.
  Vec3 min = vertices[0].position, max = min;
  for (const MeshVertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return Bounds::FromMinMax(min, max);
}

void MeshData::ComputeNormals() {
  for (MeshVertex& vertex : vertices) vertex.normal = kZero;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    MeshVertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
    // Left at its length of twice the area, so large triangles count for more in a shared normal.
    // A vertex without a usable sum gets kUp.
    const Vec3 weighted = Cross(b.position - a.position, c.position - a.position);
    for (MeshVertex* corner : {&a, &b, &c}) corner->normal += weighted;
  }
  for (MeshVertex& vertex : vertices)
    vertex.normal = LengthSquared(vertex.normal) > 0.f ? glm::normalize(vertex.normal) : kUp;
}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
  const auto base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals at right angles to their surface when the axes are scaled
  // differently.
  const glm::mat3 linear(matrix), forNormals = glm::transpose(glm::inverse(linear));
  for (MeshVertex vertex : other.vertices) {
    vertex.position = MultiplyPoint(matrix, vertex.position);
    vertex.normal = Normalized(forNormals * vertex.normal);
    vertices.push_back(vertex);
  }
  // A negative determinant means mirroring, which turns triangles inside out. The corners are then
  // taken as 0, 2, 1.
  const size_t flip = glm::determinant(linear) < 0.f ? 1 : 0;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    for (const size_t corner : {i, i + 1 + flip, i + 2 - flip}) indices.push_back(base + other.indices[corner]);
  }
}

float LargestScale(const Mat4& matrix) {
  return std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
}

}  // namespace engine
