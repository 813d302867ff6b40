#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math/math.h"
#include "engine/core/objects/ref.h"

namespace engine {

class Component;
class Scene;

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when its parent changes.
enum class Keep { WorldPose, LocalPose };

/// A node of a scene: a name, a pose, components and children.
class SceneObject final : public Object {
 public:
  /// A new, active object under `parent`, or at the root of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, for messages.
  std::string Path() const;
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerWithChildren(int layer);
  /// Empty for a template's objects, which belong to no scene and get no callbacks.
  Ref<Scene> scene() const { return scene_; }

  /// Its own switch, whatever its parents'.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Switched on, as are all its parents, in a scene.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  // Hierarchy
  Ref<SceneObject> Parent() const { return parent_; }
  Ref<SceneObject> Root();
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
  /// A copy, so the hierarchy may change while it is walked.
  std::vector<Ref<SceneObject>> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<SceneObject> Child(int index) const { return children_.at(index); }
  /// By a path of names such as "Arm/Claw", active or not.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The first of that name at any depth, depth first, active or not.
  Ref<SceneObject> FindDescendant(std::string_view name) const;
  /// True for the object itself too.
  bool IsUnder(Ref<SceneObject> ancestor) const;
  int SiblingIndex() const;
  /// Clamped to the siblings.
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast() { SetSiblingIndex(INT32_MAX); }

  // Pose relative to the parent. Values that are not finite are refused.
  const Vec3& LocalPosition() const { return localPosition_; }
  const Quat& LocalRotation() const { return localRotation_; }
  const Vec3& LocalScale() const { return localScale_; }
  Vec3 LocalEuler() const { return ToEuler(localRotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  // Pose in the world
  Vec3 Position() const { return Resolved().position; }
  Quat Rotation() const { return Resolved().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales above it; exact unless a parent is both rotated and unevenly scaled.
  Vec3 WorldScale() const { return Resolved().scale; }
  const Mat4& WorldMatrix() const {
    const WorldPose& world = Resolved();
    if (matrixDue_) ComposeWorldMatrix();
    return world.matrix;
  }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  void LookAt(Vec3 point, Vec3 up = kUp);
  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  /// About its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
  void RotateAround(Vec3 point, Vec3 worldAxis, float degrees);

  Vec3 PointToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1.f)); }
  Vec3 PointToLocal(Vec3 point) const;
  Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const;

  /// Counts this object's pose writes in `PoseWrites`, and those of every object above it, until
  /// `ForgetWatchedPoses`: whatever hangs on it moves with them.
  void WatchPoses();
  /// Its number among the watched objects, while it is watched (`WatchedCount`).
  uint32_t WatchNumber() const { return watchNumber_; }
  /// Changes whenever its own pose or parent changes: lets a system notice a write without being told.
  uint32_t LocalVersion() const { return localVersion_; }
  /// Changes whenever its pose in the world may have changed.
  uint32_t WorldVersion() const { return Resolved().version; }

  // Components. `T` is a class or an interface; results are in the order of the hierarchy, depth first.
  /// Runs `OnCreate` and `OnEnable` at once when the object is active.
  template <Described T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  template <class T>
  Ref<T> Get() const {
    return First<T>(Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return All<T>(Reach::Self, Inactive::Include);
  }
  /// On this object or below. `Skip` leaves out children that are switched off.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return First<T>(Reach::Children, inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    return All<T>(Reach::Children, inactive);
  }
  /// Hands `visit` each `T` on this object or below, in the order of `GetAllInChildren`, building no list, until one
  /// answers false; then it answers false too. Nothing may be added or destroyed meanwhile.
  template <class T, class Visit>
  bool EachInChildren(Visit&& visit, Inactive inactive = Inactive::Skip) const {
    const Visitor call = [](Object* each, void* to) {
      T* match = Cast<T>(each);
      return match && !(*static_cast<std::remove_reference_t<Visit>*>(to))(*match);
    };
    return !Search(Reach::Children, inactive, call, const_cast<void*>(static_cast<const void*>(&visit)));
  }
  /// On this object or above, nearest first, active or not.
  template <class T>
  Ref<T> GetInParents() const {
    return First<T>(Reach::Parents, Inactive::Include);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInParents() const {
    return All<T>(Reach::Parents, Inactive::Include);
  }
  /// The live list, for the engine's hot paths: nothing may be added or destroyed while it is walked.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Changes whenever a component is added to this object or taken from it: what was found among its own components
  /// can be kept until then.
  uint32_t ComponentVersion() const { return componentVersion_; }

 private:
  ENGINE_TYPE(SceneObject, Object);
  friend class World;

  struct WorldPose {
    /// Made from the fields below when first asked for (`matrixDue_`): many poses are read for their position and
    /// rotation alone.
    Mat4 matrix{1.f};
    Vec3 position{0.f};
    Quat rotation;
    Vec3 scale{1.f};
    uint32_t version = 0;
    /// The matrix is `ComposeMatrix(position, rotation, scale)`: no parent shears it, so the pose can be undone
    /// without walking up the tree.
    bool unsheared = true;
  };
  enum class Reach { Self, Children, Parents };
  using Visitor = bool (*)(Object* component, void* result);  ///< Answers true to end the search.

  explicit SceneObject(std::string name);
  bool Search(Reach reach, Inactive inactive, Visitor visit, void* result) const;

  template <class T>
  Ref<T> First(Reach reach, Inactive inactive) const {
    T* found = nullptr;
    Search(reach, inactive, [](Object* each, void* to) { return !!(*static_cast<T**>(to) = Cast<T>(each)); }, &found);
    return found;
  }
  template <class T>
  std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
    std::vector<Ref<T>> found;
    const Visitor collect = [](Object* each, void* to) {
      if (T* match = Cast<T>(each)) static_cast<std::vector<Ref<T>>*>(to)->push_back(match);
      return false;
    };
    Search(reach, inactive, collect, &found);
    return found;
  }

  const WorldPose& Resolved() const {
    if (worldStale_) RefreshWorld();
    return world_;
  }
  void RefreshWorld() const;
  void ComposeWorldMatrix() const;
  void PoseChanged();
  void MarkWorldStale();
  /// Marks those below, as far as they are not stale already.
  void MarkChildrenStale();
  std::vector<SceneObject*>* Siblings() const;

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dying_ = false;
  mutable bool worldStale_ = true;
  uint32_t localVersion_ = 0;
  uint32_t componentVersion_ = 0;
  uint32_t watchedIn_ = 0;  ///< Watched while this is the current watch.
  uint32_t watchNumber_ = 0;
  uint32_t listedIn_ = 0;  ///< Listed among the watched writes while this is the current list.
  Vec3 localPosition_{0.f};
  Quat localRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale_{1.f};
  mutable WorldPose world_;
  mutable bool matrixDue_ = false;  ///< The world matrix is yet to be made from the world pose.
  Ref<Scene> scene_;
  SceneObject* parent_ = nullptr;  // The tree's own links, which `World` keeps true.
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

/// Destroys the object and all below it at the end of the frame, or of the first frame after `delay` seconds of game
/// time. An empty reference is harmless.
void Destroy(Ref<SceneObject> object, float delay = 0.f);
/// Destroys it inside the call. Its memory lasts until the frame ends.
void DestroyNow(Ref<SceneObject> object);
/// Moves the object to the root of a scene that is never unloaded.
void KeepAlive(Ref<SceneObject> object);

}  // namespace engine
