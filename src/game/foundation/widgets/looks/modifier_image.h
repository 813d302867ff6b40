#pragma once

#include <vector>

#include "engine/ui/graphics/image.h"
#include "game/foundation/prelude.h"

namespace qz {

/// An image whose four corners can be moved, to skew or taper it. Corners are fractions of its size from its pivot:
/// bottom left, top left, top right, bottom right.
class ModifierImage : public Image {
 public:
  const std::vector<Vec3>& vertPositions() const { return m_VertPositions; }
  void SetVertPositions(std::vector<Vec3> corners);

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  ENGINE_TYPE(ModifierImage, Image);

  std::vector<Vec3> m_VertPositions{Vec3(-0.5f, -0.5f, 0.f), Vec3(-0.5f, 0.5f, 0.f), Vec3(0.5f, 0.5f, 0.f),
                                    Vec3(0.5f, -0.5f, 0.f)};
};

}  // namespace qz
