#pragma once

#include <optional>

#include "engine/navigation/nav_avoidance.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace nav {
class Ground;
struct Spot;
}  // namespace nav

/// Drives its object along the mesh to a destination, around obstacles and other agents. Where a rigid body is on the
/// object or above it, it drives that body, so walls and blows still count. It is always where its object is, and
/// touches nothing until it has a destination: enabling one just to ask for a path is harmless.
class NavAgent : public Component {
 public:
  /// Heads for the point of the mesh nearest to `point`; the path is pending until the next step. False, with a
  /// warning, when the agent is disabled or far off the mesh.
  bool SetDestination(Vec3 point);
  /// Whether `SetDestination` would take a point now: it runs, and stands on the mesh, on a link, or near enough to
  /// the mesh to find its way back. A blow or a pad can throw a body clear of it for a moment.
  bool TakesDestinations() const;
  std::optional<Vec3> destination() const { return destination_; }
  /// Forgets the destination, as disabling it does.
  void ClearPath();

  /// Brakes, and keeps the destination for `Resume`.
  void Stop() { stopped_ = true; }
  void Resume() { stopped_ = false; }
  bool IsStopped() const { return stopped_; }

  bool IsPathPending() const { return pending_; }
  /// Stays true after arriving.
  bool HasPath() const { return !path_.corners.empty(); }
  /// It is planned again as the agent goes and the meshes change.
  const NavPath& path() const { return path_; }
  /// Along the path, to its end. Infinite while one is pending; 0 without any.
  float RemainingDistance() const;
  Vec3 velocity() const { return velocity_; }

  /// False while disabled.
  bool IsOnMesh() const;
  /// Puts it at `position` at once, without its destination, and answers whether that is on the mesh.
  bool Warp(Vec3 position);

  /// The queries of navigation.h, from where it stands and over its `areas`.
  bool FindPath(Vec3 to, NavPath& path) const;
  std::optional<NavHit> CastToEdge(Vec3 to) const;

  float speed = 8.f;
  float acceleration = 40.f;  ///< Also for braking.
  float turnSpeed = 360.f;    ///< Degrees a second with which it faces where it goes; 0 leaves its rotation alone.
  float stoppingDistance = 0.f;
  float radius = 1.2f;  ///< For avoiding other agents. The surface says how far it keeps from walls.
  NavAvoidance avoidance = NavAvoidance::High;
  NavAreaMask areas;

 private:
  ENGINE_TYPE(NavAgent, Component);
  void OnEnable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

  void Step(Ref<RigidBody> body);
  void Plan(const nav::Spot& footing);
  void PassCorners(const nav::Spot& footing);
  bool IsOnLink() const;
  Vec3 WantedVelocity(Vec3 position) const;
  void GiveWayIfJammed(Vec3 position, float seconds);
  Vec3 AvoidOthers() const;
  void Move(Ref<RigidBody> body, Vec3 offset) const;
  Vec3 Position() const { return object()->Position(); }

  std::optional<Vec3> destination_;
  NavPath path_;
  int nextCorner_ = 0;
  float planAge_ = 0.f;
  int planRevision_ = 0;    ///< Of the meshes, when the path was planned.
  float rideHeight_ = 0.f;  ///< Of its object above the mesh.
  // Where the last step found the mesh under it, and the polygon on which its move ended: guesses for the next, and
  // never followed before they are checked.
  const nav::Ground* footGround_ = nullptr;
  unsigned footPolygon_ = 0, headingPolygon_ = 0;
  bool pending_ = false;
  bool stopped_ = false;
  Vec3 velocity_, wanted_;

  Vec3 jamPoint_;  ///< Where it has been for `jamSeconds_`, though it wants to go on.
  float jamSeconds_ = 0.f;
  Vec3 retreat_;  ///< The direction in which it backs off, for `retreatLeft_` more seconds.
  float retreatLeft_ = 0.f;
};

}  // namespace engine
