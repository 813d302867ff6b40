#pragma once

#include <optional>
#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Mesh;
class Model;
}  // namespace engine

namespace qz {

/// Makes new models from others. Each lasts until `DestroyAsset` or the end of the run.
struct MeshHelper {
  /// A model and where it goes in the merged one.
  struct PlacedModel {
    Ref<Model> model;
    Mat4 matrix{1.f};
  };

  /// The model turned inside out.
  static Ref<Model> CreateInvertedMesh(Ref<Model> model);
  /// One model with a single slot, the first model's first. Empty, with an error in the log, for fewer than two.
  static Ref<Model> CombineMeshes(const std::vector<PlacedModel>& models);
  /// The same with each model where it stands in the world.
  static Ref<Model> CombineMeshes(const std::vector<Ref<Mesh>>& meshes);
};

}  // namespace qz
