#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "game/foundation/prelude.h"

namespace engine {
class LineRenderer;
class ParticleEffect;
}  // namespace engine

namespace qz {

class QZPart;
class QZRobot;

/// What the electric barrier and the laser fence share: a beam leaves its left ray point along that point's up axis,
/// and its far end is the right ray point.
namespace beam {

inline constexpr float kRayPointOffset = 0.2613f;  ///< Inset of each beam end from its ray point.
inline constexpr float kRadius = 0.1f;

/// The longest reach between two ray points, less both insets.
float ReachBetween(const Ref<SceneObject>& left, const Ref<SceneObject>& right);

/// A one-pillar beam: moves `right` to just past a laser stopper that the beam meets, or back to `originalRight`
/// (local) when the beam meets nothing; anything else in the way leaves it where it is.
void FollowStopper(const Ref<SceneObject>& left, const Ref<SceneObject>& right, Vec3 originalRight, float maxDistance,
                   LayerMask layers);

/// What a beam meets: the hits of its cast, and the robot parts among them; and what its cast keeps for the next, as
/// a beam looks along its way every frame, through scenery that stands still.
struct Met {
  std::vector<CastHit> hits;
  std::vector<std::pair<Ref<QZPart>, CastHit>> parts;
  KeptCast cast;
};

/// Writes into `met` the robot parts the beam passes through, in the order the cast finds them, among its first
/// `limit` hits.
void PartsAlong(Met& met, const Ref<SceneObject>& left, const Ref<SceneObject>& right, LayerMask layers,
                size_t limit = 20);

/// What a cast from `from` along its up axis meets within `maxDistance`: where the far hit effect goes.
std::optional<CastHit> CastFrom(const Ref<SceneObject>& from, float maxDistance, LayerMask layers);

/// A beam's two hit effects, lifted `lift` off what they mark.
struct HitEffects {
  Ref<ParticleEffect> nearEffect;
  Ref<ParticleEffect> farEffect;
  float lift;

  /// For the `index`th of `count` parts the beam hurt: the near effect plays on the first, and on the last the far one
  /// plays where a cast from `right` lands.
  void Show(size_t index, size_t count, const CastHit& hit, const Ref<SceneObject>& right, float maxDistance,
            LayerMask layers) const;
  void Stop() const;
};

/// Lays the beam between the ray points as a line's points in the beam object's space, with a wave that runs along
/// it; the first two points and the last stay on the straight line.
void Lay(std::vector<Vec3>& points, Vec3 leftLocal, Vec3 rightLocal, int segments, float amplitude, float frequency);

}  // namespace beam

/// One beam between two ray points: its model's first child is the left ray point, its second the right one, and the
/// model carries the line that draws it.
struct BeamRays {
  Ref<SceneObject> laserModel;
  float maxRayDistance = 0.f;  ///< Between the ray points less both insets, fixed when the beam is prepared.
  Vec3 originalRightRayPointPos{0.f};

  Ref<SceneObject> LeftRayPoint() const { return laserModel->Child(0); }
  Ref<SceneObject> RightRayPoint() const { return laserModel->Child(1); }
  Ref<LineRenderer> LaserLineRenderer() const;
  bool IsLaidOut() const { return laserModel && laserModel->ChildCount() >= 2; }
  void ShowLine(bool shown) const;
  /// Fixes the reach and where the far end rests, and switches the line on with room for `segments`: it is laid
  /// between the ray points as they stand whenever it is drawn (`beam::Lay`).
  void Prepare(int segments, float amplitude, float frequency);
  /// For each robot part the beam passes through whose hit `isDue` allows: `hurt`, and its hit effects. Whether
  /// anything stands in the beam.
  bool HurtAlong(LayerMask layers, const beam::HitEffects& hits, const std::function<bool(const Ref<QZPart>&)>& isDue,
                 const std::function<void(const Ref<QZPart>&)>& hurt) const;

  /// The room of one frame's look along the beam, kept for the next; empty between them.
  mutable beam::Met kept;

  ENGINE_RECORD(BeamRays);
};

/// When each robot was last hit by one hazard, kept by the live robot: a robot built again after its death is hit
/// afresh, and gone ones are dropped.
class RobotHitClock {
 public:
  /// Whether more than `interval` has passed since the robot's last hit (never hit: time 0).
  bool IsDue(const Ref<QZRobot>& robot, float interval) const;
  void Stamp(const Ref<QZRobot>& robot);
  /// `IsDue`, and then `Stamp`.
  bool TryHit(const Ref<QZRobot>& robot, float interval);

 private:
  std::vector<std::pair<Ref<QZRobot>, float>> last_;
};

}  // namespace qz
