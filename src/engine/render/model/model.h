#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection/data_node.h"
#include "engine/render/materials/material.h"
#include "engine/render/model/mesh_data.h"

namespace engine {

class Geometry;
struct BlendShape;
struct Shape;
struct View;

/// A named place for a material in a model.
struct ModelSlot {
  std::string name;
  Ref<Material> material;
};

/// A mesh with named material slots and blend shapes: a file of shapes in content/models (see docs/rendering.md), or
/// triangles made at run time. A file is checked when it loads, and built when its triangles are first needed.
class Model : public Asset {
 public:
  Model();
  ~Model() override;
  /// Lasts until `DestroyAsset` or the end of the run. Throws as `SetMesh` does.
  static Ref<Model> Create(MeshData mesh, std::vector<ModelSlot> slots = {});
  /// Throws when an index or a slot is out of range, or a position is not finite.
  void SetMesh(MeshData mesh);

  const MeshData& mesh();
  const Bounds& bounds();
  Geometry& geometry();
  /// Without the bevels and sides that the view could not show of it there, which halves the work of a match.
  Geometry& GeometryFor(const View& view, const Mat4& matrix);

  /// Those of its palette, in order; then the shared materials and the used models' slots that its shapes name.
  const std::vector<ModelSlot>& slots() const { return slots_; }
  std::vector<Surface> Surfaces() const;
  /// -1 when it has none of that name.
  int SlotIndex(std::string_view slotName) const;

  /// Its solids, with all copies and the used models' counted.
  int ShapeCount() const { return shapeCount_; }
  int BlendShapeCount() const;
  const std::string& BlendShapeName(int index) const;
  /// -1 when it has none of that name.
  int BlendShapeIndex(std::string_view shapeName) const;
  /// Its triangles under one weight, from 0 to 100, for each blend shape.
  MeshData Blended(const std::vector<float>& weights);

 private:
  ENGINE_TYPE(Model, Asset);
  friend class ModelBuilder;
  friend class ModelReader;
  struct Built;

  void AfterRead() override;
  Built& Build();

  DataNode palette_, shapeNodes_, blendShapeNodes_;
  std::vector<ModelSlot> slots_;
  std::vector<Shape> shapes_;
  std::vector<BlendShape> blendShapes_;
  int shapeCount_ = 0;  ///< With all copies and used models.
  std::unique_ptr<Built> built_;
};

}  // namespace engine
