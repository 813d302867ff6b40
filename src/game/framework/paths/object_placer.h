#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Lays out copies of a template as its children.
class ObjectPlacer : public Component {
 public:
  /// Replaces its children with fresh copies.
  virtual void UpdatePlacing() = 0;
  virtual void Clear();
  virtual int GetObjectCount() const = 0;

 protected:
  Ref<SceneObject> objectTemplate;

 private:
  ENGINE_TYPE(ObjectPlacer, Component);
};

/// Places on a grid that fills a box, or only its shell. Launchers use just the points.
class BoxObjectPlacer : public ObjectPlacer {
 public:
  /// Calls back with each point's place in the grid and its local position; z runs fastest.
  void IterateSpawnPoint(const std::function<void(glm::ivec3 index, Vec3 position)>& visit) const;
  void UpdatePlacing() override;
  int GetObjectCount() const override;

  Vec3 center;
  Vec3 size = kOne;
  Vec3 spacing = kOne;
  bool fillInterior = false;
  bool gizmo = false;  ///< Whether an editor marks the points.

 private:
  ENGINE_TYPE(BoxObjectPlacer, ObjectPlacer);
  void AfterRead() override;
};

}  // namespace qz
