#include "game/foundation/widgets/looks/modifier_image.h"

#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(ModifierImage) { FIELD(m_VertPositions).Note("Bottom left, top left, top right, bottom right."); }

void ModifierImage::SetVertPositions(std::vector<Vec3> corners) {
  m_VertPositions = std::move(corners);
  MarkMeshDirty();
}

// Only the first quad's corners move: a sliced or tiled image has more, and keeps them.
void ModifierImage::BuildMesh(UiMesh& mesh) {
  Image::BuildMesh(mesh);
  if (mesh.quads().empty()) return;
  const Vec2 size = rect()->size();
  UiQuad& quad = mesh.quads().front();
  for (size_t i = 0; i < quad.size() && i < m_VertPositions.size(); ++i)
    quad[i].position = Vec2(m_VertPositions[i]) * size;
}

}  // namespace qz
