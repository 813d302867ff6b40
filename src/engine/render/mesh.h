#pragma once

#include <memory>
#include <optional>

#include "engine/core/ordered_map.h"
#include "engine/render/model/model.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a model at its object: `Mesh: parts/drill`, or `Mesh: {model: parts/drill, paint: {hull: red}}`.
class Mesh : public Renderer {
 public:
  Mesh();
  ~Mesh() override;

  Ref<Model> model() const { return model_; }
  /// Clears the blend shape weights.
  void SetModel(Ref<Model> model);

  /// Gives the slot of this name another colour, whichever material it holds: the way to show a team. Harmless when
  /// the model has no such slot.
  void Paint(const std::string& slotName, Color color) { paint_[slotName] = color; }
  void ClearPaint() { paint_.clear(); }
  const OrderedMap<std::string, Color>& paint() const { return paint_; }

  /// Weights run from 0 to 100. An index that the model lacks reads as 0, and setting it does nothing.
  float BlendWeight(int index) const;
  void SetBlendWeight(int index, float weight);
  void SetBlendWeight(std::string_view shapeName, float weight);
  /// The triangles as they are drawn now, in its object's space. Empty without a model.
  const MeshData& CurrentMesh() const;
  /// A new model of the current shape, as for a collider. It is destroyed with this component.
  Ref<Model> Bake();

  Bounds LocalBounds() const;
  Bounds WorldBounds() const override;
  int MaterialCount() const override;
  Surface SurfaceOf(int slot = 0) const override;
  void Submit(DrawList& list) override;
  /// What is drawn now; null without a model.
  Geometry* CurrentGeometry() const;
  std::vector<Surface> Surfaces() const;

  Color tint;  ///< Multiplies all slots.
  /// Where scenery hides it, its shape shows through in this colour; clear shows nothing.
  Color showsThrough = kClear;
  bool castShadows = true;

 private:
  ENGINE_TYPE(Mesh, Renderer);
  bool IsBlended() const;
  /// A weight for each of the model's blend shapes, so that setting one later takes no memory.
  void MakeRoomForWeights();
  void OnCreate() override;
  void OnDestroy() override;
  Ref<Material> DefaultMaterial(int slot) const override;
  bool CastsShadows() const override { return castShadows; }

  Ref<Model> model_;
  OrderedMap<std::string, Color> paint_;
  std::vector<float> weights_;
  std::vector<Ref<Model>> baked_;
  mutable std::vector<float> blendedWeights_;  ///< Those that `blended_` was made for.
  mutable std::unique_ptr<Geometry> blended_;

  /// The last answer of `WorldBounds`, and what it was made from.
  struct PlacedBounds {
    uint32_t worldVersion = 0;
    Bounds local, world;
  };
  mutable std::optional<PlacedBounds> worldBounds_;
};

}  // namespace engine
