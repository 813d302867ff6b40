#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/math.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;
  Color color;  ///< Multiplies its slot's colour.
  int slot = 0;
};

/// Triangles in memory. Cross(b - a, c - a) points outward; a triangle belongs to the slot of its first corner.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  ///< Three for each triangle.

  Bounds ComputeBounds() const;
  /// Smooth where triangles share vertices.
  void ComputeNormals();
  /// A mirroring matrix keeps the triangles facing outward.
  void Append(const MeshData& other, const Mat4& matrix = Mat4(1.f));
};

/// The most that the matrix stretches one of its axes.
float LargestScale(const Mat4& matrix);

}  // namespace engine
