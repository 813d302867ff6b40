#pragma once

#include <string>
#include <vector>

#include "engine/core/objects/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A loaded scene.
class Scene final : public Object {
 public:
  const std::string& name() const { return name_; }
  /// Its place in the list of content/project.yaml, or -1.
  int index() const;
  std::vector<Ref<SceneObject>> Roots() const { return {roots_.begin(), roots_.end()}; }

 private:
  friend class World;
  friend class SceneObject;
  explicit Scene(std::string name) : name_(std::move(name)) {}

  std::string name_;
  std::vector<SceneObject*> roots_;
};

/// Work that the engine finishes in a later frame.
class Operation {
 public:
  bool IsDone() const { return done_; }
  /// Why it failed; empty when it succeeded or still runs.
  const std::string& error() const { return error_; }
  float Progress() const { return done_ ? 1.f : progress_; }

  Event<> onCompleted;  ///< Raised once, also after a failure.

  // For whoever does the work.
  void SetProgress(float progress) { progress_ = progress; }
  void Complete(std::string error = "");

 private:
  bool done_ = false;
  float progress_ = 0.f;
  std::string error_;
};

enum class SceneMode { Single, Additive };

/// Loading, unloading and finding scenes. A scene's name is its path under content/scenes.
struct Scenes {
  static bool Exists(std::string_view name);
  /// The name at this place in the project's list.
  static const std::string& NameAt(int index);

  /// Loads at the start of the next frame, so the caller's frame ends in the old scene. A broken or unknown scene is
  /// logged, fails the operation and leaves the loaded scenes as they are.
  static std::shared_ptr<Operation> Load(std::string name, SceneMode mode = SceneMode::Single);
  /// The same over a few frames, with progress.
  static std::shared_ptr<Operation> LoadAsync(std::string name, SceneMode mode = SceneMode::Single);
  /// Loads inside the call, and throws when it cannot: for start-up, tools and tests.
  static Ref<Scene> LoadNow(const std::string& name, SceneMode mode = SceneMode::Single);
  /// Unloads at the start of the next frame. Fails for the last loaded scene.
  static std::shared_ptr<Operation> Unload(std::string name);

  /// Where new root objects go.
  static Ref<Scene> Active();
  static void SetActive(Ref<Scene> scene);
  static Ref<Scene> Find(std::string_view name);
  static std::vector<Ref<Scene>> Loaded();
  /// The roots of the kept-alive objects, then of each loaded scene.
  static std::vector<Ref<SceneObject>> AllRoots();
  /// Makes the object a root of that scene.
  static void MoveTo(Ref<SceneObject> object, Ref<Scene> scene);

  /// Raised when a scene's objects are created and enabled, before they start.
  static Event<Ref<Scene>>& OnLoaded();
  static Event<std::string>& OnUnloaded();
};

/// The first component of this class or interface in any scene. It walks every object: keep the answer.
template <class T>
Ref<T> FindInScenes(Inactive inactive = Inactive::Skip) {
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
    if (!root->IsActive() && inactive == Inactive::Skip) continue;
    if (const Ref<T> found = root->GetInChildren<T>(inactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllInScenes(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> all;
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
    if (!root->IsActive() && inactive == Inactive::Skip) continue;
    for (const Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
  }
  return all;
}

/// The first active object of that name in any scene.
Ref<SceneObject> FindObjectNamed(std::string_view name);
std::vector<Ref<SceneObject>> FindObjectsTagged(std::string_view tag);

}  // namespace engine
