#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class RigidBody;
}

namespace qz {

/// Runs a saw blade to and fro along a straight rail at a steady speed, resting at each end. The rail's model and
/// length set the travel: the blade turns `kSawWidth` short of each end. Its own colliders do the cutting.
class SawBlade : public Component {
 public:
  static constexpr float kSawWidth = 1.1f;

  float Speed() const { return speed; }
  /// How far along from the start point to the far point the blade stands, from 0 to 1.
  float OriginPos() const;
  void SetOriginPos(float fraction);
  float MovingRange() const;
  void SetMovingRange(float range);
  float MovingDistance() const;
  bool IsAbleToMove() const { return Time::PhysicsNow() - timeAbleToMove >= 0.f; }
  Vec3 StartPoint() const { return movingOriginPoint; }
  Vec3 FarPoint() const { return movingDestinationPoint; }

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  ENGINE_TYPE(SawBlade, Component);
  /// The start and far points, in the world.
  std::pair<Vec3, Vec3> CalcMovingPoint() const;
  float InverseLerp(Vec3 position, Vec3 start, Vec3 far) const;

  Ref<SceneObject> sawRail;
  Ref<RigidBody> rb;
  float stopDuration = 0.5f;  ///< Seconds of rest at each end.
  float speed = 4.f;          ///< Units a second.
  bool isFlipDirection = false;
  float timeAbleToMove = 0.f;
  float time = 0.5f;  ///< 0 at the start point, 1 at the far point, 2 back at the start, and so on.
  Vec3 movingOriginPoint{0.f};
  Vec3 movingDestinationPoint{0.f};
};

}  // namespace qz
