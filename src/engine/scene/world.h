#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace engine {

/// Owns the scenes, keeps their trees whole and runs the components' callbacks. Internal to the engine's core.
class World {
 public:
  World();
  ~World();
  static World& Get();

  // Dormant trees belong to no scene and get no callbacks: templates, and clones in the making.
  static std::unique_ptr<SceneObject> NewObject(std::string name);
  static SceneObject& AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child);
  static Component& AddComponent(SceneObject& object, const TypeInfo& type);
  /// Removes `old`; a new component of type `replacement`, if given, takes its place.
  static Component* ReplaceComponent(Component& old, const TypeInfo* replacement);
  static std::unique_ptr<SceneObject> Clone(const SceneObject& original, CopyContext& context);

  /// Brings a dormant tree to life under `parent`, or in the active scene.
  void Adopt(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent, std::optional<detail::Placement> placement);
  /// Moves an object under `parent`, or, when that is null, to the root of `scene`.
  void Move(SceneObject& object, SceneObject* parent, Ref<Scene> scene, Keep keep);
  /// Runs the callbacks due after a change of the objects' switches or parents.
  void RefreshActivity(std::span<SceneObject* const> objects);
  void RefreshActivity(SceneObject& object) {
    SceneObject* const one = &object;
    RefreshActivity(std::span(&one, 1));
  }
  /// Runs the callbacks due after a change of the component's switch.
  void RefreshRunning(Component& component);
  void Wake(Component& component);

  void DestroyLater(Ref<Object> target, float delay);
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  /// Keeps a retired object's memory until the frame ends.
  void Bury(std::unique_ptr<Object> object);

  /// Makes a scene of the children of a dormant `holder`.
  Ref<Scene> OpenScene(const std::string& name, std::unique_ptr<SceneObject> holder, SceneMode mode);
  void CloseScene(Ref<Scene> scene);
  void CloseAll();
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Ref<Scene> keptAlive() const { return keptAlive_.get(); }
  /// Rises whenever a component that overrides `OnBecameVisible` or `OnBecameInvisible` is added to or destroyed on an
  /// object of a scene, so that the stage can tell when to look again for the renderers that someone listens to.
  /// Unlike `StructureWrites` it counts losses, and not the building of clones before they come alive; other
  /// components, which come and go all through a battle, leave it alone.
  uint64_t VisibilityListenerChanges() const { return visibilityListenerChanges_; }

  // The frame
  void RunStarts();
  void Run(Callback callback);
  void DestroyDue();
  void FreeMemory();

  /// Calls the object's created components; `what` names the callback in the log.
  static void Notify(SceneObject& object, const char* what, const std::function<void(Component&)>& call);
  /// Calls the created components of every active object.
  static void Broadcast(const char* what, const std::function<void(Component&)>& call);
  static void NotifyChildrenChanged(SceneObject* parent);

  Ref<Scene> activeScene;
  Event<Ref<Scene>> onSceneLoaded;
  Event<std::string> onSceneUnloaded;

 private:
  /// The components that get one per-frame callback. Those that stopped are purged before memory is freed.
  struct Roster {
    std::vector<Component*> members;
    bool unsorted = false;
  };
  struct Doomed {
    Ref<Object> target;
    double due;
  };

  static void Link(SceneObject& object, SceneObject* parent, Ref<Scene> scene);
  static void Unlink(SceneObject& object);
  static void ForTree(SceneObject& root, const std::function<void(SceneObject&)>& visit);
  static void Propagate(SceneObject& object, std::vector<Component*>& changed);
  static void Create(Component& component);
  static void Finish(Component& component);
  void Enlist(Component& component);
  void DestroyRoots(Scene& scene);

  std::unique_ptr<Scene> keptAlive_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::array<Roster, static_cast<size_t>(Callback::PhysicsStep) + 1> rosters_;
  bool rostersStale_ = false;
  uint64_t visibilityListenerChanges_ = 0;
  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  /// The components whose objects a change of activity reached, a list for each depth of changes made in the
  /// callbacks of others, kept so that switching an object on or off needs no new memory.
  std::deque<std::vector<Component*>> changedLists_;
  size_t changesUnderway_ = 0;
};

}  // namespace engine
