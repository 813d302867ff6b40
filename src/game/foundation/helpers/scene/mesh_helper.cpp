/*
 * Builds new models from copies of existing mesh data, so the source models keep theirs. Loose
 * meshes are first paired with their world matrices and then merged like placed models.
 */
#include "game/foundation/helpers/scene/mesh_helper.h"

#include "engine/render/mesh.h"
#include "engine/render/model/model.h"

namespace qz {

Ref<Model> MeshHelper::CreateInvertedMesh(Ref<Model> model) {
  MeshData inverted = model->mesh();
  for (MeshVertex& vertex : inverted.vertices) vertex.normal = -vertex.normal;
  // Reversing the whole list flips the winding of each triangle: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
  std::ranges::reverse(inverted.indices);
  return Model::Create(std::move(inverted), model->slots());
}

Ref<Model> MeshHelper::CombineMeshes(const std::vector<PlacedModel>& models) {
  if (models.size() < 2) {
    LogError("Meshes length need to greater than 2!!!");
    return nullptr;
  }
  MeshData merged;
  for (const auto& [model, matrix] : models) merged.Append(model->mesh(), matrix);
  // Only one slot is kept below, so no vertex may still point to a later one.
  for (MeshVertex& vertex : merged.vertices) vertex.slot = 0;
  std::vector<ModelSlot> slots = models.front().model->slots();
  if (slots.size() > 1) slots.resize(1);
  return Model::Create(std::move(merged), std::move(slots));
}

Ref<Model> MeshHelper::CombineMeshes(const std::vector<Ref<Mesh>>& meshes) {
  std::vector<PlacedModel> models;
  for (const Ref<Mesh>& mesh : meshes) models.push_back({mesh->model(), mesh->object()->WorldMatrix()});
  return CombineMeshes(models);
}

}  // namespace qz
