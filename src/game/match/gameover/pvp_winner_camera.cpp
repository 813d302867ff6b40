#include "game/match/gameover/pvp_winner_camera.h"

#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/gameover/pvp_game_over_config_so.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/skills/active_skill_caster.h"
#include "game/skills/summons/drone_behavior.h"

namespace qz {

ENGINE_DESCRIBE(PvPWinnerCamera) {
  FIELD(smoothTime);
  FIELD(fatalityCamTime);
  FIELD(offset);
  FIELD(lookOffset);
  FIELD(fatalityDistance);
  FIELD(viewObstacleMask);
  FIELD(fatalityCamBlend);
  FIELD(fatalityCamPoses);
  REQUIRED(winnerVCam);
  FIELD(levelController);
  FIELD(originalBlend);
  FIELD(m_PVPGameOverConfigSO);
}

void PvPWinnerCamera::OnCreate() {
  dmgEventFrame = 0;
  lastSurvivorFrame = 0;
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &PvPWinnerCamera::HandleRoundCompleted);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotDamaged, this, &PvPWinnerCamera::HandleRobotTakeDamage);
}

void PvPWinnerCamera::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this, &PvPWinnerCamera::HandleRoundCompleted);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnRobotDamaged, this,
                                      &PvPWinnerCamera::HandleRobotTakeDamage);
}

void PvPWinnerCamera::OnStart() {
  brain = FindInScenes<CameraDirector>();
  winnerVCam->object()->SetActive(false);
}

void PvPWinnerCamera::HandleRoundCompleted(const EventParams& parameters) {
  const auto list = parameters.TryGet<std::vector<Ref<Competitor>>>(0);
  if (!list) return;
  winners = *list;
  if (winners.empty()) return;
  winner = winners.front();
  for (const Ref<Competitor>& each : winners) {
    const auto info = each ? each->PersonalInfo() : nullptr;
    if (info && info->isLocal()) {
      winner = each;
      break;
    }
  }
  if (const auto survivors = parameters.TryGet<int>(1); survivors && *survivors == 1) {
    lastSurvivorFrame = Time::FrameCount();
    InitFatalityCam();
  }
  SetTarget();
}

void PvPWinnerCamera::HandleRobotTakeDamage(const EventParams& parameters) {
  const Ref<QZRobot> damaged = parameters.Find<QZRobot>(0);
  if (!damaged || isPLayFatality()) return;
  Ref<QZRobot> attacker;
  if (const Ref<QZPart> part = parameters.Find<QZPart>(3)) {
    if (const Ref<QZChassis> chassis = part->RobotChassis()) attacker = chassis->Robot();
  } else if (const Ref<ActiveSkillCaster> caster = parameters.Find<ActiveSkillCaster>(3)) {
    attacker = caster->mRobot();
  } else if (const Ref<DroneBehavior> drone = parameters.Find<DroneBehavior>(3)) {
    attacker = drone->owner();
  }
  if (!attacker) return;
  lastAttackerPos = attacker->GetTargetPoint();
  lastDmgReceiverPos = damaged->GetTargetPoint();
  dmgEventFrame = Time::FrameCount();
  InitFatalityCam();
}

bool PvPWinnerCamera::IsClearView(Vec3 from, Vec3 to) const {
  const Vec3 way = to - from;
  const float distance = Length(way) - 2.f;
  if (distance <= 0.f) return true;
  return !Physics::SphereCast(from, 0.3f, Normalized(way), distance, viewObstacleMask, Triggers::Ignore);
}

void PvPWinnerCamera::InitFatalityCam() {
  if (!isPLayFatality() || fatalityCamPoses.empty()) return;
  fatalityForcusPos = (lastAttackerPos + lastDmgReceiverPos) * 0.5f;
  const bool nearby = Length(lastAttackerPos - lastDmgReceiverPos) < fatalityDistance;
  const Vec3 first = nearby ? lastAttackerPos : lastDmgReceiverPos;
  const Vec3 second = nearby ? lastDmgReceiverPos : lastAttackerPos;
  Vec3 h = first - second;
  h.y = 0.f;
  h = Length(h) <= 0.00001f ? Vec3(0.f) : Normalized(h);
  const auto candidate = [&](const Vec3& pose, bool aroundFirst) {
    const Vec3 dir = AngleAxis(-pose.z, kUp) * h;
    const float r = std::sqrt(std::max(0.f, pose.x * pose.x - pose.y * pose.y));
    return aroundFirst ? first + dir * r + kUp * pose.y : second - dir * r + kUp * pose.y;
  };
  std::optional<Vec3> chosen;
  for (int side = 0; side < 2 && !chosen; ++side) {
    for (const Vec3& pose : fatalityCamPoses) {
      const Vec3 at = candidate(pose, side == 0);
      if (IsClearView(at, first) && IsClearView(at, second)) {
        chosen = at;
        break;
      }
    }
  }
  fatalityCamPos = chosen.value_or(candidate(fatalityCamPoses.front(), true));
  fatalityPrepared = true;
  if (brain) brain->defaultBlend = fatalityCamBlend;
}

void PvPWinnerCamera::SetTarget() {
  if (winner && listenedWinner != winner) {
    if (listenedWinner) listenedWinner->OnHealthChanged.RemoveAll(this);
    winner->OnHealthChanged.Add(this, &PvPWinnerCamera::OnWinnerHealthChange);
    listenedWinner = winner;
  }
  targetStep.Stop();
  targetStep = Start(TargetAfterFatality());
}

Routine PvPWinnerCamera::TargetAfterFatality() {
  co_await RealSeconds(fatalityCamTime);
  const Ref<QZRobot> robot = winner.As<QZRobot>();
  target = robot ? robot->ChassisInstanceTransform() : nullptr;
  if (!brain) co_return;
  if (isPLayFatality()) brain->defaultBlend = originalBlend;
  brain->defaultBlend.style = BlendStyle::EaseInOut;
  brain->defaultBlend.time = m_PVPGameOverConfigSO ? m_PVPGameOverConfigSO->TimeMoveWinCamDuration : 1.f;
}

void PvPWinnerCamera::OnWinnerHealthChange(const Competitor::HealthChangedEventData&) {
  if (!winner || !winner->IsDead() || !levelController) return;
  for (const Ref<Competitor>& each : levelController->Competitors()) {
    if (each && !each->IsDead()) {
      winner = each;
      SetTarget();
      return;
    }
  }
}

void PvPWinnerCamera::OnLateFrame() {
  const Ref<SceneObject> camera = winnerVCam->object();
  if (!target) {
    if (isPLayFatality() && fatalityPrepared) {
      camera->SetPosition(fatalityCamPos);
      camera->LookAt(fatalityForcusPos);
      camera->SetActive(true);
    } else {
      camera->SetActive(false);
    }
    return;
  }
  if (!camera->IsActiveSelf() && brain) {
    // It sets out from the view on screen, not from wherever it last stood, which may be inside a wall.
    camera->SetPosition(brain->object()->Position());
    smoothPos = Vec3(0.f);
  }
  if (camera->Position().y < Y_THRESHOLD) return;
  const Vec3 p = target->Position();
  const Vec3 desired = p + target->Right() * offset.x + kUp * offset.y + target->Forward() * offset.z;
  Vec3 now = camera->Position();
  const float dt = Time::Delta();
  for (int axis = 0; axis < 3; ++axis)
    now[axis] = SmoothDamp(now[axis], desired[axis], smoothPos[axis], smoothTime, dt);
  camera->SetPosition(now);
  camera->LookAt(p + lookOffset);
  camera->SetActive(true);
}

}  // namespace qz
