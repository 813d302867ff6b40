#pragma once

#include <optional>

#include "engine/camera/camera_director.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/robot/health/competitor.h"

namespace engine {
class VirtualCamera;
}

namespace qz {

class PVPGameOverConfigSO;
class QZLevelController;
class QZRobot;

/// When a fight ends, films its winner. A killing blow that leaves one robot standing is first shown from beside the
/// two robots, from a place with a clear view of both, for a moment of real time.
///
/// The camera keeps over the stage's floor while the winner stands on it, so that it never films from among the
/// spectators round the arena, and neither a wall nor another robot ever stands between it and the winner: where the
/// follow offset's place is off the floor or hidden, it rises over the winner, at the same distance, as the fight's
/// camera does, until it sees it from over the floor; on its way there it comes in before any wall that would hide the
/// winner. Walls, ramps and crates that stand about count alike; what flies about does not. It takes the screen over
/// from the fight's camera without a blend, which would carry the view through the stands or behind walls: it sets out
/// from the view on screen where that sees the winner from over the arena, and cuts to its place otherwise.
class PvPWinnerCamera : public Component {
 public:
  static constexpr float Y_THRESHOLD = -10.f;  ///< Below this height the camera stops following.

  void HandleRoundCompleted(const EventParams& parameters);
  /// The match's verdict on the round, which the kills decide: the camera films the side that won it.
  void HandleMatchRoundCompleted(const EventParams& parameters);
  void HandleRobotTakeDamage(const EventParams& parameters);
  void InitFatalityCam();
  void SetTarget();
  void OnWinnerHealthChange(const Competitor::HealthChangedEventData& data);

  bool isPLayFatality() const { return lastSurvivorFrame != 0 && lastSurvivorFrame == dmgEventFrame; }
  Ref<Competitor> Winner() const { return winner; }
  Ref<SceneObject> Target() const { return target; }
  Vec3 FatalityCamPos() const { return fatalityCamPos; }
  Vec3 FatalityFocusPos() const { return fatalityForcusPos; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(PvPWinnerCamera, Component);
  Routine TargetAfterFatality();
  bool IsClearView(Vec3 from, Vec3 to) const;
  /// Whether `place` is over the stage's floor, or the robot at `subject` is not: what the camera may film it from.
  bool OnStage(Vec3 place, Vec3 subject) const;
  /// Where to film `focus` from: `wanted`, or where that is off the stage or hidden, the lowest place over the winner
  /// at the same distance that is neither.
  Vec3 FollowPlace(Vec3 focus, Vec3 wanted) const;
  /// Takes the screen over from the fight's camera, setting out from its view or cutting to `desired`.
  void TakeOver(Vec3 focus, Vec3 desired);
  /// How far along the sphere cast the first obstacle that stands still lies: walls, cover and crates, not the planks
  /// or barrels flying about.
  std::optional<float> FirstObstacle(Vec3 from, Vec3 direction, float distance) const;
  /// How far from `focus` the first wall stands on the way out to `place`; none when the way is clear.
  std::optional<float> HidingWall(Vec3 focus, Vec3 place) const;
  /// Whether a robot other than the winner stands on the way out from `focus` to `place`.
  bool HidingRobot(Vec3 focus, Vec3 place) const;
  /// `place`, or the nearest point to it on the way from `focus` that no wall hides.
  Vec3 BeforeWalls(Vec3 focus, Vec3 place) const;

  float smoothTime = 1.f;
  float fatalityCamTime = 1.f;  ///< Real seconds of the killing-blow shot.
  Vec3 offset{0.f, 4.f, -7.f};  ///< Along the winner's right, the world up and the winner's forward.
  Vec3 lookOffset{0.f, 1.f, 0.f};
  float fatalityDistance = 6.f;
  LayerMask viewObstacleMask;
  LayerMask stageFloorMask;  ///< What the stage's floor is made of: the camera keeps over it.
  LayerMask robotMask;       ///< What robots are made of: no other robot may stand before the winner.
  CameraBlend fatalityCamBlend;
  std::vector<Vec3> fatalityCamPoses;  ///< Distance, height, angle in degrees.
  Ref<VirtualCamera> winnerVCam;
  Ref<QZLevelController> levelController;
  CameraBlend originalBlend;
  Ref<PVPGameOverConfigSO> m_PVPGameOverConfigSO;

  Ref<CameraDirector> brain;
  Ref<SceneObject> target;
  Vec3 smoothPos{0.f};
  std::vector<Ref<Competitor>> winners;
  Ref<Competitor> winner;
  Ref<Competitor> listenedWinner;
  Vec3 lastAttackerPos{0.f}, lastDmgReceiverPos{0.f};
  Vec3 fatalityCamPos{0.f}, fatalityForcusPos{0.f};
  int dmgEventFrame = 0;
  int lastSurvivorFrame = 0;
  bool fatalityPrepared = false;
  RoutineHandle targetStep;
  Quat turnFrom = kNoRotation;  ///< The view's rotation when the camera took the screen over.
  float turnElapsed = 0.f;      ///< Real seconds since then.
  CameraBlend onwardBlend;      ///< The director's blend, given back once the cut to this camera has begun.
  bool cutTaken = false;
};

}  // namespace qz
