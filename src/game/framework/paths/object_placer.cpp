/*
 * Fills a box with evenly spaced copies of a template. IterateSpawnPoint alone decides the points;
 * UpdatePlacing and GetObjectCount both go through it, so the count matches what gets placed.
 * Clear destroys all children of the object, including those that were not placed here.
 */
#include "game/framework/paths/object_placer.h"

namespace qz {

ENGINE_DESCRIBE(ObjectPlacer) {
  FIELD(objectTemplate);
  ACTION(UpdatePlacing);
  ACTION(Clear);
}

void ObjectPlacer::Clear() {
  for (const Ref<SceneObject>& child : object()->Children()) Destroy(child);
}

ENGINE_DESCRIBE(BoxObjectPlacer) {
  FIELD(center);
  FIELD(size);
  FIELD(spacing);
  FIELD(fillInterior);
  FIELD(gizmo);
}

void BoxObjectPlacer::AfterRead() {
  if (std::min({spacing.x, spacing.y, spacing.z}) <= 0.f) throw std::runtime_error("'spacing' must be positive");
}

void BoxObjectPlacer::IterateSpawnPoint(const std::function<void(glm::ivec3, Vec3)>& visit) const {
  const Vec3 cells = size / spacing;
  // Size 3 with spacing 1 gives indices 0 to 2 and offsets -1, 0 and 1 from the centre.
  const glm::ivec3 last(RoundToInt(cells.x) - 1, RoundToInt(cells.y) - 1, RoundToInt(cells.z) - 1);
  for (int i = 0; i <= last.x; ++i) {
    for (int j = 0; j <= last.y; ++j) {
      for (int k = 0; k <= last.z; ++k) {
        // A 3 by 3 by 3 grid has one inside point, so its shell has 26.
        const bool inside = i > 0 && i < last.x && j > 0 && j < last.y && k > 0 && k < last.z;
        if (fillInterior || !inside) visit({i, j, k}, center + spacing * (Vec3(i, j, k) - Vec3(last) * 0.5f));
      }
    }
  }
}

void BoxObjectPlacer::UpdatePlacing() {
  Clear();
  IterateSpawnPoint(
      [&](glm::ivec3, Vec3 position) { Instantiate(objectTemplate, object())->SetLocalPosition(position); });
}

int BoxObjectPlacer::GetObjectCount() const {
  int count = 0;
  IterateSpawnPoint([&](glm::ivec3, Vec3) { ++count; });
  return count;
}

}  // namespace qz
