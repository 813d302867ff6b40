#pragma once

#include <string>

#include "engine/core/reflection/codec.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Resolves the references of a content file, and refuses unknown fields.
class ContentContext : public ReadContext {
 public:
  /// For an asset: `./name` is an asset beside it.
  explicit ContentContext(std::string assetPath) : assetPath_(std::move(assetPath)) {}
  /// For a component: `./Child` starts from `anchor`, `/Child` from `fileRoot`.
  ContentContext(Ref<SceneObject> anchor, Ref<SceneObject> fileRoot) : anchor_(anchor), fileRoot_(fileRoot) {}

  Object* Resolve(const DataNode& node, const RefTarget& target) override;
  /// A path to an asset or template waits; an object of this file or a definition written in place is made now.
  std::function<Object*()> Later(const DataNode& node, const RefTarget& target) override;
  bool SkipsUnknownFields() const override { return false; }

  /// The object that a path such as `../Door`, `/Panel/Title` or `$Title` names.
  SceneObject& FindObject(std::string_view path, const DataNode& place) const;
  /// The object itself, if it will do, or else its first component that does.
  static Object& Pick(SceneObject& object, const RefTarget& target);

 private:
  Ref<SceneObject> FindNearest(std::string_view name) const;

  std::string assetPath_;
  Ref<SceneObject> anchor_;
  Ref<SceneObject> fileRoot_;
};

}  // namespace engine
