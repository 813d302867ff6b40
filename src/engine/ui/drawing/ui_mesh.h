#pragma once

#include <span>
#include <vector>

#include "engine/core/objects/ref.h"
#include "engine/ui/drawing/ui_quad.h"

namespace engine {

class Texture;

/// How a quad's pixels are made.
enum class UiShade : uint8_t {
  Solid,    ///< The vertex colour.
  Picture,  ///< A colour texture, times the vertex colour.
  Shape,    ///< A rounded rectangle.
  Glyph,    ///< A distance field in the texture's red channel, 0.5 on the outline and higher inside.
};

/// What quads must share to be drawn together.
struct UiPaint {
  UiShade shade = UiShade::Solid;
  Ref<Texture> texture;
  bool additive = false;

  bool operator==(const UiPaint& other) const {
    return shade == other.shade && texture.handle() == other.texture.handle() && additive == other.additive;
  }
};

/// What a graphic draws: quads, back to front.
class UiMesh {
 public:
  /// Consecutive quads of one paint.
  struct Run {
    UiPaint paint;
    size_t count = 0;
  };

  void Clear();
  void Add(const UiPaint& paint, const UiQuad& quad);
  /// An upright quad. `uv` has its origin at the quad's bottom left; `style` gives the colour and the rest.
  void AddRect(const UiPaint& paint, const Rect& rect, const Rect& uv, const UiVertex& style);
  /// Appends the part of `other` that lies inside all of `planes` (at most four).
  void AddClipped(const UiMesh& other, std::span<const HalfPlane> planes);

  std::span<UiQuad> quads() { return quads_; }
  std::span<const UiQuad> quads() const { return quads_; }
  std::span<const Run> runs() const { return runs_; }

 private:
  void CountInto(const UiPaint& paint, size_t added);

  std::vector<UiQuad> quads_;
  std::vector<Run> runs_;
};

/// An upright quad whose corners are copies of `style` with their position and uv set.
UiQuad MakeQuad(const Rect& rect, const Rect& uv, const UiVertex& style);

}  // namespace engine
