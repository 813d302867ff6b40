#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/pipeline/shadows.h"

namespace engine {

namespace gl {
class Program;
}

/// Sorts and batches a draw list, and draws it into the bound target. Needs GL.
class ListPainter {
 public:
  explicit ListPainter(DrawList& list);

  /// With `sky`, that fills what the solid things leave open.
  void DrawColor(const Lighting& lighting, const Shadows& shadows, bool sky = false);
  /// The solid geometry that casts shadows, as depth alone.
  void DrawShadowCasters();
  /// The solid geometry as colours that hold depth; see `DrawDepth`.
  void DrawDepth(float farClip, bool withNormals);

 private:
  using Item = DrawList::Item;

  /// Neighbouring items that one call draws.
  struct Batch {
    const Item* item;
    int first, count;  ///< Instances or corners.
  };

  void Sort();
  void GatherAlike();
  void MakeBatches();
  bool DrawTogether(const Item& a, const Item& b) const;
  std::span<const Surface> SurfacesOf(const Item& item) const;
  bool IsSolidGeometry(const Item& item) const;
  void DrawSolids(bool castersOnly);
  void DrawBatch(const Batch& batch);
  void DrawSky();
  gl::Program& ProgramFor(const Item& item) const;
  void Use(gl::Program& program);

  DrawList& list_;
  std::vector<const Item*> order_;
  std::vector<Batch> batches_;
  Lighting lighting_;
  Shadows shadows_;
  gl::Program* inUse_ = nullptr;
  std::shared_ptr<struct PainterBuffers> buffers_;
};

}  // namespace engine
