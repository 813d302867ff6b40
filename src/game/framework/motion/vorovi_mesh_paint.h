#pragma once

#include <string>

#include "game/framework/motion/vorovi.h"

namespace engine {
class Mesh;
}

namespace qz {

/// Paints one slot of a model, as a warning lamp that flashes.
class VORoviMeshPaint : public VORovi<Color> {
 protected:
  void SetAnimationCallBack() override;

 private:
  ENGINE_TYPE(VORoviMeshPaint, VORovi<Color>);

  Ref<engine::Mesh> mesh;
  std::string slot;  ///< The model's slot, as its palette names it.
};

}  // namespace qz
