#include "engine/physics/binding/scene_link.h"

#include <algorithm>
#include <bit>

#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/physics/binding/meeting_callbacks.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/physics/simulation/solid.h"
#include "engine/scene/pose_writes.h"

namespace engine::physics {
namespace {

Pose LocalPoseOf(const SceneObject& object) { return {object.LocalPosition(), object.LocalRotation()}; }
Pose WorldPoseOf(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

/// `pose` on `object`, as a pose on its ancestor `base` in world units. Going by local values keeps the answer the
/// same to the bit wherever the ancestor is.
Pose PoseOn(const SceneObject& base, const SceneObject& object, Pose pose) {
  for (const SceneObject* at = &object; at != &base; at = at->Parent().get()) {
    pose.position *= at->LocalScale();
    pose = LocalPoseOf(*at).ToWorld(pose);
  }
  pose.position *= base.WorldScale();
  return pose;
}

void Mark(std::vector<uint64_t>& marks, size_t index) { marks[index / 64] |= uint64_t{1} << (index % 64); }

/// Hands `visit` each marked index, lowest first, and clears the marks. An index that `visit` marks at or below the
/// one it is given stays marked for the next pass.
template <class Visit>
void TakeMarked(std::vector<uint64_t>& marks, const Visit& visit) {
  for (size_t word = 0; word < marks.size(); ++word) {
    for (uint64_t bits = std::exchange(marks[word], 0); bits; bits &= bits - 1) {
      visit(word * 64 + std::countr_zero(bits));
    }
  }
}

void BeginPhysicsFrame() {
  if (SceneLink* link = PerRunIfMade<SceneLink>()) link->BeginFrame();
}

void StepPhysics() {
  if (SceneLink* link = PerRunIfMade<SceneLink>()) link->Step();
}

}  // namespace

ENGINE_PHASE_HOOK(Phase::Input, 0, BeginPhysicsFrame);
ENGINE_PHASE_HOOK(Phase::Simulate, 0, StepPhysics);

SceneLink& SceneLink::Get() { return PerRun<SceneLink>(); }
SceneLink::SceneLink() : simulation_(std::make_unique<Simulation>()) {
  simulation_->hears = [](const Solid& solid) { return !solid.owner->Listeners(Callback::Trigger).empty(); };
  // Room for a battle's joints from the start: how many take part changes from step to step, and a list that grows
  // takes memory in the middle of one.
  constexpr size_t kLinksAtFirst = 256;
  links_.reserve(kLinksAtFirst);
  constexpr size_t kLinedAtFirst = 64;
  linedEntries_.reserve(kLinedAtFirst);
}
SceneLink::~SceneLink() = default;

void SceneLink::Add(RigidBody& body) {
  BodyEntry& entry = bodies_.emplace_back(BodyEntry{&body, body.object().get(), body.body_.get()});
  entry.beforeStep = WorldPoseOf(*entry.object);
  HierarchyChanged();
}

void SceneLink::Add(Collider& collider) {
  colliders_.push_back({&collider, collider.object().get()});
  solids_.push_back(collider.solid_.get());
  collider.needsPlacing_ = true;
  HierarchyChanged();
}

void SceneLink::Add(Joint& joint) { joints_.push_back(&joint); }

void SceneLink::Remove(RigidBody& body) {
  std::erase_if(bodies_, [&](const BodyEntry& entry) { return entry.component == &body; });
  for (Solid* solid : solids_) {
    if (solid->body != body.body_.get()) continue;
    solid->body = nullptr;
    solid->owner->needsPlacing_ = true;
  }
  HierarchyChanged();
}

void SceneLink::Remove(Collider& collider) {
  followersStale_ = true;  // The entries after it move up.
  Solid& solid = *collider.solid_;
  // Until the hierarchy regroups, which lists them again, each body's solids are as the entries say.
  const auto entry = std::ranges::find(colliders_, &collider, &ColliderEntry::component);
  if (!hierarchyChanged_ && entry != colliders_.end() && entry->body >= 0) {
    std::erase(bodies_[entry->body].solids, &solid);
  }
  std::erase_if(colliders_, [&](const ColliderEntry& entry) { return entry.component == &collider; });
  std::erase(solids_, &solid);
  simulation_->Remove(solid);
  if (solid.body) solid.body->massIsStale = changed_ = true;
  solid.body = nullptr;
}

void SceneLink::Remove(Joint& joint) { std::erase(joints_, &joint); }

void SceneLink::Reseat(RigidBody& body) {
  const auto entry = std::ranges::find(bodies_, &body, &BodyEntry::component);
  if (entry != bodies_.end()) entry->reseat = changed_ = true;
}

void SceneLink::Regroup() {
  // Only a move of what carries a collider or body can leave the simulation behind the scene.
  ForgetWatchedPoses();
  for (BodyEntry& entry : bodies_) entry.object->WatchPoses();
  for (ColliderEntry& entry : colliders_) entry.object->WatchPoses();
  for (BodyEntry& entry : bodies_) {
    entry.line.clear();
    entry.solids.clear();
    for (const SceneObject* at = entry.object; at; at = at->Parent().get()) entry.line.push_back(at);
    entry.depth = static_cast<int>(entry.line.size()) - 1;
  }
  std::ranges::sort(bodies_, {}, [](const BodyEntry& e) { return std::pair(e.depth, e.component->InstanceId()); });

  // Each object's body entry, by object; what is above an object lies shallower, so all may be listed first.
  entryOf_.clear();
  for (int i = 0; i < std::ssize(bodies_); ++i) entryOf_.emplace_back(bodies_[i].object, i);
  std::ranges::sort(entryOf_);  // By object, then by entry: the first entry of an object is the one found.
  // The same by watch number, for the climbs below: every object on a body's or collider's line is watched.
  entryOfWatched_.assign(WatchedCount(), {});
  objectsShared_ = false;
  for (int i = 0; i < std::ssize(bodies_); ++i) {
    Watched& watched = entryOfWatched_[bodies_[i].object->WatchNumber()];
    objectsShared_ |= watched.entry >= 0;
    if (watched.entry < 0) watched = {bodies_[i].object->handle(), i};
  }
  const auto nearestBody = [&](const SceneObject* at) {
    for (; at; at = at->Parent().get()) {
      if (const int entry = entryOfWatched_[at->WatchNumber()].entry; entry >= 0) return entry;
    }
    return -1;
  };
  simulatedBodies_.clear();
  for (BodyEntry& entry : bodies_) {
    entry.above = nearestBody(entry.object->Parent().get());
    simulatedBodies_.push_back(entry.body);
  }
  between_.clear();
  for (ColliderEntry& entry : colliders_) {
    entry.body = nearestBody(entry.object);
    entry.firstBetween = between_.size();
    if (entry.body >= 0) {
      for (const SceneObject* at = entry.object; at != bodies_[entry.body].object; at = at->Parent().get()) {
        between_.push_back(at);
      }
    }
    entry.betweenCount = between_.size() - entry.firstBetween;
    Body* body = entry.body < 0 ? nullptr : bodies_[entry.body].body;
    Solid& solid = *entry.component->solid_;
    if (body) bodies_[entry.body].solids.push_back(&solid);
    if (solid.body == body) continue;
    if (solid.body) solid.body->massIsStale = true;
    solid.body = body;
    entry.component->needsPlacing_ = true;
  }
  hierarchyChanged_ = false;
  ListFollowers();
}

template <class Each>
void SceneLink::EntriesByKey::Make(size_t keys, const Each& each) {
  starts.assign(keys + 1, 0);
  each([&](uint32_t key, uint32_t) { ++starts[key + 1]; });
  for (size_t key = 0; key < keys; ++key) starts[key + 1] += starts[key];
  entries.resize(starts[keys]);
  // Filled from each key's start, which moves along to the next key's; then set back.
  each([&](uint32_t key, uint32_t entry) { entries[starts[key]++] = entry; });
  for (size_t key = keys; key > 0; --key) starts[key] = starts[key - 1];
  starts[0] = 0;
}

void SceneLink::ListFollowers() {
  // Every object on an entry's line is watched, and has been since the lines were made.
  bodiesBelow_.Make(WatchedCount(), [&](const auto& add) {
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
      for (const SceneObject* at : bodies_[i].line) add(at->WatchNumber(), i);
    }
  });
  collidersBelow_.Make(WatchedCount(), [&](const auto& add) {
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
      const ColliderEntry& entry = colliders_[i];
      if (entry.body >= 0) {
        for (const SceneObject* at : std::span(between_).subspan(entry.firstBetween, entry.betweenCount)) {
          add(at->WatchNumber(), i);
        }
      } else {
        for (const SceneObject* at = entry.object; at; at = at->Parent().get()) add(at->WatchNumber(), i);
      }
    }
  });
  collidersOn_.Make(bodies_.size(), [&](const auto& add) {
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
      if (colliders_[i].body >= 0) add(colliders_[i].body, i);
    }
  });
  bodyMarks_.assign((bodies_.size() + 63) / 64, 0);
  colliderMarks_.assign((colliders_.size() + 63) / 64, 0);
  followersStale_ = false;
}

void SceneLink::Remember(BodyEntry& entry) {
  entry.local = LocalPoseOf(*entry.object);
  entry.world = WorldPoseOf(*entry.object);
  entry.scale = entry.object->WorldScale();
  entry.parent = entry.object->Parent();
  entry.worldVersion = entry.object->WorldVersion();
}

void SceneLink::SyncBody(BodyEntry& entry) {
  entry.placed = false;
  if (!entry.reseat && entry.object->WorldVersion() == entry.worldVersion) return;
  const Pose world = WorldPoseOf(*entry.object);
  Body& body = *entry.body;
  const bool rescaled = entry.scale != entry.object->WorldScale();
  if (entry.reseat || rescaled || !AlmostEqual(world, entry.world)) {
    const bool written = entry.parent != entry.object->Parent() || entry.local != LocalPoseOf(*entry.object);
    const bool parentPlaced = entry.above >= 0 && bodies_[entry.above].placed;
    entry.placed = entry.reseat || body.kinematic || written || rescaled || parentPlaced || IsJump(body.pose, world);
    if (entry.placed) {
      body.pose = world;
      body.carriedTo.reset();
    } else {
      body.carriedTo = world;
    }
    entry.reseat = false;
    Remember(entry);
  }
}

void SceneLink::SyncCollider(ColliderEntry& entry, bool anyChanged) {
  const BodyEntry* on = entry.body < 0 ? nullptr : &bodies_[entry.body];
  const bool bodyPlaced = on && on->placed;
  // A collider is carried by its body, so only what lies between them tells; a moved or scaled body is placed.
  // The sum rises whenever the collider's pose on its body may have changed, as versions never fall.
  uint64_t version = 0;
  if (on) {
    for (const SceneObject* at : std::span(between_).subspan(entry.firstBetween, entry.betweenCount)) {
      version += at->LocalVersion();
    }
  } else {
    version = entry.object->WorldVersion();
  }
  // Only this link, and a new shape (which tells it), flag a collider; a new scale shows in the version.
  Collider& collider = *entry.component;
  if (version == entry.version && !bodyPlaced && !(anyChanged && (collider.needsPlacing_ || collider.shapeIsStale_))) {
    return;
  }
  entry.version = version;

  collider.CurrentShape();
  Solid& solid = *collider.solid_;
  const Pose local =
      on ? PoseOn(*on->object, *entry.object, {collider.center_, collider.ShapeRotation()}) : collider.WorldPose();
  const bool changed = collider.needsPlacing_ || local != solid.local;
  collider.needsPlacing_ = false;
  solid.local = local;
  if (changed && on) on->body->massIsStale = true;
  if (changed || bodyPlaced) simulation_->Place(solid);
}

void SceneLink::Sync() {
  if (smoothingDepth_ > 0) return;
  if (!changed_ && seenPoseWrites_ == PoseWrites()) return;
  if (hierarchyChanged_) {
    Regroup();
  } else if (followersStale_) {
    ListFollowers();
  }
  const WatchedWrites written = WatchedWritesSince();
  const bool listed = !written.overflowed && std::ranges::all_of(written.numbers, [&](uint32_t number) {
    return number + 1 < bodiesBelow_.starts.size();
  });
  if (changed_ || !listed) {
    SyncAll(changed_);
  } else {
    SyncWritten(written.numbers);
  }
  ForgetWatchedWrites();
  changed_ = false;
  seenPoseWrites_ = PoseWrites();
}

void SceneLink::SyncAll(bool anyChanged) {
  for (BodyEntry& entry : bodies_) SyncBody(entry);
  for (ColliderEntry& entry : colliders_) SyncCollider(entry, anyChanged);
  // A body weighs only the solids it carries: they are those of the whole list that it would take, in its order.
  for (BodyEntry& entry : bodies_) {
    if (entry.body->massIsStale) entry.body->FitMassTo(entry.solids);
    entry.placed = false;
  }
}

void SceneLink::SyncWritten(std::span<const uint32_t> written) {
  // The same as `SyncAll` for the entries marked, in the same order; every other entry has been looked at since
  // anything it reads was last written, and would be left as it is.
  for (const uint32_t number : written) {
    for (const uint32_t body : bodiesBelow_[number]) Mark(bodyMarks_, body);
    for (const uint32_t collider : collidersBelow_[number]) Mark(colliderMarks_, collider);
  }
  TakeMarked(bodyMarks_, [&](size_t i) {
    SyncBody(bodies_[i]);
    if (!bodies_[i].placed) return;
    Mark(bodyMarks_, i);  // To be unmarked as placed at the end.
    for (const uint32_t collider : collidersOn_[i]) Mark(colliderMarks_, collider);
  });
  TakeMarked(colliderMarks_, [&](size_t i) {
    SyncCollider(colliders_[i], false);
    if (colliders_[i].body >= 0) Mark(bodyMarks_, colliders_[i].body);
  });
  // Only a collider just looked at can have made its body's mass stale.
  TakeMarked(bodyMarks_, [&](size_t i) {
    BodyEntry& entry = bodies_[i];
    if (entry.body->massIsStale) entry.body->FitMassTo(entry.solids);
    entry.placed = false;
  });
}

void SceneLink::BeginFrame() {
  for (BodyEntry& entry : bodies_) entry.beforeStep = WorldPoseOf(*entry.object);
}

void SceneLink::Step() {
  Sync();
  links_.clear();
  for (Joint* joint : joints_) {
    if (Link* link = joint->PrepareLink()) links_.push_back(link);
  }
  simulation_->Step(simulatedBodies_, solids_, links_);
  for (BodyEntry& entry : bodies_) WriteBack(entry);
  RunMeetingCallbacks(simulation_->pairs());
}

void SceneLink::WriteBack(BodyEntry& entry) {
  Body& body = *entry.body;
  const bool moved = !body.kinematic || body.HasMove();
  body.ForgetRequests();
  if (moved) {
    // A kinematic parent that has just made a move carries this body in the next step.
    const Body* carrier = entry.above < 0 ? nullptr : bodies_[entry.above].body;
    if (carrier && carrier->kinematic && carrier->start != carrier->pose && !body.kinematic && !body.mount) {
      body.carriedTo = carrier->pose.ToWorld(carrier->start.ToLocal(body.pose));
    }
    // A body at rest leaves its object, and all below it, alone.
    const Pose pose = body.carriedTo.value_or(body.pose);
    if (pose != WorldPoseOf(*entry.object)) entry.object->SetPose(pose.position, pose.rotation);
    Remember(entry);
  }

  const Pose now = WorldPoseOf(*entry.object);
  const bool flew = !body.kinematic && !IsJump(entry.beforeStep, body.start);
  entry.stepBack = flew || !IsJump(entry.beforeStep, now) ? Pose{entry.beforeStep.position - now.position,
                                                                 entry.beforeStep.rotation * Inverse(now.rotation)}
                                                          : Pose{};
  entry.beforeStep = now;
}

void SceneLink::BeginSmoothing(const SceneObject* subject) {
  if (subject) return Smooth(std::span(&subject, 1), false, BodiesBelow::Smoothed);
  Smooth({}, true, BodiesBelow::Smoothed);
}

void SceneLink::BeginSmoothing(std::span<const SceneObject* const> subjects, BodiesBelow below) {
  Smooth(subjects, false, below);
}

void SceneLink::Smooth(std::span<const SceneObject* const> subjects, bool all, BodiesBelow below) {
  const bool first = smoothingDepth_++ == 0;
  if (!first && !partlySmoothed_) return;  // Every body stands smoothed already.
  const float back = 1.f - Time::StepFraction();
  const size_t before = displaced_.size();
  // Each subject's line, from it up to the top, one after another. A body on a subject's line stands at the body's
  // depth on it, or has the subject at the subject's depth on its own. The lines are those made when the hierarchy
  // regrouped; while it has changed since, the tree is walked instead.
  subjectLine_.clear();
  subjectLineEnds_.clear();
  for (const SceneObject* subject : subjects) {
    if (!subject || hierarchyChanged_) continue;
    for (const SceneObject* at = subject; at; at = at->Parent().get()) subjectLine_.push_back(at);
    subjectLineEnds_.push_back(subjectLine_.size());
  }
  const auto onLine = [&](const BodyEntry& entry) {
    if (hierarchyChanged_) {
      return std::ranges::any_of(subjects, [&](const SceneObject* subject) {
        return subject &&
               (subject->IsUnder(entry.object) ||
                (below == BodiesBelow::Smoothed && entry.object->IsUnder(const_cast<SceneObject*>(subject))));
      });
    }
    const size_t depth = entry.line.size();
    size_t begin = 0;
    for (const size_t end : subjectLineEnds_) {
      const size_t length = end - begin;
      if (depth <= length && subjectLine_[end - depth] == entry.object) return true;
      if (below == BodiesBelow::Smoothed && depth > length && entry.line[depth - length] == subjectLine_[begin]) {
        return true;
      }
      begin = end;
    }
    return false;
  };
  // Every pose is read before any is written, so that a body below another is shown where it stands itself.
  const auto displace = [&](const BodyEntry& entry) {
    if (entry.stepBack == Pose{}) return;
    if (!first &&
        std::ranges::any_of(displaced_, [&](const Displaced& each) { return each.object.get() == entry.object; })) {
      return;
    }
    const Pose now = WorldPoseOf(*entry.object);
    const Pose offset = Blend({}, entry.stepBack, back);
    displaced_.push_back(
        {entry.object, LocalPoseOf(*entry.object), {now.position + offset.position, offset.rotation * now.rotation}});
  };
  if (!all && !hierarchyChanged_ && below == BodiesBelow::Left) {
    // Then the bodies on a line are those of the objects on it: looked up by object, a few for each subject, instead
    // of asking every body of the world. Taken in the order of the bodies, as the whole walk would.
    linedEntries_.clear();
    for (const SceneObject* at : subjectLine_) {
      // A body's object is watched, and its number names it; an object that is not watched may keep an old number.
      if (!objectsShared_) {
        const uint32_t number = at->WatchNumber();
        if (number < entryOfWatched_.size() && entryOfWatched_[number].object == at->handle()) {
          linedEntries_.push_back(entryOfWatched_[number].entry);
        }
        continue;
      }
      auto found = std::ranges::lower_bound(entryOf_, at, {}, &std::pair<const SceneObject*, int>::first);
      for (; found != entryOf_.end() && found->first == at; ++found) linedEntries_.push_back(found->second);
    }
    std::ranges::sort(linedEntries_);
    const auto repeats = std::ranges::unique(linedEntries_);
    linedEntries_.erase(repeats.begin(), repeats.end());
    for (const int entry : linedEntries_) displace(bodies_[entry]);
  } else {
    for (const BodyEntry& entry : bodies_) {
      if (all || onLine(entry)) displace(entry);
    }
  }
  for (size_t i = before; i < displaced_.size(); ++i) {
    displaced_[i].object->SetPose(displaced_[i].shown.position, displaced_[i].shown.rotation);
  }
  if (first || all) partlySmoothed_ = !all;
}

void SceneLink::EndSmoothing() {
  if (--smoothingDepth_ > 0) return;
  for (const Displaced& each : displaced_) {
    if (!each.object) continue;
    each.object->SetLocalPosition(each.local.position);
    each.object->SetLocalRotation(each.local.rotation);
  }
  displaced_.clear();
  partlySmoothed_ = false;
}

Vec3 SceneLink::NearestPointOn(RigidBody& body, Vec3 point) {
  Sync();
  std::optional<Vec3> nearest;
  for (const Solid* solid : solids_) {
    if (solid->body != body.body_.get() || solid->trigger) continue;
    const Vec3 candidate = solid->owner->ClosestPoint(point);
    if (!nearest || Distance(candidate, point) < Distance(*nearest, point)) nearest = candidate;
  }
  return nearest.value_or(body.CenterOfMass());
}

}  // namespace engine::physics
