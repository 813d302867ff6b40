#pragma once

#include "engine/content/content_context.h"
#include "engine/render/model/model.h"
#include "engine/render/model/shape.h"

namespace engine {

class ShapeFields;

/// Turns a model's authored nodes into slots, shapes and blend shapes, and fails at whatever is wrong in them.
class ModelReader {
 public:
  explicit ModelReader(Model& model) : model_(model), context_(model.path()) {}
  void Read();

 private:
  Ref<Material> ReadMaterial(const DataNode& node);
  int PaletteSlot(std::string_view name) const;
  int SlotFor(const ModelSlot& slot);
  ShapePaint PlainPaint(Color color);
  ShapePaint ReadPaint(const DataNode& node);

  /// Answers how many solids they come to.
  int ReadShapes(const DataNode& list, ShapePaint inherited, std::vector<Shape>& shapes);
  int ReadShape(const DataNode& node, ShapePaint inherited, Shape& shape);
  void ReadUse(const DataNode& path, const DataNode* paints, Shape& shape);
  BlendShape::Change ReadChange(const DataNode& node) const;

  Model& model_;
  ContentContext context_;
  int paletteSize_ = 0;
  std::vector<std::string> shapeNames_;
};

}  // namespace engine
