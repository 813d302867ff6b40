#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics.h"
#include "game/foundation/prelude.h"

namespace qz {

class AIBotController;
class FloatVariable;
class QZRobot;

/// A cone of sight around a robot's car: what lies within a radius and within half an angle of a forward direction.
/// It is embedded in its owner and bound to the computer driver of the robot it serves, whose robot it never sees and
/// whose car it looks from. The robot scan is taken at most once a game-time tick, so repeated questions are free.
class RadarDetector {
 public:
  struct RobotHit {
    Ref<QZRobot> robot;
    float distance = 0.f;  ///< From the centre to the nearest point of the robot; 0 from inside it.
  };
  template <class T>
  struct Hit {
    Ref<T> component;
    float distance = 0.f;
  };
  using RobotList = std::vector<RobotHit>;

  /// With the radius and angle of the authored variables, or of `MaxRadius` and `MaxAngle` where none is set.
  void Initialize(Ref<AIBotController> controller);
  /// Does nothing without a controller.
  void Initialize(Ref<AIBotController> controller, float maxRadius, float maxAngle, bool isDrawGizmos = true);

  bool IsEnabled() const;
  /// Turning it on also cancels a timed return.
  void SetIsEnabled(bool enabled);
  /// Off now, and on again after `seconds` of game time unless something else turns it on or off first.
  void DisableInDuration(float seconds);
  /// Forgets a timed return, leaving the radar as it is; its driver does so when it stops.
  void CancelTimedEnable() {
    Refresh();
    enableAt = -1.f;
  }
  Ref<AIBotController> BotController() const { return botController; }
  bool DrawGizmos() const { return drawGizmos; }

  // Routines of whoever uses the radar run on the bound controller, and end with it.
  RoutineHandle StartRoutine(Routine routine) const;
  void StopRoutine(const RoutineHandle& routine) const;

  /// The robots in the cone, nearest surface first only by chance: in the order of the fight's robot list. None while
  /// the radar is off. Within one tick every call answers the first call's list, wherever it looks from.
  const RobotList* ScanAllRobotsInDetectArea(Vec3 center, Vec3 forward);
  /// From the car; while the radar is off, the list that the last scan left.
  const RobotList* ScanAllRobotsInDetectArea();
  /// The nearest robot in the cone that is not skipped.
  bool TryScanRobotInDetectArea(Vec3 center, Vec3 forward, Ref<QZRobot>& robot,
                                std::span<const Ref<QZRobot>> robotsToSkip = {});
  bool TryScanRobotInDetectArea(Ref<QZRobot>& robot, std::span<const Ref<QZRobot>> robotsToSkip = {});
  /// The same, leaving out the robots of the bound robot's team.
  bool TryScanOpponentRobotInDetectArea(Vec3 center, Vec3 forward, Ref<QZRobot>& robot,
                                        std::span<const Ref<QZRobot>> robotsToSkip = {});
  bool TryScanOpponentRobotInDetectArea(Ref<QZRobot>& robot, std::span<const Ref<QZRobot>> robotsToSkip = {});
  bool IsRobotInDetectArea(const QZRobot& robot);

  /// Every collider in the cone on `layers` that carries a `T` on its body, or else on its own object, as a fresh
  /// list; an object with several colliders comes once for each. None while the radar is off.
  template <class T>
  std::optional<std::vector<Hit<T>>> ScanAllObjectsInDetectArea(
      Vec3 center, Vec3 forward, LayerMask layers, Triggers triggers,
      const std::function<bool(const Ref<T>&)>& predicate = {});
  template <class T>
  std::optional<std::vector<Hit<T>>> ScanAllObjectsInDetectArea(
      LayerMask layers, Triggers triggers, const std::function<bool(const Ref<T>&)>& predicate = {});

  float MaxRadius = 0.f;  ///< World units.
  float MaxAngle = 0.f;   ///< Degrees, the whole cone.

  ENGINE_RECORD(RadarDetector);

 private:
  struct ColliderHit {
    Ref<Collider> collider;
    float distance = 0.f;
  };
  /// The colliders of the cone, with the angle test done; none while off.
  std::optional<std::vector<ColliderHit>> ScanColliders(Vec3 center, Vec3 forward, LayerMask layers,
                                                        Triggers triggers) const;
  bool TryScan(Vec3 center, Vec3 forward, Ref<QZRobot>& robot, std::span<const Ref<QZRobot>> robotsToSkip,
               bool opponentsOnly);
  bool CarPose(Vec3& center, Vec3& forward) const;
  /// Applies a timed return that has come due.
  void Refresh() const;

  Ref<FloatVariable> maxRadiusVar;
  Ref<FloatVariable> maxAnglesVar;
  bool drawGizmos = true;
  Color detectRobotWithinAreaColor{1, 0, 0, 1};
  Color notDetectRobotWithinAreaColor{0, 1, 0, 1};

  mutable bool isEnabled = true;
  mutable float enableAt = -1.f;  ///< Game time of a pending return; below 0 when none is pending.
  float lastTimeFetchRobotsInDetectArea = -1.f;
  Ref<AIBotController> botController;
  RobotList robotsInDetectArea;

  /// What a robot scan finds on one layer: its colliders, oldest first, and the object of the robot that each belongs
  /// to.
  struct LayerHits {
    int layer = 0;
    std::vector<Ref<Collider>> colliders;
    std::vector<const SceneObject*> owners;
  };
  /// The room a robot scan works in, kept so that scans take no memory; empty of colliders between them.
  struct Scratch {
    std::vector<const SceneObject*> robotObjects;
    std::vector<LayerHits> layers;
  } scratch_;
};

/// The angle between two directions in degrees; 0 when either is too short to have one.
float RadarAngle(Vec3 from, Vec3 to);

template <class T>
std::optional<std::vector<RadarDetector::Hit<T>>> RadarDetector::ScanAllObjectsInDetectArea(
    Vec3 center, Vec3 forward, LayerMask layers, Triggers triggers,
    const std::function<bool(const Ref<T>&)>& predicate) {
  auto colliders = ScanColliders(center, forward, layers, triggers);
  if (!colliders) return std::nullopt;
  std::vector<Hit<T>> found;
  for (const ColliderHit& hit : *colliders) {
    const Ref<RigidBody> body = hit.collider->Body();
    const Ref<T> component = body ? body->template Get<T>() : hit.collider->template Get<T>();
    if (!component || (predicate && !predicate(component))) continue;
    found.push_back({component, hit.distance});
  }
  return found;
}

template <class T>
std::optional<std::vector<RadarDetector::Hit<T>>> RadarDetector::ScanAllObjectsInDetectArea(
    LayerMask layers, Triggers triggers, const std::function<bool(const Ref<T>&)>& predicate) {
  Vec3 center, forward;
  if (!CarPose(center, forward)) return std::nullopt;
  return ScanAllObjectsInDetectArea<T>(center, forward, layers, triggers, predicate);
}

}  // namespace qz
