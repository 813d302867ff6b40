#include "game/robot/looks/team_paint.h"

#include "engine/render/mesh.h"
#include "engine/scene/layers.h"

namespace qz {

ENGINE_DESCRIBE(TeamPaint) {
  FIELD(ownColor);
  FIELD(enemyColor);
}

// Not sooner: the robot gives its body a layer only after making it.
void TeamPaint::OnStart() {
  const Color color = LayerName(object()->layer()).starts_with("EnemyPart") ? enemyColor : ownColor;
  for (const Ref<Mesh>& mesh : GetAllInChildren<Mesh>(Inactive::Include)) mesh->Paint("team", color);
}

}  // namespace qz
