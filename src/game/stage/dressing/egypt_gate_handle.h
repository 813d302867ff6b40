#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Material;
}

namespace qz {

/// A gate whose second material is water: it scrolls on and ripples, each gate out of step with the others.
class EgyptGateHandle : public Component {
 public:
  Ref<Material> WaterMaterial() const { return _waterMaterial; }

 private:
  ENGINE_TYPE(EgyptGateHandle, Component);
  void OnStart() override;
  void OnFrame() override;

  float scrollSpeed = 0.1f;     ///< Texture widths a second, on both axes.
  float waveAmplitude = 0.05f;  ///< Of the ripple, in texture widths.
  float waveFrequency = 1.f;    ///< Radians of ripple a second.
  Ref<Material> _waterMaterial;
  Vec2 _baseOffset{0.f};
  float _randomOffsetX = 0.f;
  float _randomOffsetY = 0.f;
};

}  // namespace qz
