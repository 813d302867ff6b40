#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ui/canvas_content.h"
#include "engine/ui/drawing/ui_mesh.h"

namespace engine {

class Graphic;
struct UiLook;

/// Turns canvas layers into few draws. Quads join an earlier batch of the same paint unless something drawn since
/// lies under them, so the picture is the same as when drawn one by one.
class UiBatcher {
 public:
  struct Batch {
    UiPaint paint;
    const UiLook* look = nullptr;  ///< Good until the scene next changes.
    std::vector<UiQuad> quads;     ///< On the plane, with premultiplied colours.
  };

  /// `area` is the part of the plane that most quads lie in. With `cull`, those outside it are dropped.
  void Build(std::span<const CanvasLayer> layers, const Rect& area, bool cull);
  std::span<const Batch> batches() const { return std::span(batches_).first(batchCount_); }

 private:
  /// The bounds of a run of quads that a batch holds.
  struct Footprint {
    Rect bounds;
    size_t batch;
  };
  static constexpr int kCellsAcross = 16;

  void Add(const CanvasLayer& layer, const CanvasItem& item, Graphic& graphic);
  Batch& BatchFor(const UiPaint& paint, const UiLook* look, const Rect& bounds);
  Vec2i CellAt(Vec2 point) const;

  Rect area_;
  bool cull_ = false;
  std::vector<Batch> batches_;  ///< Those past `batchCount_` only keep their memory.
  size_t batchCount_ = 0;
  std::array<std::vector<Footprint>, kCellsAcross * kCellsAcross> cells_;  ///< A grid over the area.
  std::vector<UiQuad> placed_;
};

}  // namespace engine
