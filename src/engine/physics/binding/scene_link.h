#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collision/pose.h"
#include "engine/physics/smoothed_poses.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Collider;
class Joint;
class RigidBody;
}  // namespace engine

namespace engine::physics {

struct Body;
struct Link;
class Simulation;
struct Solid;

/// Keeps the scene and the simulation in agreement. Components are listed from `OnEnable` to `OnDisable`, which is
/// what keeps the pointers here good.
class SceneLink {
 public:
  /// Bodies and colliders are enabled before the scripts that push them.
  static constexpr int kOrder = -1000;

  static SceneLink& Get();
  SceneLink();
  ~SceneLink();

  void Add(RigidBody& body);
  void Add(Collider& collider);
  void Add(Joint& joint);
  void Remove(RigidBody& body);
  void Remove(Collider& collider);
  void Remove(Joint& joint);
  void HierarchyChanged() { hierarchyChanged_ = changed_ = true; }
  void ColliderChanged() { changed_ = true; }
  /// Has the body and its colliders put afresh where its object is.
  void Reseat(RigidBody& body);

  /// Tells the simulation what has been done to the scene: free when nothing has, and after a few writes, it looks only
  /// at what they can reach.
  void Sync();
  void BeginFrame();
  void Step();
  /// With a subject, only the bodies on its line (those above it, itself, those below it) are smoothed.
  void BeginSmoothing(const SceneObject* subject = nullptr);
  /// Only the bodies on the line of any of the subjects, in one pass over the bodies. Null subjects are passed over.
  void BeginSmoothing(std::span<const SceneObject* const> subjects, BodiesBelow below);
  void EndSmoothing();

  Vec3 NearestPointOn(RigidBody& body, Vec3 point);
  Simulation& simulation() { return *simulation_; }

 private:
  struct BodyEntry {
    RigidBody* component;
    SceneObject* object;
    Body* body;
    int depth = 0;
    int above = -1;                        ///< The entry of the nearest body among its parents.
    std::vector<const SceneObject*> line;  ///< Its object and all above it, as last regrouped.
    std::vector<Solid*> solids;            ///< Those it carries, in the order of all solids, as last regrouped.

    // The object as last seen, to tell a write to it from a parent's motion.
    Pose local, world;
    Vec3 scale;
    Ref<SceneObject> parent;
    uint32_t worldVersion = 0;
    bool reseat = true;
    bool placed = false;  ///< Put somewhere by this `Sync`.

    Pose beforeStep;
    Pose stepBack;  ///< The shift and turn that undo the last step.
  };

  struct ColliderEntry {
    Collider* component;
    SceneObject* object;
    int body = -1;  ///< Its body's entry.
    /// The objects from its own up to its body's, which stays out, in `between_`.
    size_t firstBetween = 0, betweenCount = 0;
    /// Rises when its place on its body, or in the world if it has none, may have changed.
    uint64_t version = UINT64_MAX;
  };

  /// An object while it is smoothed.
  struct Displaced {
    Ref<SceneObject> object;
    Pose local, shown;
  };

  /// A list of entries for each key, all in one block.
  struct EntriesByKey {
    std::span<const uint32_t> operator[](size_t key) const {
      return std::span(entries).subspan(starts[key], starts[key + 1] - starts[key]);
    }
    /// `each(add)` calls `add(key, entry)` for every pair, the same each time it is called; each key's entries keep
    /// that order.
    template <class Each>
    void Make(size_t keys, const Each& each);

    std::vector<uint32_t> starts;
    std::vector<uint32_t> entries;
  };

  static void Remember(BodyEntry& entry);
  void Smooth(std::span<const SceneObject* const> subjects, bool all, BodiesBelow below);
  void Regroup();
  /// Lists which entries each watched object's writes can reach.
  void ListFollowers();
  void SyncBody(BodyEntry& entry);
  /// `anyChanged`: whether something other than a pose may have changed since the last `Sync`.
  void SyncCollider(ColliderEntry& entry, bool anyChanged);
  void SyncAll(bool anyChanged);
  /// Looks only at the entries that the watched objects written since the last `Sync` can reach: any other would
  /// find nothing to do.
  void SyncWritten(std::span<const uint32_t> written);
  void WriteBack(BodyEntry& entry);

  std::unique_ptr<Simulation> simulation_;
  std::vector<BodyEntry> bodies_;  ///< Parents first, once regrouped.
  std::vector<ColliderEntry> colliders_;
  std::vector<const SceneObject*> between_;  ///< Good until the hierarchy changes, which regroups.
  std::vector<Joint*> joints_;

  // The same, as the simulation takes them
  std::vector<Body*> simulatedBodies_;
  std::vector<std::pair<const SceneObject*, int>> entryOf_;  ///< Made when the hierarchy regroups.
  /// By watch number, the first body entry of each watched object and that object, when it carries one; made with
  /// `entryOf_`.
  struct Watched {
    Handle object;
    int entry = -1;
  };
  std::vector<Watched> entryOfWatched_;
  bool objectsShared_ = false;  ///< Some object carries more than one body.
  std::vector<Solid*> solids_;
  std::vector<Link*> links_;

  // Who follows a watched object, by its number (`SceneObject::WatchNumber`): the bodies at or below it, which read
  // their world poses, and the colliders that read its pose themselves (those between a collider and its body, or
  // anything above a collider without one). The colliders of a body follow the body when it is placed.
  EntriesByKey bodiesBelow_;
  EntriesByKey collidersBelow_;
  EntriesByKey collidersOn_;  ///< By body entry.
  bool followersStale_ = true;
  /// Entries to look at in this `Sync`, a bit for each.
  std::vector<uint64_t> bodyMarks_, colliderMarks_;

  bool hierarchyChanged_ = false;
  bool changed_ = false;
  uint64_t seenPoseWrites_ = 0;
  int smoothingDepth_ = 0;
  bool partlySmoothed_ = false;                  ///< Only some bodies stand smoothed.
  std::vector<const SceneObject*> subjectLine_;  ///< While smoothing begins: the subjects' lines, end to end.
  std::vector<size_t> subjectLineEnds_;
  std::vector<int> linedEntries_;  ///< While smoothing begins: the bodies on the subjects' lines, when that is all.
  std::vector<Displaced> displaced_;
};

}  // namespace engine::physics
