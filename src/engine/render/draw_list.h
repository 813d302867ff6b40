#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/materials/surface.h"
#include "engine/render/view.h"

namespace engine {

class Geometry;
class Model;

/// A corner of geometry that is built anew for each frame, in the world.
struct DrawVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

/// What one camera is about to draw. Renderers add to it; it is then sorted, batched and drawn.
class DrawList {
 public:
  explicit DrawList(const View& view) : view_(view) {}
  const View& view() const { return view_; }

  /// Places what is added next among the transparent things. It is set for each renderer before its `Submit`.
  void SortAs(Vec3 worldPosition, int sortingOrder = 0);

  /// Three corners for each triangle: unlit, two-sided, as vertex colour x colour x texture. Neighbours with equal
  /// surfaces are drawn in one call. Triangles that are not finite are dropped.
  void AddTriangles(const Surface& surface, std::span<const DrawVertex> corners);
  /// The same with four corners, in order round each quad.
  void AddQuads(const Surface& surface, std::span<const DrawVertex> corners);
  /// A model in its own materials, multiplied by `tint`. Equal models are drawn in one call.
  void AddModel(Model& model, const Mat4& matrix, Color tint = kWhite);
  /// Geometry with one surface for each of its slots. `late` draws its solid slots after the silhouettes.
  void AddGeometry(Geometry& geometry, std::span<const Surface> surfaces, const Mat4& matrix, Color tint = kWhite,
                   bool late = false);
  /// Where something nearer hides the geometry, its shape in one flat colour, in as few calls as its slots allow. It is
  /// drawn after all solids but the late ones, so give the same geometry `late` to keep it off its own faces.
  void AddSilhouette(Geometry& geometry, const Mat4& matrix, Color color);
  /// Calls `draw` at its place in the transparent queue, to draw through engine/render/gl with a state of its own.
  void AddCustom(std::function<void(const View&)> draw);

 private:
  friend class ListPainter;

  /// What one call can draw: neighbouring slots of a geometry, a run of corners, or a custom call.
  struct Item {
    int queue = kTransparentQueue;
    int sortingOrder = 0;
    float distance = 0.f;
    int firstSurface = 0, surfaceCount = 0;
    Geometry* geometry = nullptr;
    int first = 0, count = 0;  ///< Slots in drawing order, or corners.
    Mat4 matrix;
    Color tint;
    int custom = -1;
  };

  Item& AddItem(int queue);
  void AddCorners(const Surface& surface, std::span<const DrawVertex> corners, std::span<const int> order, int stride);
  void AddHalos(const Geometry& geometry, std::span<const Surface> surfaces, const Mat4& matrix, Color tint);

  View view_;
  int sortingOrder_ = 0;
  float distance_ = 0.f;
  std::vector<Item> items_;
  std::vector<Surface> surfaces_;
  std::vector<DrawVertex> corners_;
  std::vector<DrawVertex> halos_;
  std::vector<std::function<void(const View&)>> customs_;
};

}  // namespace engine
