/*
 * Gives each grid point the next template in turn: three templates over five points go 0, 1, 2, 0,
 * 1.
 */
#include "game/stage/dressing/tools/box_objects_placer.h"

namespace qz {

ENGINE_DESCRIBE(BoxObjectsPlacer) { FIELD(objectTemplates); }

void BoxObjectsPlacer::UpdatePlacing() {
  Clear();
  if (objectTemplates.empty()) return;
  size_t i = 0;
  IterateSpawnPoint([&](glm::ivec3, Vec3 position) {
    const Ref<SceneObject>& pick = objectTemplates[i++ % objectTemplates.size()];
    // The counter has already moved on, so an empty template leaves a gap.
    if (pick) Instantiate(pick, object())->SetLocalPosition(position);
  });
}

}  // namespace qz
