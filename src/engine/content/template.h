#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

class DataNode;

/// A dormant tree of objects, read from content/templates or content/scenes, to be cloned. Fields refer to its root,
/// or to a component on it, rather than to this asset.
class Template : public Asset {
 public:
  Ref<SceneObject> root() const { return root_.get(); }

  /// Creates all objects, then fills their fields, then runs the after-read hooks.
  void Build(DataNode definition);

 private:
  ENGINE_TYPE(Template, Asset);

  std::unique_ptr<SceneObject> root_;
};

}  // namespace engine
