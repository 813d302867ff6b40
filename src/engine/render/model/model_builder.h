#pragma once

#include "engine/render/model/geometry.h"
#include "engine/render/model/shape.h"

namespace engine {

/// Merges shapes into one mesh.
class ModelBuilder {
 public:
  /// The vertices of one copy of a named shape.
  struct Part {
    std::string name;
    size_t first, end;
  };

  /// Bevels and sides finer than `grain` are left out; 0 keeps them all.
  ModelBuilder(const std::vector<Shape>& shapes, float grain);

  MeshData mesh;
  Geometry::Details details;
  std::vector<Part> parts;

 private:
  /// What a shape takes from those it lies in.
  struct Setting {
    Mat4 matrix;
    float grain = 0.f;  ///< In its own units.
    float tone = 1.f;
    bool castsShadow = true;
    std::vector<ShapePaint> paints;  ///< From a used model's slots to the built one's; empty in that itself.

    ShapePaint Resolve(ShapePaint paint) const;
  };

  void Add(const std::vector<Shape>& shapes, const Setting& outer);
  void AddContents(const Shape& shape, const MeshData& solid, Setting setting);
  void AddSolid(const Shape& shape, const MeshData& solid, const Setting& setting);
};

}  // namespace engine
