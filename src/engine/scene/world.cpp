/*
 * Builds, copies, moves and closes the trees of scene objects. Trees are put together dormant,
 * with a null scene_, and Adopt or OpenScene later gives them a scene. These two, like Move,
 * finish the links before RefreshActivity lets component code run, because a callback may itself
 * create, move or destroy objects. What is needed after callbacks is therefore often held as a Ref
 * and tested again. Link and AddComponent also raise a count kept per run, which StructureWrites
 * returns.
 */
#include "engine/scene/world.h"

#include "engine/core/guard.h"
#include "engine/core/reflection/codec.h"
#include "engine/core/run_state.h"
#include "engine/scene/pose_writes.h"

namespace engine {
namespace {

using CopiedComponents = std::vector<std::pair<Component*, const Component*>>;

struct StructureWriteCount {
  uint64_t value = 0;
};

void NoteStructureWrite() { ++PerRun<StructureWriteCount>().value; }

// Enters the whole tree, objects and components alike, in context.copies before Clone copies a
// single field, so the map handed to Type().Copy is complete.
std::unique_ptr<SceneObject> CloneShape(const SceneObject& original, CopyContext& context, CopiedComponents& copied) {
  auto copy = World::NewObject(original.name());
  context.copies[original.handle().slot] = copy.get();
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  copy->SetActive(original.IsActiveSelf());
  copy->SetLocalPosition(original.LocalPosition());
  copy->SetLocalRotation(original.LocalRotation());
  copy->SetLocalScale(original.LocalScale());
  for (const auto& component : original.components()) {
    Component& twin = World::AddComponent(*copy, component->Type());
    context.copies[component->handle().slot] = &twin;
    copied.emplace_back(&twin, component.get());
  }
  for (int i = 0; i < original.ChildCount(); ++i) {
    World::AddChild(*copy, CloneShape(*original.Child(i), context, copied));
  }
  return copy;
}

}  // namespace

uint64_t StructureWrites() { return PerRun<StructureWriteCount>().value; }

World::World() : keptAlive_(new Scene("KeptAlive")) { activeScene = scenes_.emplace_back(new Scene("Empty")).get(); }

World::~World() {
  CloseAll();
  FreeMemory();
}

World& World::Get() { return PerRun<World>(); }

std::unique_ptr<SceneObject> World::NewObject(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

// Ownership passes to the parent's list of children, which holds raw pointers. The null scene does
// not matter, as Link takes the parent's.
SceneObject& World::AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
  Link(*child, &parent, nullptr);
  return *child.release();
}

// Runs no callback: OnCreate comes later, from Wake or RefreshActivity. The type test must precede
// the static_cast, which checks nothing itself.
Component& World::AddComponent(SceneObject& object, const TypeInfo& type) {
  if (!type.IsA(TypeOf<Component>())) throw std::runtime_error(type.name + " is no component");
  Component& component = *object.components_.emplace_back(static_cast<Component*>(type.Create().release()));
  component.object_ = &object;
  ++object.componentVersion_;
  NoteStructureWrite();
  return component;
}

// Keeps the order of the components. With [A, old, B] and a replacement N, the list grows to [A,
// old, B, N], the swap gives [A, N, B, old], and the last entry is erased. The old component is
// freed at once, with no callbacks and no stay in the graveyard.
Component* World::ReplaceComponent(Component& old, const TypeInfo* replacement) {
  SceneObject& object = *old.object_;
  auto& components = object.components_;
  Component* added = replacement ? &AddComponent(object, *replacement) : nullptr;
  // Searched for only after AddComponent, which may have moved the vector's memory.
  auto place = std::ranges::find(components, &old, &std::unique_ptr<Component>::get);
  if (added) {
    place->swap(components.back());
    place = components.end() - 1;
  }
  components.erase(place);
  ++object.componentVersion_;
  return added;
}

std::unique_ptr<SceneObject> World::Clone(const SceneObject& original, CopyContext& context) {
  CopiedComponents copied;
  auto clone = CloneShape(original, context, copied);
  // Every field is copied before the first AfterRead, so that no hook meets a half-copied clone.
  for (const auto& [twin, source] : copied) {
    const_cast<Component*>(source)->BeforeWrite();
    source->Type().Copy(static_cast<Object*>(twin), static_cast<const Object*>(source), context);
  }
  for (const auto& [twin, source] : copied) twin->AfterRead();
  return clone;
}

// Visits parents before their children. The visitor must not change the lists of children being
// walked; callers that run callbacks collect the objects first.
void World::ForTree(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
  visit(root);
  for (SceneObject* child : root.children_) ForTree(*child, visit);
}

// A parent's scene overrides the one passed in. The object joins the end of its new list but is
// not taken out of an old one, so the caller must have done that.
void World::Link(SceneObject& object, SceneObject* parent, Ref<Scene> scene) {
  if (parent) scene = parent->scene_;
  if (object.scene_ != scene) ForTree(object, [&](SceneObject& each) { each.scene_ = scene; });
  object.parent_ = parent;
  object.Siblings()->push_back(&object);
  NoteStructureWrite();
  object.PoseChanged();
}

// Leaves scene_ as it was, so that a following Link can tell whether the tree changes scenes.
void World::Unlink(SceneObject& object) {
  if (auto* siblings = object.Siblings()) std::erase(*siblings, &object);
  object.parent_ = nullptr;
}

// The placement is applied after linking, and before RefreshActivity, so that OnCreate already
// finds the object in its final place.
void World::Adopt(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent,
                  std::optional<detail::Placement> placement) {
  Link(*tree, parent.get(), activeScene);
  SceneObject& object = *tree.release();
  if (placement) object.SetPose(placement->position, placement->rotation);
  RefreshActivity(object);
  NotifyChildrenChanged(parent.get());
}

void World::Move(SceneObject& object, SceneObject* parent, Ref<Scene> scene, Keep keep) {
  // Under an unchanged parent the scene argument is ignored; it decides only for an object that is
  // and stays a root.
  if (object.dying_ || (parent == object.parent_ && (parent || scene == object.scene_))) return;
  if (!object.scene_ || (parent && !parent->scene_)) {
    return LogError("'{}' cannot move into or out of a template", object.Path());
  }
  // A cycle would send ForTree round without end.
  if (parent && parent->IsUnder(&object)) return LogError("'{}' cannot become its own descendant", object.Path());

  // Read before Unlink, while the old parents still count.
  const SceneObject::WorldPose pose = object.Resolved();
  const Ref<SceneObject> oldParent = object.parent_;
  Unlink(object);
  Link(object, parent, scene);
  if (keep == Keep::WorldPose) {
    object.SetPose(pose.position, pose.rotation);
    const Vec3 above = parent ? parent->WorldScale() : kOne;
    Vec3 scale = object.localScale_;
    for (int i = 0; i < 3; ++i) {
      // A world scale of 6 under a parent scaled by 2 becomes a local 3. An axis the parent scales
      // by 0 keeps its local value, as no division could restore it.
      if (above[i] != 0.f) scale[i] = pose.scale[i] / above[i];
    }
    object.SetLocalScale(scale);
  }

  std::vector<Ref<SceneObject>> moved;
  ForTree(object, [&](SceneObject& each) { moved.push_back(&each); });
  // Comes before the notices, as Notify reaches only created components: those that this move
  // creates hear OnParentChanged too.
  RefreshActivity(object);
  for (const Ref<SceneObject>& each : moved) {
    if (each) Notify(*each, "OnParentChanged", &Component::OnParentChanged);
  }
  NotifyChildrenChanged(oldParent.get());
  NotifyChildrenChanged(parent);
}

void World::NotifyChildrenChanged(SceneObject* parent) {
  if (parent && !parent->dying_) Notify(*parent, "OnChildrenChanged", &Component::OnChildrenChanged);
}

Ref<Scene> World::OpenScene(const std::string& name, std::unique_ptr<SceneObject> holder, SceneMode mode) {
  std::vector<Ref<Scene>> leaving;
  if (mode == SceneMode::Single) {
    for (const auto& scene : scenes_) leaving.push_back(scene.get());
  }
  // Emptied first, so that whatever their last callbacks create does not land in the new scene.
  for (const Ref<Scene>& scene : leaving) DestroyRoots(*scene);
  // Added before the old scenes close, so that CloseScene still finds a scene in scenes_ to make
  // active.
  const Ref<Scene> opened = scenes_.emplace_back(new Scene(name)).get();
  for (const Ref<Scene>& scene : leaving) CloseScene(scene);

  // Taken out of the holder, so that no root stands in two lists. All are linked before
  // RefreshActivity, and the first callback finds the whole scene.
  const std::vector<SceneObject*> roots = std::exchange(holder->children_, {});
  for (SceneObject* root : roots) Link(*root, nullptr, opened);
  RefreshActivity(roots);
  Guard([&] { onSceneLoaded.Raise(opened); });
  return opened;
}

void World::CloseScene(Ref<Scene> scene) {
  DestroyRoots(*scene);
  // Copied, because the scene is destroyed before the listeners are told.
  const std::string name = scene->name();
  std::erase_if(scenes_, [&](const auto& each) { return each->handle() == scene.handle(); });
  if (!activeScene) activeScene = scenes_.back().get();
  Guard([&] { onSceneUnloaded.Raise(name); });
}

void World::DestroyRoots(Scene& scene) {
  // A last callback may create objects, which have last callbacks of their own.
  constexpr int kMaxRounds = 16;
  // The limit ends the loop even if callbacks create a new root each time.
  for (int round = 0; round < kMaxRounds && !scene.roots_.empty(); ++round) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
      // Callbacks of an earlier root may have destroyed this one, moved it to another scene or
      // given it a parent.
      if (root && root->scene_ == &scene && !root->parent_) DestroyNow(*root);
    }
  }
}

// The kept-alive scene goes last and is made active first, so objects that its last callbacks
// adopt without a parent land in it and fall to a later round.
void World::CloseAll() {
  for (const auto& scene : scenes_) DestroyRoots(*scene);
  activeScene = keptAlive();
  DestroyRoots(*keptAlive_);
}

}  // namespace engine
