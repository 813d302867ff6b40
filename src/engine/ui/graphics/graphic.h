#pragma once

#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/ui_element.h"

namespace engine {

class UiMaterial;

/// Something that a canvas draws. Graphics are drawn in the order of the hierarchy, and of the components on an object.
class Graphic : public UiElement {
 public:
  Color color() const { return color_; }
  void SetColor(Color color);
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  /// A second colour that multiplies all it draws, so that buttons and covers leave `color` alone.
  Color tint() const;
  void SetTint(Color tint) { FadeTint(tint, 0.f); }
  /// In real time.
  void FadeTint(Color tint, float seconds);

  /// None draws it plainly.
  Ref<UiMaterial> material() const { return material_; }
  void SetMaterial(Ref<UiMaterial> material) { material_ = material; }

  /// Whether it stops fingers. It does so however transparent it is.
  bool blocks() const { return blocks_; }
  void SetBlocks(bool blocks) { blocks_ = blocks; }

  /// Its quads, rebuilt if anything changed. Only drawing asks, so nothing the game sees may depend on `BuildMesh`.
  const UiMesh& MeshAt(float pixelsPerUnit);

  std::optional<Rect> HitArea() const override;
  void OnRectResized() override { MarkMeshDirty(); }

 protected:
  /// Adds its quads, in its own space and with `color()` applied, to an empty mesh. To bend an image, override this,
  /// call the base and move `mesh.quads()`.
  virtual void BuildMesh(UiMesh& mesh) = 0;
  /// Asked before each drawing: true has the mesh rebuilt for a change that no setter saw.
  virtual bool IsMeshStale() { return false; }
  /// How large it is being drawn, for choosing a picture's resolution.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void MarkMeshDirty() { meshDirty_ = true; }
  void AfterRead() override { MarkMeshDirty(); }

 private:
  ENGINE_TYPE(Graphic, UiElement);

  Color color_;
  Ref<UiMaterial> material_;
  bool blocks_ = true;

  Color tintFrom_, tintTo_;
  float tintStart_ = 0.f, tintSeconds_ = 0.f;
  float pixelsPerUnit_ = 1.f;
  bool meshDirty_ = true;
  UiMesh mesh_;
};

}  // namespace engine
