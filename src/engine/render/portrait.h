#pragma once

#include <string>
#include <vector>

#include "engine/render/materials/surface.h"
#include "engine/render/texture/bitmap.h"

namespace engine {

class DrawList;
class Geometry;
class Model;
class SceneObject;

/// A picture of some models alone, framed to fill it, on a clear ground: what a card shows. Draw it on the spot.
struct Portrait {
  static constexpr float kCardOutline = 0.012f;

  /// One model in the picture.
  struct Sitter {
    const Model* model;
    Geometry* geometry;
    std::vector<Surface> surfaces;
    Mat4 matrix;
    Color tint;
  };

  void Add(Model& model);
  /// The meshes of a template or live object that are switched on, as if the object itself stood unturned.
  void Add(const SceneObject& object);
  /// Colours the slots of this name in what has been added.
  void Paint(std::string_view slotName, Color color);
  /// Gives them another surface altogether.
  void Dress(std::string_view slotName, const Surface& surface);
  Bounds ComputeBounds() const;
  void Submit(DrawList& list) const;
  /// Starts GL off screen if there is none.
  Bitmap Draw(Vec2i pixels) const;

  Vec2 angle{35.f, 24.f};  ///< Where the eye stands: degrees round from the front (+Z) towards +X, and up.
  float zoom = 1.f;
  float outline = 0.f;  ///< The width of a dark rim, as a share of the long side.
  std::vector<Sitter> sitters;
};

}  // namespace engine
