#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

/// Lays a ring of hexagon objects on the floor, for authors who lay out a hexagonal effect. The shield's floor blast
/// reads only its hexagon size.
class HexWaveGenerator : public Component {
 public:
  /// Copies of `hexPrefab` on the hexagons `level` steps around the one under `center`, at floor height.
  void GenerateWave(Vec3 center, int level);
  void ClearWave();

  float hexSize = 1.f;  ///< Centre to corner.
  Ref<SceneObject> hexPrefab;
  Ref<SceneObject> centerObject;  ///< For authors; nothing reads it.
  int waveLevel = 1;              ///< For authors; nothing reads it.
  std::vector<Ref<SceneObject>> currentWaveHexes;

 private:
  ENGINE_TYPE(HexWaveGenerator, Component);
};

}  // namespace qz
