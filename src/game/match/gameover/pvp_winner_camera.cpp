#include "game/match/gameover/pvp_winner_camera.h"

#include "engine/camera/rising_sightline.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/math/ease.h"
#include "engine/physics/physics.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/gameover/pvp_game_over_config_so.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/skills/active_skill_caster.h"
#include "game/skills/summons/drone_behavior.h"

namespace qz {
namespace {

constexpr float kSightlineRadius = 0.3f;
/// What the winner stands against hides nothing of it: a sightline is looked at from this far out, as the killing
/// shot's is looked at short of its robots.
constexpr float kNearWinner = 2.f;
constexpr float kWallMargin = 0.5f;  ///< Kept from a wall's face, so that the near plane does not cut into it.
constexpr float kFloorDepth = 10.f;  ///< How far under the winner the stage's floor is looked for.

}  // namespace

ENGINE_DESCRIBE(PvPWinnerCamera) {
  FIELD(smoothTime);
  FIELD(fatalityCamTime);
  FIELD(offset);
  FIELD(lookOffset);
  FIELD(fatalityDistance);
  FIELD(viewObstacleMask);
  FIELD(stageFloorMask);
  FIELD(robotMask);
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
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnRoundCompleted, this, &PvPWinnerCamera::HandleMatchRoundCompleted);
}

void PvPWinnerCamera::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this, &PvPWinnerCamera::HandleRoundCompleted);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnRobotDamaged, this,
                                      &PvPWinnerCamera::HandleRobotTakeDamage);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnRoundCompleted, this,
                                      &PvPWinnerCamera::HandleMatchRoundCompleted);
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

void PvPWinnerCamera::HandleMatchRoundCompleted(const EventParams& parameters) {
  const auto match = parameters.TryGet<std::shared_ptr<QZPvPMatch>>(0);
  if (!match || !*match || !winner || !levelController) return;
  // The level's winners are its healthiest robots; a fight that the clock ends goes to the side with more kills, and
  // a winner's shot of the side that lost would contradict the banner over it.
  const bool localSideWon = (*match)->isVictory();
  const auto onLocalSide = [](const Ref<Competitor>& competitor) {
    const Ref<QZRobot> robot = competitor.As<QZRobot>();
    return robot && robot->TeamId() == 1;  // The local player's team, as the kill rule counts it.
  };
  if (onLocalSide(winner) == localSideWon) return;
  Ref<Competitor> chosen;
  for (const Ref<Competitor>& each : levelController->Competitors()) {
    if (!each || each->IsDead() || onLocalSide(each) != localSideWon) continue;
    const auto info = each->PersonalInfo();
    if (info && info->isLocal()) {
      chosen = each;
      break;
    }
    if (!chosen || each->Health() > chosen->Health()) chosen = each;
  }
  if (!chosen) return;
  winner = chosen;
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

std::optional<float> PvPWinnerCamera::FirstObstacle(Vec3 from, Vec3 direction, float distance) const {
  std::optional<float> nearest;
  for (const CastHit& hit :
       Physics::SphereCastAll(from, kSightlineRadius, direction, distance, viewObstacleMask, Triggers::Ignore)) {
    // What flies about (planks of a smashed crate, a thrown barrel) is gone before the camera could go round it.
    if (hit.body && !hit.body->IsKinematic()) continue;
    if (!nearest || hit.distance < *nearest) nearest = hit.distance;
  }
  return nearest;
}

bool PvPWinnerCamera::IsClearView(Vec3 from, Vec3 to) const {
  const Vec3 way = to - from;
  const float distance = Length(way) - 2.f;
  if (distance <= 0.f) return true;
  return !FirstObstacle(from, Normalized(way), distance);
}

bool PvPWinnerCamera::OnStage(Vec3 place, Vec3 subject) const {
  const auto overFloor = [&](Vec3 at, float depth) {
    return Physics::Raycast(at, -kUp, depth, stageFloorMask, Triggers::Ignore).has_value();
  };
  // From a little over the robot, whose middle may lie at the floor's face or under it.
  return !overFloor(subject + kUp, 1.f + kFloorDepth) || overFloor(place, place.y - subject.y + kFloorDepth);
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
      if (IsClearView(at, first) && IsClearView(at, second) && OnStage(at, fatalityForcusPos)) {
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
      // From the killing shot the view turns to the winner as from the fight's.
      turnFrom = camera->Rotation();
      turnElapsed = 0.f;
    } else {
      camera->SetActive(false);
    }
    return;
  }
  if (brain && std::exchange(cutTaken, false)) brain->defaultBlend = onwardBlend;
  const Vec3 p = target->Position();
  const Vec3 focus = p + lookOffset;
  const Vec3 wanted = p + target->Right() * offset.x + kUp * offset.y + target->Forward() * offset.z;
  const Vec3 desired = FollowPlace(focus, wanted);
  if (!camera->IsActiveSelf() && brain) TakeOver(focus, desired);
  if (camera->Position().y < Y_THRESHOLD) return;
  Vec3 now = camera->Position();
  const float dt = Time::Delta();
  for (int axis = 0; axis < 3; ++axis)
    now[axis] = SmoothDamp(now[axis], desired[axis], smoothPos[axis], smoothTime, dt);
  camera->SetPosition(BeforeWalls(focus, now));
  // The view turns to the winner as the blend onto it would, over the blend's time.
  turnElapsed += Time::RealDelta();
  const float turnTime = m_PVPGameOverConfigSO ? m_PVPGameOverConfigSO->TimeMoveWinCamDuration : 1.f;
  const Vec3 look = focus - camera->Position();
  if (!Approximately(look, kZero)) {
    const float share = turnTime > 0.f ? ApplyEase(Ease::InOutSine, Clamp01(turnElapsed / turnTime)) : 1.f;
    camera->SetRotation(Slerp(turnFrom, LookRotation(look), share));
  }
  camera->SetActive(true);
}

void PvPWinnerCamera::TakeOver(Vec3 focus, Vec3 desired) {
  // The screen goes over to this camera at once, with no blend: a blend from the fight's camera would carry the view
  // through the stands or behind the walls on its way. Where the view on screen stands over the arena and sees the
  // winner, the camera sets out from it, not from wherever it last stood, and flies to its place itself, over the floor
  // and before every wall; from the stands behind a team's end, or from behind a wall, it cuts to its place.
  const Ref<SceneObject> camera = winnerVCam->object();
  const Ref<SceneObject> view = brain->object();
  const Vec3 from = view->Position();
  const bool fliesFromTheView = OnStage(from, focus) && !HidingWall(focus, from) && !HidingRobot(focus, from);
  const Vec3 start = fliesFromTheView ? from : desired;
  const Vec3 look = focus - start;
  camera->SetPose(start, fliesFromTheView || Approximately(look, kZero) ? view->Rotation() : LookRotation(look));
  smoothPos = Vec3(0.f);
  turnFrom = camera->Rotation();
  turnElapsed = 0.f;
  onwardBlend = brain->defaultBlend;
  brain->defaultBlend = CameraBlend{.style = BlendStyle::Cut};
  cutTaken = true;
}

Vec3 PvPWinnerCamera::FollowPlace(Vec3 focus, Vec3 wanted) const {
  const auto fits = [&](Vec3 place) {
    return OnStage(place, focus) && !HidingWall(focus, place) && !HidingRobot(focus, place);
  };
  if (fits(wanted)) return wanted;
  const RisingSightline rise(focus, wanted);
  if (!rise.CanRise()) return BeforeWalls(focus, wanted);
  // The lowest rise that fits; where none does, walls, robots or the stage's edge all the way up, the highest, brought
  // in before the nearest wall. A robot in the way is risen over, never come in before: that would film the winner
  // from too near.
  return BeforeWalls(focus, rise.Place(rise.LowestFitting([&](float lift) { return fits(rise.Place(lift)); })));
}

std::optional<float> PvPWinnerCamera::HidingWall(Vec3 focus, Vec3 place) const {
  const Vec3 way = place - focus;
  const float distance = Length(way);
  if (distance <= kNearWinner) return std::nullopt;
  const Vec3 direction = way / distance;
  const std::optional<float> hit = FirstObstacle(focus + direction * kNearWinner, direction, distance - kNearWinner);
  return hit ? std::optional(kNearWinner + *hit) : std::nullopt;
}

bool PvPWinnerCamera::HidingRobot(Vec3 focus, Vec3 place) const {
  const Vec3 way = place - focus;
  const float distance = Length(way);
  if (distance <= kNearWinner || robotMask == LayerMask{}) return false;
  const Vec3 direction = way / distance;
  const Ref<QZRobot> own = winner.As<QZRobot>();
  const auto hits = Physics::SphereCastAll(focus + direction * kNearWinner, kSightlineRadius, direction,
                                           distance - kNearWinner, robotMask, Triggers::Ignore);
  return std::ranges::any_of(
      hits, [&](const CastHit& hit) { return !own || hit.collider->object()->GetInParents<QZRobot>() != own; });
}

Vec3 PvPWinnerCamera::BeforeWalls(Vec3 focus, Vec3 place) const {
  const std::optional<float> wall = HidingWall(focus, place);
  if (!wall) return place;
  return focus + Normalized(place - focus) * std::max(0.f, *wall - kWallMargin);
}

}  // namespace qz
