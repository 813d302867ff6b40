#pragma once

#include <vector>

#include "engine/render/materials/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that cameras draw. A subclass that overrides `OnEnable`, `OnDisable` or `OnDestroy` calls these too.
class Renderer : public Component {
 public:
  ~Renderer() override;

  /// A box around all that it draws; cameras that do not see it skip `Submit`.
  virtual Bounds WorldBounds() const = 0;
  /// Adds what it draws for one camera. It runs only when there is GL, so it must change nothing that the game sees.
  virtual void Submit(DrawList& list) = 0;

  virtual int MaterialCount() const { return std::max(1, static_cast<int>(materials_.size())); }
  /// The material as others may share it. Empty where there is none.
  Ref<Material> SharedMaterial(int slot = 0) const;
  std::vector<Ref<Material>> SharedMaterials() const;
  void SetSharedMaterial(Ref<Material> material, int slot = 0);
  /// Slots beyond the list, and empty entries, go back to their defaults.
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  /// This renderer's own copy, made on first use and destroyed with it. Throws for a slot that it does not have.
  Ref<Material> OwnMaterial(int slot = 0);
  std::vector<Ref<Material>> OwnMaterials();
  /// What the slot looks like now: its material under `properties`.
  virtual Surface SurfaceOf(int slot = 0) const;

  /// Whether a camera had it in view at the end of the last frame. The components of its object hear of changes
  /// through `OnBecameVisible` and `OnBecameInvisible`. The same with and without GL. Only a renderer that is heard
  /// is tested every frame; any other is tested when asked, as it stands now, against the cameras of that moment.
  bool IsVisible() const;

  PropertyBlock properties;  ///< Overrides the materials of all slots.
  int sortingOrder = 0;      ///< Within a transparent queue, lower draws first; then the farther.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void AfterRead() override;
  /// For a slot that was given no material.
  virtual Ref<Material> DefaultMaterial(int slot) const { return nullptr; }
  /// Whether it is submitted to the shadow pass too.
  virtual bool CastsShadows() const { return false; }

 private:
  ENGINE_TYPE(Renderer, Component);
  friend class Stage;

  Ref<Material> material_;  ///< Content's short way to give slot 0; moved into the list once read.
  std::vector<Ref<Material>> materials_;
  std::vector<Ref<Material>> ownCopies_;
  bool visible_ = false;
  bool heard_ = false;  ///< A component of its object overrides `OnBecameVisible` or `OnBecameInvisible`.
};

}  // namespace engine
