#include "engine/animation/stepping_legs.h"

#include <optional>

#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/smoothed_poses.h"
#include "engine/scene/late_order.h"
#include "engine/scene/pose_writes.h"

namespace engine {
namespace {

constexpr float kSettledStrain = 0.15f;  ///< A foot within this share of its reach has no need to step.

int GroupOf(size_t leg) { return static_cast<int>((leg + leg / 2) % 2); }

/// Two-bone inverse kinematics, folding the knee to the side it is already bent to. The hip's turn carries the knee,
/// the foot and whatever lies between round the hip, so where they go is worked out here rather than read back from
/// the joints once they have been turned.
void Reach(const Leg& leg, Vec3 goal) {
  // Each joint's handle is checked once, not at every read.
  SceneObject& hipJoint = *leg.hip;
  SceneObject& kneeJoint = *leg.knee;
  const Vec3 hip = hipJoint.Position();
  const Vec3 knee = kneeJoint.Position();
  const Vec3 foot = leg.foot->Position();
  const float thigh = Distance(hip, knee);
  const float shin = Distance(knee, foot);
  const float span = Clamp(Distance(hip, goal), std::abs(thigh - shin), thigh + shin);
  if (span < 1e-4f) return;

  const Vec3 axis = Normalized(goal - hip);
  const Vec3 bend = FromToRotation(foot - hip, axis) * Normalized(ProjectOnPlane(knee - hip, Normalized(foot - hip)));
  const float along = (thigh * thigh - shin * shin + span * span) / (2.f * span);
  const float aside = std::sqrt(std::max(thigh * thigh - along * along, 0.f));
  const Quat hipTurn = FromToRotation(knee - hip, axis * along + bend * aside);
  const Vec3 kneeTurned = hip + hipTurn * (knee - hip);
  const Vec3 footTurned = hip + hipTurn * (foot - hip);
  // The knee's parent is the hip or hangs below it, and turns with it.
  const Quat parentTurned = hipTurn * kneeJoint.Parent()->Rotation();
  const Quat kneeRotation = FromToRotation(footTurned - kneeTurned, goal - kneeTurned) * hipTurn * kneeJoint.Rotation();
  hipJoint.SetRotation(hipTurn * hipJoint.Rotation());
  kneeJoint.SetLocalRotation(Inverse(parentTurned) * kneeRotation);
}

}  // namespace

ENGINE_DESCRIBE(Leg) {
  REQUIRED(hip);
  REQUIRED(knee);
  REQUIRED(foot);
}

ENGINE_DESCRIBE(SteppingLegs) {
  ORDER(late_order::kLegs);
  FIELD(legs);
  FIELD(stride);
  FIELD(stepHeight);
  FIELD(stepTime);
}

bool SteppingLegs::IsAttached(const Leg& leg) const {
  return leg.hip && leg.knee && leg.foot && leg.foot->IsUnder(object());
}

void SteppingLegs::TakeStance() {
  feet_.assign(legs.size(), {});
  for (size_t i = 0; i < legs.size(); ++i) {
    const Leg& leg = legs[i];
    if (!IsAttached(leg)) continue;
    const Vec3 position = leg.foot->Position();
    feet_[i] = {leg.hip->LocalRotation(), leg.knee->LocalRotation(), object()->PointToLocal(position), position};
  }
  lastPosition_ = object()->Position();
  step_ = 1.f;
}

void SteppingLegs::NoteAttachments() {
  attached_.resize(legs.size());
  for (size_t i = 0; i < legs.size(); ++i) attached_[i] = IsAttached(legs[i]);
}

void SteppingLegs::RestoreStance() {
  for (size_t i = 0; i < std::min(legs.size(), feet_.size()); ++i) {
    if (!attached_[i]) continue;
    legs[i].hip->SetLocalRotation(feet_[i].hipStance);
    legs[i].knee->SetLocalRotation(feet_[i].kneeStance);
  }
}

void SteppingLegs::OnDisable() {
  NoteAttachments();
  RestoreStance();
  feet_.clear();
}

Vec3 SteppingLegs::Strain(const Foot& foot) const {
  return ProjectOnPlane(foot.planted - object()->PointToWorld(foot.home), object()->Up());
}

void SteppingLegs::BeginStepIfNeeded(float reach) {
  for (const int group : {1 - group_, group_}) {
    for (size_t i = 0; i < feet_.size(); ++i) {
      if (GroupOf(i) != group || !attached_[i] || Length(Strain(feet_[i])) <= reach * kSettledStrain) continue;
      for (Foot& foot : feet_) foot.liftOff = ClampLength(Strain(foot), reach);
      group_ = group;
      step_ = 0.f;
      return;
    }
  }
}

bool SteppingLegs::JointsHangOnItAlone() {
  const auto sameJoints = [&] {
    if (jointsChecked_.size() != 3 * legs.size()) return false;
    for (size_t i = 0; i < legs.size(); ++i) {
      const Leg& leg = legs[i];
      if (jointsChecked_[3 * i] != leg.hip || jointsChecked_[3 * i + 1] != leg.knee ||
          jointsChecked_[3 * i + 2] != leg.foot) {
        return false;
      }
    }
    return true;
  };
  if (jointsCheckedAt_ == StructureWrites() && sameJoints()) return jointsHangOnItAlone_;
  jointsCheckedAt_ = StructureWrites();
  jointsChecked_.clear();
  jointsHangOnItAlone_ = true;
  // A leg's joints share most of their line: a walk ends at the first object that an earlier walk found under the
  // body, with no body of its own. Once the answer is no, the rest need no walk.
  const SceneObject* const self = object().get();
  jointsLines_.clear();
  for (const Leg& leg : legs) {
    for (const Ref<SceneObject>& joint : {leg.hip, leg.knee, leg.foot}) {
      jointsChecked_.push_back(joint);
      if (!joint || !jointsHangOnItAlone_) continue;
      bool under = false;
      for (const SceneObject* at = joint.get(); at; at = at->Parent().get()) {
        under = at == self || std::ranges::find(jointsLines_, at) != jointsLines_.end();
        if (under) break;
        if (at->Get<RigidBody>()) jointsHangOnItAlone_ = false;
        jointsLines_.push_back(at);
      }
      if (!under) jointsHangOnItAlone_ = false;
    }
  }
  return jointsHangOnItAlone_;
}

void SteppingLegs::OnLateFrame() {
  const SceneObject& body = *object();
  const float seconds = Time::Delta();
  const float scale = std::abs(body.WorldScale().y);
  if (seconds <= 0.f || scale < 1e-4f) return;
  // The legs read and turn only what hangs on the bodies above their joints; those below, such as weapons, can stay.
  const SceneObject* const self = &body;
  std::optional<physics::SmoothedPoses> smoothed;
  JointsHangOnItAlone() ? smoothed.emplace(std::span(&self, 1), physics::BodiesBelow::Left) : smoothed.emplace(body);
  if (feet_.size() != legs.size()) TakeStance();
  NoteAttachments();

  const Vec3 velocity = ProjectOnPlane(body.Position() - lastPosition_, body.Up()) / seconds;
  lastPosition_ = body.Position();
  const float reach = stride * scale / 2.f;
  const float duration = Clamp(2.f * reach / std::max(Length(velocity), 1e-4f), stepTime / 3.f, stepTime);
  // A foot lands as far ahead of its home as it will be behind it when the other group has stepped.
  const Vec3 lead = ClampLength(velocity * duration / 2.f, reach);

  if (step_ >= 1.f) BeginStepIfNeeded(reach);
  const bool stepping = step_ < 1.f;
  step_ = std::min(step_ + seconds / std::max(duration, 1e-4f), 1.f);

  RestoreStance();
  // The legs turn only what hangs below the body, so its pose holds through the loop.
  const Vec3 up = body.Up();
  const float lift = std::sin(step_ * kPi) * stepHeight * scale;
  for (size_t i = 0; i < legs.size(); ++i) {
    if (!attached_[i]) continue;
    Foot& foot = feet_[i];
    const bool swings = stepping && GroupOf(i) == group_;
    const Vec3 home = body.PointToWorld(foot.home);
    const Vec3 offset = swings ? Lerp(foot.liftOff, lead, SmoothStep(0.f, 1.f, step_))
                               : ClampLength(ProjectOnPlane(foot.planted - home, up), reach);
    foot.planted = home + offset;
    Reach(legs[i], foot.planted + up * (swings ? lift : 0.f));
  }
}

}  // namespace engine
