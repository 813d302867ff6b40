#pragma once

#include <memory>

#include "engine/physics/joint_settings.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace physics {
struct Link;
}

/// Ties the `RigidBody` on its object to another, or to the world. It is at rest as the two stand at the first step
/// after it is enabled or connected. The kinds are in joints.h; their public fields may change at any time.
class Joint : public Component {
 public:
  ~Joint() override;

  /// None ties it to the world. Once that body is destroyed or while it is inactive, the joint holds nothing.
  Ref<RigidBody> connectedBody() const { return connectedBody_; }
  void SetConnectedBody(Ref<RigidBody> body);
  /// The pivot, on this object. Anchors follow their objects' scale.
  Vec3 anchor() const { return anchor_; }
  void SetAnchor(Vec3 anchor);
  /// The pivot on the connected body's object. Unless one is given, it is found from `anchor`.
  Vec3 connectedAnchor() const { return connectedAnchor_.value_or(foundAnchor_); }
  void SetConnectedAnchor(Vec3 anchor);

  /// To this joint, its body seems this many times lighter; the other body then feels less of what it does.
  float massScale() const { return massScale_; }
  void SetMassScale(float scale);
  /// The same for the connected body.
  float connectedMassScale() const { return connectedMassScale_; }
  void SetConnectedMassScale(float scale);

  bool enableCollision = false;  ///< Between the two bodies.
  /// Without a connected body, it ties to the nearest body above its object when it is enabled: for a piece that is
  /// mounted at run time on whatever carries it.
  bool connectToBodyAbove = false;

 protected:
  Joint();

 private:
  ENGINE_TYPE(Joint, Component);
  friend class physics::SceneLink;

  virtual physics::JointAxes Axes() const = 0;

  void AfterRead() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Brings the link up to date for a step; null when the joint holds nothing.
  physics::Link* PrepareLink();
  void TakeRestPose();

  Ref<RigidBody> connectedBody_;
  Vec3 anchor_;
  std::optional<Vec3> connectedAnchor_;
  Vec3 axis_ = kRight;        ///< The joint's X on this object.
  Vec3 secondaryAxis_ = kUp;  ///< Roughly its Y.
  float massScale_ = 1.f;
  float connectedMassScale_ = 1.f;

  Ref<RigidBody> ownBody_;
  Vec3 foundAnchor_;
  bool hasRestPose_ = false;
  bool refused_ = false;
  std::unique_ptr<physics::Link> link_;
};

}  // namespace engine
