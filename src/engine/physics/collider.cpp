/*
 * Ties a scene object's collider to the solid that the simulation works with, and answers
 * geometric queries about it. Settings are copied to the solid at once, while the shape is built
 * late: setters mark it stale, and `CurrentShape` rebuilds it when next asked. Enabling applies
 * the settings before the solid is listed anywhere, and disabling takes it off both lists. The
 * body above and the callback listeners are kept between calls and checked against the structure
 * write count and component versions.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/reflection/describe.h"
#include "engine/physics/binding/checks.h"
#include "engine/physics/binding/scene_link.h"
#include "engine/physics/binding/solids_by_layer.h"
#include "engine/physics/collision/separation.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/physics/simulation/solid.h"
#include "engine/scene/pose_writes.h"

namespace engine {

using physics::SceneLink;

namespace {

// Keeps the ids sorted and free of duplicates: listing 5 in {3, 7} gives {3, 5, 7}, and listing it
// again changes nothing.
void SetListed(std::vector<int>& sortedIds, int id, bool listed) {
  const auto place = std::ranges::lower_bound(sortedIds, id);
  const bool found = place != sortedIds.end() && *place == id;
  if (listed && !found) sortedIds.insert(place, id);
  if (!listed && found) sortedIds.erase(place);
}

}  // namespace

ENGINE_DESCRIBE(Collider) {
  FIELD_AS(trigger_, "trigger");
  FIELD_AS(excludeLayers_, "excludeLayers");
  FIELD_AS(friction_, "friction");
  FIELD_AS(center_, "center");
  ORDER(SceneLink::kOrder);
}

// The solid exists from construction on, so setters can write to it while the collider is
// disabled.
Collider::Collider() : solid_(std::make_unique<physics::Solid>()) {
  solid_->owner = this;
  solid_->id = InstanceId();
}

Collider::~Collider() = default;

void Collider::OnEnable() {
  // Room for the usual listeners now, so that finding them in a step takes no memory.
  constexpr size_t kUsualListeners = 4;
  contactListeners_.reserve(kUsualListeners);
  triggerListeners_.reserve(kUsualListeners);
  // This has to come before the solid is listed, since `SolidsByLayer` files it under the layer
  // written here.
  ApplySettings();
  SceneLink::Get().Add(*this);
  physics::SolidsByLayer::Get().Add(*solid_);
}

void Collider::OnDisable() {
  SceneLink::Get().Remove(*this);
  physics::SolidsByLayer::Get().Remove(*solid_);
}

void Collider::OnParentChanged() { SceneLink::Get().HierarchyChanged(); }
void Collider::OnLayerChanged() { ApplySettings(); }

void Collider::ApplySettings() {
  // The new layer is written first because `Moved` reads it from the solid and needs the old one
  // passed in. When called from `OnEnable` the solid is not listed yet, and `Moved` leaves it so.
  const int before = std::exchange(solid_->layer, object()->layer());
  physics::SolidsByLayer::Get().Moved(*solid_, before);
  SceneLink::Get().simulation().Relayer(*solid_);
  solid_->excludedLayers = excludeLayers_;
  solid_->trigger = trigger_;
  solid_->friction = std::max(friction_, 0.f);
}

// Tries the cheapest answer first: an unchanged write count, then the recorded line of objects,
// then a full search through the parents. `hasBody_` tells a body that has gone from one that was
// never found, as `body_` is empty in both cases.
Ref<RigidBody> Collider::Body() const {
  // A body that was found and has since been destroyed may have left another one above.
  const uint64_t now = StructureWrites();
  if (bodyFoundAt_ == now && !(hasBody_ && !body_)) return body_;
  // Most writes to the tree are elsewhere: the line up to the body tells at a glance whether this one's is the same.
  if (bodyFoundAt_ == UINT64_MAX || !BodyLineStands()) {
    body_ = GetInParents<RigidBody>();
    hasBody_ = !!body_;
    bodyLineLength_ = 0;
    const Ref<SceneObject> top = hasBody_ ? body_->object() : nullptr;
    for (Ref<SceneObject> each = object(); each && !(each == top); each = each->Parent()) {
      // Steps beyond `kLineSteps` are counted but not stored, so `BodyLineStands` sees that the
      // record is incomplete and refuses it. The body's own object is left out, which makes the
      // line empty when both share an object.
      if (bodyLineLength_ < kLineSteps) bodyLine_[bodyLineLength_] = {each, each->ComponentVersion()};
      ++bodyLineLength_;
    }
  }
  bodyFoundAt_ = now;
  return body_;
}

// Walks up from the collider, matching each object and its component version, since a changed
// version could mean a nearer body. The walk must then end at the body's object, or past the root
// if there was no body.
bool Collider::BodyLineStands() const {
  if ((hasBody_ && !body_) || bodyLineLength_ > kLineSteps) return false;
  Ref<SceneObject> each = object();
  for (const LineStep& step : std::span(bodyLine_).first(bodyLineLength_)) {
    if (!each || !(each == step.object) || each->ComponentVersion() != step.components) return false;
    each = each->Parent();
  }
  return hasBody_ ? each == body_->object() : !each;
}

// The span points into the kept lists, so it is good only until a later call gathers them again.
std::span<const Ref<Component>> Collider::Listeners(Callback callback) const {
  // The answer changes only with the body or with the components of the two objects. Until the tree changes, the two
  // objects stay where they were found, and their versions alone tell.
  const auto answer = [&]() -> std::span<const Ref<Component>> {
    return callback == Callback::Trigger ? triggerListeners_ : contactListeners_;
  };
  const uint64_t now = StructureWrites();
  const auto sameComponents = [&] {
    return listenersOwn_->ComponentVersion() == listenersOwnVersion_ &&
           (!listenersBodyObject_ || listenersBodyObject_->ComponentVersion() == listenersBodyVersion_);
  };
  if (listenersOwn_ && listenersFoundAt_ == now && sameComponents()) return answer();

  const Ref<RigidBody> body = Body();
  const SceneObject* own = object().get();
  // Null when the body sits on the collider's own object, which keeps that object's components
  // from being gathered twice.
  const SceneObject* bodyObject = body && body->object() != own ? body->object().get() : nullptr;
  // `sameComponents` follows the kept object pointers, so it comes last, once the first is known
  // to be set and the second equals the body object just found.
  if (!listenersOwn_ || listenersBody_ != body || listenersBodyObject_ != bodyObject || !sameComponents()) {
    contactListeners_.clear();
    triggerListeners_.clear();
    const auto gather = [&](const SceneObject& each) {
      for (const auto& component : each.components()) {
        if (component->Overrides(Callback::Contact)) contactListeners_.push_back(component.get());
        if (component->Overrides(Callback::Trigger)) triggerListeners_.push_back(component.get());
      }
    };
    gather(*own);
    if (bodyObject) gather(*bodyObject);
    listenersOwn_ = own;
    listenersBody_ = body;
    listenersBodyObject_ = bodyObject;
    listenersOwnVersion_ = own->ComponentVersion();
    listenersBodyVersion_ = bodyObject ? bodyObject->ComponentVersion() : 0;
  }
  listenersFoundAt_ = now;
  return answer();
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == trigger_) return;
  // Going through `ShapeChanged` also gets `needsPlacing_` set at the next `CurrentShape`.
  solid_->trigger = trigger_ = trigger;
  ShapeChanged();
}

void Collider::SetExcludeLayers(LayerMask layers) { solid_->excludedLayers = excludeLayers_ = layers; }

void Collider::SetFriction(float friction) {
  // A refused value leaves both the field and the solid as they were.
  if (physics::Accept(physics::IsUsableSize(friction), *this, "friction")) solid_->friction = friction_ = friction;
}

void Collider::SetCenter(Vec3 center) {
  if (!physics::Accept(physics::IsUsable(center), *this, "center")) return;
  center_ = center;
  ShapeChanged();
}

void Collider::IgnoreCollision(Ref<Collider> other, bool ignore) {
  // Each solid lists the other's id, so the pair can be looked up from either side.
  SetListed(solid_->ignored, other->solid_->id, ignore);
  SetListed(other->solid_->ignored, solid_->id, ignore);
}

void Collider::ShapeChanged() {
  shapeIsStale_ = true;
  // A collider that is not running just keeps the stale mark until its shape is next asked for.
  if (IsRunning()) SceneLink::Get().ColliderChanged();
}

// Scale is built into the shape, so a new world scale forces a rebuild even when no setter ran.
// The result is null when `BuildShape` gives none, which callers have to check.
const physics::Shape* Collider::CurrentShape() const {
  const Vec3 scale = object()->WorldScale();
  if (shapeIsStale_ || scale != builtScale_) {
    solid_->shape = BuildShape(scale);
    builtScale_ = scale;
    shapeIsStale_ = false;
    needsPlacing_ = true;
  }
  return solid_->shape.get();
}

physics::Pose Collider::WorldPose() const {
  return {object()->PointToWorld(center_), object()->Rotation() * ShapeRotation()};
}

Bounds Collider::WorldBounds() const {
  const physics::Shape* shape = CurrentShape();
  // Without a shape the bounds shrink to a point at the collider's center.
  if (!shape) return {WorldPose().position, kZero};
  const physics::Aabb box = shape->bounds().At(WorldPose());
  return Bounds::FromMinMax(box.min, box.max);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const physics::Shape* shape = CurrentShape();
  return shape ? physics::NearestPoint(*shape, WorldPose(), point) : WorldPose().position;
}

bool Collider::IsConvex() const {
  const physics::Shape* shape = CurrentShape();
  return shape && shape->AsConvex();
}

void Collider::AppendWorldTriangles(std::vector<Vec3>& corners) const {
  const physics::Shape* shape = CurrentShape();
  if (!shape) return;
  const size_t first = corners.size();
  shape->AppendTriangles(corners);
  const physics::Pose pose = WorldPose();
  // Only the corners appended here are moved: if the list came in with 6, the work starts at index
  // 6 and the earlier ones stay put.
  for (Vec3& corner : std::span(corners).subspan(first)) corner = pose.ToWorld(corner);
}

}  // namespace engine
