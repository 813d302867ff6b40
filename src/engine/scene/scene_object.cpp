/*
 * Implements the nodes of the scene tree: hierarchy, local poses, world poses worked out on
 * demand, and component searches. A pose setter stores the local value, raises the local version,
 * notes the write if the object is watched, and marks it and all below it stale. The next read
 * refreshes the pose, parents first. Everything below a stale object is therefore stale too, which
 * lets marking stop early. Changes of parent and destruction are left to the world.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/scene/layers.h"
#include "engine/scene/pose_writes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A NaN or an infinity in any part carries through the sum, so one test covers all three.
bool IsSound(Vec3 value) { return std::isfinite(value.x + value.y + value.z); }

// Objects carry stamps instead of flags: one is watched, or listed, while its stamp equals the
// current `watch` or `list`. Raising that number forgets every object at once, without walking
// them.
struct PoseWriteCount {
  /// More than a battle writes between two looks; past it, a look walks everything anyway.
  static constexpr size_t kListed = 256;

  // `clear` keeps the capacity and `Note` stops at `kListed`, so noting a write never allocates.
  PoseWriteCount() { written.reserve(kListed); }

  void Forget() {
    written.clear();
    overflowed = false;
    ++list;
  }

  // `value` rises with every write, but an object enters the list once. Three writes to one object
  // raise `value` by 3 and add one number.
  [[gnu::always_inline]] void Note(uint32_t& listedIn, uint32_t number) {
    ++value;
    if (listedIn == list) return;
    listedIn = list;
    if (written.size() < kListed) {
      written.push_back(number);
    } else {
      overflowed = true;
    }
  }

  uint64_t value = 0;
  uint32_t watch = 1;  ///< Objects start unwatched, at 0.
  uint32_t watched = 0;
  std::vector<uint32_t> written;  ///< By watch number, each once.
  bool overflowed = false;
  uint32_t list = 1;  ///< Objects start unlisted, at 0.
};

}  // namespace

uint64_t PoseWrites() { return PerRun<PoseWriteCount>().value; }

void ForgetWatchedPoses() {
  PoseWriteCount& writes = PerRun<PoseWriteCount>();
  ++writes.watch;
  writes.watched = 0;
  // The list must go as well, since its numbers would name other objects under the new watch.
  writes.Forget();
}

uint32_t WatchedCount() { return PerRun<PoseWriteCount>().watched; }

WatchedWrites WatchedWritesSince() {
  const PoseWriteCount& writes = PerRun<PoseWriteCount>();
  // The span views the live vector, so it has to be read before `ForgetWatchedWrites` and before
  // further writes.
  return {writes.written, writes.overflowed};
}

void ForgetWatchedWrites() { PerRun<PoseWriteCount>().Forget(); }

void SceneObject::WatchPoses() {
  PoseWriteCount& writes = PerRun<PoseWriteCount>();
  // Whoever is watched has all above it watched too, so the first one already watched ends the climb.
  for (SceneObject* at = this; at && at->watchedIn_ != writes.watch; at = at->parent_) {
    at->watchedIn_ = writes.watch;
    // Numbers are given from the object upward: on a fresh watch, a leaf with two objects above it
    // gets 0, its parent 1 and the root 2.
    at->watchNumber_ = writes.watched++;
  }
}

ENGINE_DESCRIBE(SceneObject) {
  ACTION(SetActive);
  ACTION(SetLocalPosition);
  ACTION(SetLocalScale);
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // A node owns its children through plain pointers, so deleting it frees the whole subtree, and
  // does so before its own components go.
  for (SceneObject* child : children_) delete child;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  auto object = World::NewObject(std::move(name));
  const Ref<SceneObject> created = object.get();
  World::Get().Adopt(std::move(object), parent, std::nullopt);
  return created;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) return LogError("'{}' cannot be put on layer {}", Path(), layer);
  if (std::exchange(layer_, layer) != layer) World::Notify(*this, "OnLayerChanged", &Component::OnLayerChanged);
}

void SceneObject::SetLayerWithChildren(int layer) {
  SetLayer(layer);
  for (const Ref<SceneObject>& child : Children()) {
    // `OnLayerChanged` may destroy objects during the walk; a reference to one that is gone tests
    // false.
    if (child) child->SetLayerWithChildren(layer);
  }
}

void SceneObject::SetActive(bool active) {
  // An object outside any scene, such as a template's, only keeps the switch: it has no activity
  // to refresh.
  if (std::exchange(activeSelf_, active) != active && scene_) World::Get().RefreshActivity(*this);
}

Ref<SceneObject> SceneObject::Root() { return parent_ ? parent_->Root() : this; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  // With an empty parent the object becomes a root of the scene it is already in.
  World::Get().Move(*this, parent.get(), scene_, keep);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const { return {children_.begin(), children_.end()}; }

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    // Siblings may share a name. For "Arm/Claw", when the first "Arm" has no "Claw", the loop goes
    // on to the next "Arm".
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (const Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->name_ == name) return child;
    if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool SceneObject::IsUnder(Ref<SceneObject> ancestor) const {
  return ancestor == this || (parent_ && parent_->IsUnder(ancestor));
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
  if (parent_) return &parent_->children_;
  // Null for an object with neither parent nor scene, such as a template's root.
  return scene_ ? &scene_->roots_ : nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto* siblings = Siblings();
  return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings || dying_) return;
  index = Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  if ((*siblings)[index] == this) return;
  // The index is the place after the move. In A, B, C, D, moving A to 2 first leaves B, C, D and
  // then gives B, C, A, D.
  std::erase(*siblings, this);
  siblings->insert(siblings->begin() + index, this);
  World::NotifyChildrenChanged(parent_);
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (position == localPosition_) return;
  if (!IsSound(position)) return LogError("'{}' refuses a position that is not finite", Path());
  localPosition_ = position;
  PoseChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  const float lengthSquared = Dot(rotation, rotation);
  if (!std::isfinite(lengthSquared)) return LogError("'{}' refuses a rotation that is not finite", Path());
  // Left as given when near enough, so that what was written reads back the same.
  localRotation_ = std::abs(lengthSquared - 1.f) < 1e-6f ? rotation : Normalized(rotation);
  PoseChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  if (!IsSound(scale)) return LogError("'{}' refuses a scale that is not finite", Path());
  localScale_ = scale;
  PoseChanged();
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  // World rotation is parent times local, so the parent's is undone from the left. Under a parent
  // turned 90 degrees about up, a world turn of 120 about the same axis is stored as 30.
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  // A point at the object's own position gives no direction to look in, so the rotation stays.
  if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

void SceneObject::RotateAround(Vec3 point, Vec3 worldAxis, float degrees) {
  const Quat turn = AngleAxis(degrees, worldAxis);
  // Both arguments are worked out before either is written. Half a turn about the up axis through
  // (1, 0, 0) takes an object from (2, 0, 0) to the origin.
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 SceneObject::PointToLocal(Vec3 point) const {
  const WorldPose& world = Resolved();
  const bool invertible =
      std::abs(world.scale.x) > 1e-8f && std::abs(world.scale.y) > 1e-8f && std::abs(world.scale.z) > 1e-8f;
  // Without shear, position, rotation and scale describe the whole pose and can be undone in
  // reverse order. A scale near zero cannot be divided by and takes the slower way.
  if (world.unsheared && invertible) return Inverse(world.rotation) * (point - world.position) / world.scale;
  // Level by level instead of by the inverse matrix, which a zero scale would turn into NaN.
  if (parent_) point = parent_->PointToLocal(point);
  point = Inverse(localRotation_) * (point - localPosition_);
  // On a flattened axis every local coordinate lands on the same spot, so 0 is as good an answer
  // as any.
  for (int i = 0; i < 3; ++i) point[i] = std::abs(localScale_[i]) > 1e-8f ? point[i] / localScale_[i] : 0.f;
  return point;
}

Vec3 SceneObject::DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

// Inlined into the setters, which call it for every write.
[[gnu::always_inline]] void SceneObject::PoseChanged() {
  ++localVersion_;
  PoseWriteCount& writes = PerRun<PoseWriteCount>();
  // Only the object written to is noted, not those below it, so whoever reads the list must treat
  // its subtree as moved too. This comes before the stale check, which would hide repeated writes.
  if (watchedIn_ == writes.watch) writes.Note(listedIn_, watchNumber_);
  MarkWorldStale();
}

void SceneObject::MarkWorldStale() {
  if (std::exchange(worldStale_, true)) return;  // Then so is everything below.
  MarkChildrenStale();
}

void SceneObject::MarkChildrenStale() {
  // Most objects below a moved one are leaves, or were stale already: neither needs a call of its own.
  for (SceneObject* child : children_) {
    // The flag is set here even for leaves; only a child that was fresh and has children of its
    // own is descended into.
    if (!std::exchange(child->worldStale_, true) && !child->children_.empty()) child->MarkChildrenStale();
  }
}

void SceneObject::RefreshWorld() const {
  // Written field by field into place: this runs for every object that moved, or whose parent did, each frame.
  WorldPose& world = world_;
  // Counts refreshes, not writes: three writes followed by one read raise it by one.
  ++world.version;
  if (!parent_) {
    world.position = localPosition_;
    world.rotation = localRotation_;
    world.scale = localScale_;
    world.unsheared = true;
    matrixDue_ = true;
  } else {
    // Refreshes the parent first if it is stale, and so on upward, so an object never becomes
    // fresh below a stale one.
    const WorldPose& above = parent_->Resolved();
    // A parent's scale passes through this object's rotation unchanged when it is the same on every axis, or when
    // there is no rotation to pass through; otherwise the product is sheared and only the full matrix holds it.
    const bool uniform = above.scale.x == above.scale.y && above.scale.y == above.scale.z;
    // Under a parent scaled (2, 1, 1), a child turned 45 degrees about up is sheared; under (2, 2,
    // 2) it is not. Once sheared, everything below counts as sheared too.
    world.unsheared = above.unsheared && (uniform || localRotation_ == Quat{1.f, 0.f, 0.f, 0.f});
    world.rotation = above.rotation * localRotation_;
    world.scale = above.scale * localScale_;
    if (world.unsheared) {
      world.position = MultiplyPoint(parent_->WorldMatrix(), localPosition_);
      matrixDue_ = true;
    } else {
      // Here the matrix is the exact pose and is made at once. Composing it later from `rotation`
      // and `scale` would lose the shear.
      world.matrix = parent_->WorldMatrix() * ComposeMatrix(localPosition_, localRotation_, localScale_);
      world.position = Vec3(world.matrix[3]);
      matrixDue_ = false;
    }
  }
  worldStale_ = false;
}

void SceneObject::ComposeWorldMatrix() const {
  // Reached only for unsheared poses, as `matrixDue_` is set for no others.
  world_.matrix = ComposeMatrix(world_.position, world_.rotation, world_.scale);
  matrixDue_ = false;
}

Component& SceneObject::Add(const TypeInfo& type) {
  Component& component = World::AddComponent(*this, type);
  World::Get().Wake(component);
  return component;
}

// A true answer from `visit` ends the whole search, not just this object's part. Own components
// come first, then the parents nearest first, or the children depth first.
bool SceneObject::Search(Reach reach, Inactive inactive, Visitor visit, void* result) const {
  for (const auto& component : components_) {
    if (visit(component.get(), result)) return true;
  }
  if (reach == Reach::Parents) return parent_ && parent_->Search(reach, inactive, visit, result);
  return reach == Reach::Children && std::ranges::any_of(children_, [&](const SceneObject* child) {
           // Tests each child's own switch and not `active_`, which is false throughout a
           // template. The switch of the object where the search starts is not looked at.
           return (child->activeSelf_ || inactive == Inactive::Include) &&
                  child->Search(reach, inactive, visit, result);
         });
}

void Destroy(Ref<SceneObject> object, float delay) { World::Get().DestroyLater(object, delay); }

void DestroyNow(Ref<SceneObject> object) {
  if (object) World::Get().DestroyNow(*object);
}

// Drops any parent but keeps the pose in the world, as `MoveTo` does.
void KeepAlive(Ref<SceneObject> object) { Scenes::MoveTo(object, World::Get().keptAlive()); }

}  // namespace engine
