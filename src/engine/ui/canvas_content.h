#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/math.h"
#include "engine/core/objects/ref.h"

namespace engine {

class Canvas;
class UiElement;
enum class CanvasSpace;

/// An element with what it inherits from the groups and masks above it.
struct CanvasItem {
  Ref<UiElement> element;
  float alpha = 1.f;
  std::optional<Rect> clip;  ///< On the layer's plane.
};

/// What one canvas sorts as a whole, back to front.
struct CanvasLayer {
  Ref<Canvas> root;
  int sortingOrder = 0;
  float scaleFactor = 1.f;
  /// From the world to the root's own space. None on the screen, where the plane is the world: pixels.
  std::optional<Mat4> worldToPlane;
  std::vector<CanvasItem> items;

  /// From an element's own space to the plane.
  Mat4 ToPlane(const UiElement& element) const;
};

enum class CanvasQuery {
  Visible,   ///< The graphics that no group or canvas hides. They may still lie outside their clip or the screen.
  Hittable,  ///< The elements that stop fingers.
};

/// Reads the hierarchy as it is now, so that every change shows at once. The layers come back to front.
std::vector<CanvasLayer> CollectLayers(Ref<Canvas> root, CanvasQuery query);
/// The same for all roots in one space.
std::vector<CanvasLayer> CollectLayers(CanvasSpace space, CanvasQuery query);

}  // namespace engine
