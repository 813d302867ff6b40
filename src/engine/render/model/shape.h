#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/objects/ref.h"
#include "engine/render/model/mesh_data.h"

namespace engine {

class Model;

/// A slot of the model, and a colour that multiplies it.
struct ShapePaint {
  int slot = -1;
  Color color;
};

/// How a shape's texture coordinates are laid out.
enum class ShapeUv {
  Wrapped,    ///< In units along its surface.
  Projected,  ///< In units of the model's space, along the nearest axis, so that neighbours continue each other.
  Fitted,     ///< From 0 to 1 across it.
};

/// One entry of a model's `shapes`, checked but not yet built: a solid, a group, or another model.
struct Shape {
  /// One place at which it stands.
  struct Copy {
    Mat4 matrix;
    float tone = 1.f;
  };

  std::string name;
  std::vector<Copy> copies;
  bool castsShadow = true;

  std::function<MeshData(float grain)> makeSolid;  ///< Leaves out what is finer than `grain`.
  ShapePaint paint;
  ShapeUv uv = ShapeUv::Wrapped;
  bool standsOnBase = false;  ///< Its bottom, not its middle, is at its position.
  float shade = 0.f;          ///< How much darker its bottom is.
  float halo = 0.f;

  std::vector<Shape> children;

  Ref<Model> used;
  std::vector<ShapePaint> usedPaints;  ///< For each slot of the used model.
};

/// A way in which a model can change its shape.
struct BlendShape {
  /// Moves the shapes of one name, or all when that is empty.
  struct Change {
    std::string part;
    std::function<Vec3(Vec3)> move;
  };

  std::string name;
  std::vector<Change> changes;
};

}  // namespace engine
