#pragma once

#include "game/framework/paths/object_placer.h"

namespace qz {

/// Fills a box's grid with copies of several templates, taken in turn.
class BoxObjectsPlacer : public BoxObjectPlacer {
 public:
  void UpdatePlacing() override;

  std::vector<Ref<SceneObject>> objectTemplates;

 private:
  ENGINE_TYPE(BoxObjectsPlacer, BoxObjectPlacer);
};

}  // namespace qz
