#pragma once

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
class PvPWinnerCamera : public Component {
 public:
  static constexpr float Y_THRESHOLD = -10.f;  ///< Below this height the camera stops following.

  void HandleRoundCompleted(const EventParams& parameters);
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

  float smoothTime = 1.f;
  float fatalityCamTime = 1.f;  ///< Real seconds of the killing-blow shot.
  Vec3 offset{0.f, 4.f, -7.f};  ///< Along the winner's right, the world up and the winner's forward.
  Vec3 lookOffset{0.f, 1.f, 0.f};
  float fatalityDistance = 6.f;
  LayerMask viewObstacleMask;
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
};

}  // namespace qz
