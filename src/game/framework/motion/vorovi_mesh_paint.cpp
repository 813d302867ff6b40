/*
 * Paints the interpolated colour onto one slot of a mesh at each application, passing over an
 * empty mesh.
 */
#include "game/framework/motion/vorovi_mesh_paint.h"

#include "engine/render/mesh.h"

namespace qz {

ENGINE_DESCRIBE(VORoviMeshPaint) {
  REQUIRED(mesh);
  FIELD(slot);
}

void VORoviMeshPaint::SetAnimationCallBack() {
  AnimationCallBack = [this](float t) {
    if (mesh) mesh->Paint(slot, ValueAt(t));
  };
}

}  // namespace qz
