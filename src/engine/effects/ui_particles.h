#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Draws the particle effects on and below its object as a part of the interface, in its place among the graphics and
/// under their masks and fades. Their lengths are then canvas units. It lets fingers through.
class UiParticles : public Graphic {
 public:
  std::optional<Rect> HitArea() const override { return std::nullopt; }

 private:
  ENGINE_TYPE(UiParticles, Graphic);
  void OnEnable() override;
  void OnChildrenChanged() override { HideFromCameras(); }
  void BuildMesh(UiMesh& mesh) override;
  bool IsMeshStale() override { return true; }

  void HideFromCameras();
};

}  // namespace engine
