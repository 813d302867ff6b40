/*
 * Places one ring of hexagon objects on the grid around a point and remembers them until ClearWave
 * destroys them. GenerateWave adds to that list, so earlier rings stay unless cleared first.
 */
#include "game/skills/shield/hex_wave_generator.h"

#include "game/skills/shield/hex_coords.h"

namespace qz {

ENGINE_DESCRIBE(HexWaveGenerator) {
  FIELD(hexSize);
  FIELD(hexPrefab);
  FIELD(centerObject);
  FIELD(waveLevel);
}

void HexWaveGenerator::GenerateWave(Vec3 center, int level) {
  if (!hexPrefab) {
    LogError("Hex Prefab is not assigned!");
    return;
  }
  if (hexSize <= 0.f) {
    LogError("Hex Size must be positive!");
    return;
  }
  if (level < 0) {
    LogWarning("Wave level '{}' cannot be negative. Setting to 0.", level);
    level = 0;
  }
  const HexCoords middle = HexCoords::FromWorldPosition(center, hexSize);
  // Only the outline is made: level 2 gives 12 hexagons, without the 7 inside.
  const std::vector<HexCoords> ring = GetHexRing(middle, level);
  for (const HexCoords& hex : ring) {
    const Vec3 at = hex.ToWorldPosition(hexSize);
    // The ring lies at height 0 whatever the centre's height.
    currentWaveHexes.push_back(Instantiate(hexPrefab, Vec3(at.x, 0.f, at.z), kNoRotation, object()));
  }
  LogInfo("Generated wave level {} around ({}, {}, {}) ({}) with {} hexes.", level, center.x, center.y, center.z,
          middle.ToString(), ring.size());
}

void HexWaveGenerator::ClearWave() {
  for (const Ref<SceneObject>& hex : currentWaveHexes) {
    if (hex) Destroy(hex);
  }
  currentWaveHexes.clear();
}

}  // namespace qz
