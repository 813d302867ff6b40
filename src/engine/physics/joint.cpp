/*
 * Holds a joint's settings and turns them into the `physics::Link` that stands for it in a step.
 * Setters refuse unusable values, and enabling or disabling adds the joint to `SceneLink` or takes
 * it away. `PrepareLink` does the work of a step: it finds the bodies, takes the rest pose if
 * there is none, then refreshes the axes, anchors and scales. `hasRestPose_` ties these together:
 * connecting another body clears it, so the next prepared step measures anew.
 */
#include "engine/physics/joint.h"

#include <algorithm>

#include "engine/core/reflection/describe.h"
#include "engine/physics/binding/checks.h"
#include "engine/physics/binding/scene_link.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/link.h"

namespace engine {

using physics::Accept;
using physics::IsUsable;
using physics::IsUsableSize;

namespace {

/// Also caps springs and dampers, whose largest values mean "rigid".
bool MakeUsable(physics::JointAxis& axis) {
  JointDrive& drive = axis.drive;
  drive.spring = std::min(drive.spring, physics::kLargestValue);
  drive.damper = std::min(drive.damper, physics::kLargestValue);
  // Limits may be infinite, which is how a free axis comes, but not NaN. A NaN spring passes
  // through `std::min` unchanged and then fails `>= 0`.
  return !std::isnan(axis.lower) && !std::isnan(axis.upper) && IsUsable(axis.target) && IsUsable(axis.targetVelocity) &&
         drive.spring >= 0.f && drive.damper >= 0.f && drive.maxForce >= 0.f;
}

// Builds the joint's rotation with X exactly along `axis` and Y as near `secondaryAxis` as a right
// angle allows: (1, 0, 0) and (0, 1, 0) give z = (0, 0, 1) and no turn. Parallel axes have no
// cross product, so then any turn that brings X onto `axis` will do.
Quat FrameOf(Vec3 axis, Vec3 secondaryAxis) {
  const Vec3 z = Normalized(Cross(axis, secondaryAxis));
  return z == kZero ? FromToRotation(kRight, axis) : LookRotation(z, Cross(z, axis));
}

}  // namespace

ENGINE_DESCRIBE(JointDrive) {
  FIELD(spring);
  FIELD(damper);
  FIELD(maxForce);
}

ENGINE_DESCRIBE(Joint) {
  FIELD_AS(connectedBody_, "connectedBody");
  FIELD_AS(anchor_, "anchor");
  FIELD_AS(connectedAnchor_, "connectedAnchor");
  FIELD_AS(axis_, "axis");
  FIELD_AS(secondaryAxis_, "secondaryAxis");
  FIELD_AS(massScale_, "massScale");
  FIELD_AS(connectedMassScale_, "connectedMassScale");
  FIELD(enableCollision);
  FIELD(connectToBodyAbove);
}

Joint::Joint() : link_(std::make_unique<physics::Link>()) {}
Joint::~Joint() = default;

// Values read through the description bypass the setters, so they are checked here. The secondary
// axis needs no such check, since `FrameOf` copes with a zero or parallel one.
void Joint::AfterRead() {
  physics::Require(IsUsableSize(massScale_) && IsUsableSize(connectedMassScale_), "a mass scale must not be negative");
  physics::Require(axis_ != kZero, "a joint's axis must not be zero");
}

void Joint::OnEnable() {
  if (connectToBodyAbove && !connectedBody_ && object()->Parent()) {
    // The search starts at the parent, so the joint's own body is not found.
    SetConnectedBody(object()->Parent()->GetInParents<RigidBody>());
  }
  physics::SceneLink::Get().Add(*this);
}

// The rest pose is kept: an arm switched off in mid-swing must not come back with its limits turned.
void Joint::OnDisable() {
  physics::SceneLink::Get().Remove(*this);
  link_->impulses = {};
}

void Joint::SetConnectedBody(Ref<RigidBody> body) {
  if (body == connectedBody_) return;
  // A `Ref` that tests false is stored as an empty one, which `PrepareLink` takes for the world. A
  // body destroyed later leaves its handle behind, and the joint then holds nothing.
  connectedBody_ = body ? body : nullptr;
  hasRestPose_ = false;
}

void Joint::SetAnchor(Vec3 anchor) {
  if (!Accept(IsUsable(anchor), *this, "anchor")) return;
  // The found anchor moves with it, so that the body stays where it is at rest.
  const Vec3 offset =
      link_->connectedFrame.rotation * Inverse(link_->frame.rotation) * ((anchor - anchor_) * object()->WorldScale());
  const Vec3 scale = connectedBody_ ? connectedBody_->object()->WorldScale() : kOne;
  // The shift goes from this body's space through the joint's frame into the connected one's, then
  // loses that object's scale: 1 along X at scale 2 is 2 units, or 0.5 on a connected object of
  // scale 4. A zero scale cannot be divided by, so the found anchor stays.
  if (scale.x * scale.y * scale.z != 0.f) foundAnchor_ += offset / scale;
  anchor_ = anchor;
}

void Joint::SetConnectedAnchor(Vec3 anchor) {
  // Writing back the found anchor does not pin it: it goes on following `anchor`.
  if (Accept(IsUsable(anchor), *this, "anchor") && anchor != connectedAnchor()) connectedAnchor_ = anchor;
}

void Joint::SetMassScale(float scale) {
  if (Accept(IsUsableSize(scale), *this, "mass scale")) massScale_ = scale;
}

void Joint::SetConnectedMassScale(float scale) {
  if (Accept(IsUsableSize(scale), *this, "mass scale")) connectedMassScale_ = scale;
}

void Joint::TakeRestPose() {
  const Vec3 pivot = object()->PointToWorld(anchor_);
  foundAnchor_ = connectedBody_ ? connectedBody_->object()->PointToLocal(pivot) : pivot;
  link_->frame.rotation = FrameOf(axis_, secondaryAxis_);
  const Quat frame = object()->Rotation() * link_->frame.rotation;
  // The turn between the bodies at this moment becomes angle zero, from which limits and targets
  // count.
  link_->connectedFrame.rotation = connectedBody_ ? Inverse(connectedBody_->Rotation()) * frame : frame;
  link_->impulses = {};
  // At zero scale every point is the same one: try again when it has grown.
  hasRestPose_ = !connectedBody_ || Length(connectedBody_->object()->WorldScale()) > 0.01f;
}

physics::Link* Joint::PrepareLink() {
  if (!ownBody_) ownBody_ = Get<RigidBody>();
  const bool toWorld = connectedBody_.handle() == Handle{};
  if (!ownBody_ || !ownBody_->IsRunning() || ownBody_ == connectedBody_) return nullptr;
  if (!toWorld && !(connectedBody_ && connectedBody_->IsRunning())) return nullptr;
  if (!hasRestPose_) TakeRestPose();

  physics::JointAxes axes = Axes();
  const bool usable = std::ranges::all_of(axes.linear, MakeUsable) && std::ranges::all_of(axes.angular, MakeUsable);
  if (usable) link_->axes = axes;
  // `refused_` remembers the last step's answer, so a bad value that stays for 100 steps is
  // reported once. Meanwhile the link keeps its last usable axes.
  if (!refused_) Accept(usable, *this, "joint limit, drive or target");
  refused_ = !usable;

  // The link holds bare pointers, so they are taken afresh each step, after both bodies were found
  // running.
  link_->body = ownBody_->body_.get();
  link_->connected = toWorld ? nullptr : connectedBody_->body_.get();
  link_->frame.position = anchor_ * object()->WorldScale();
  link_->connectedFrame.position = connectedAnchor() * (toWorld ? kOne : connectedBody_->object()->WorldScale());
  link_->massScale = massScale_;
  link_->connectedMassScale = connectedMassScale_;
  link_->collide = enableCollision;
  // Carried means that this kinematic body hangs below the connected one in the scene, with no
  // other body between them.
  link_->carried = !toWorld && ownBody_->IsKinematic() && object()->Parent() &&
                   object()->Parent()->GetInParents<RigidBody>() == connectedBody_;
  return link_.get();
}

}  // namespace engine
