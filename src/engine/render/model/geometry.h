#pragma once

#include <span>

#include "engine/render/gl/handle.h"
#include "engine/render/model/mesh_data.h"

namespace engine {

/// The soft light round a lamp. It shines as its slot does.
struct Halo {
  Vec3 position;
  float radius = 0.f;
  int slot = 0;
  Color color;
};

/// One placing of a geometry, as the GPU reads it.
struct Instance {
  Instance(const Mat4& matrix, Color tint);

  Vec4 worldRows[3];
  Color tint;
};

/// The instances of all geometry in one pass. Needs GL.
class InstanceBuffer {
 public:
  void Upload(std::span<const Instance> instances);
  /// Points the bound vertex layout's instance attributes at this one and those after it.
  void BindFrom(int instance) const;

 private:
  gl::Handle buffer_{gl::Handle::Kind::Buffer};
};

/// Triangles that do not change, in memory and, once drawn, on the GPU.
class Geometry {
 public:
  static constexpr int kSlotsPerCall = 16;

  /// What drawing needs besides the triangles.
  struct Details {
    std::vector<int> slotOrder;  ///< Every slot once. Neighbours can be drawn in one call.
    std::vector<Halo> halos;
    std::vector<bool> shadowless;  ///< By triangle; those beyond its end cast shadows.
  };
  struct Range {
    int first, count;
  };

  /// One that is only drawn lets its triangles go once they are on the GPU; its `mesh()` is then empty.
  Geometry(MeshData mesh, Details details, bool onlyDrawn = false);

  const MeshData& mesh() const { return mesh_; }
  const Details& details() const { return details_; }
  const Bounds& bounds() const { return bounds_; }
  float Radius() const { return Length(bounds_.Extents()); }
  /// Rises with creation: the way to order geometries.
  int serial() const { return serial_; }

  /// Draws some places of the slot order, once for each instance, with the program in use.
  void Draw(Range places, const InstanceBuffer& buffer, Range instances, bool castersOnly = false);

 private:
  void Upload();

  MeshData mesh_;
  Details details_;
  Bounds bounds_;
  int serial_;
  gl::Handle layout_, vertices_, indices_;
  /// In the index buffer: where each place starts, and the end. The casters' are the same when all cast shadows.
  std::vector<int> starts_, casterStarts_;
  bool shortIndices_ = false;  ///< Two bytes each, or four.
  bool onlyDrawn_;
};

}  // namespace engine
