#include "game/stage/obstacles/electric/electric_barrier.h"

#include "game/stage/obstacles/electric/death_crackle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_effect.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"
#include "game/stage/terrain/utility_props.h"

namespace qz {

ENGINE_DESCRIBE(LaserElectric) { FIELD(laserModel); }

ENGINE_DESCRIBE(ElectricBarrier) {
  FIELD(explosionHitOffset);
  FIELD(segmentLength);
  FIELD(frequency);
  FIELD(amplitude);
  FIELD(damage);
  FIELD(causeDamageEverySecs);
  FIELD(alwaysEnableLaser);
  FIELD(disableLaserDuration);
  FIELD(changeInDuration);
  FIELD(enableLaserDuration);
  FIELD(leftLaserExplosionHit);
  FIELD(rightLaserExplosionHit);
  FIELD(navMeshObstacle);
  FIELD(isOnePillar);
  FIELD(lasers);
  FIELD(warningEffects);
  FIELD(_electricVFX);
  FIELD(_electricLazerBeams);
}

Ref<LineRenderer> LaserElectric::LaserLineRenderer() const { return laserModel->Get<LineRenderer>(); }

void ElectricBarrier::OnCreate() {
  allLayersIgnoreMyself = ~LayerMask::Of(object()->layer());
  for (LaserElectric& laser : lasers) {
    if (!laser.laserModel || laser.laserModel->ChildCount() < 2) continue;
    laser.maxRayDistance =
        Distance(laser.LeftRayPoint()->Position(), laser.RightRayPoint()->Position()) - 2.f * kRayPointOffset;
    if (const Ref<LineRenderer> line = laser.LaserLineRenderer()) {
      line->SetEnabled(true);
      line->points.assign(segmentLength + 1, kZero);
    }
    laser.originalRightRayPointPos = laser.RightRayPoint()->LocalPosition();
    LayLine(laser);
  }
}

void ElectricBarrier::OnStart() {
  if (!alwaysEnableLaser) Start(Cycle());
}

void ElectricBarrier::OnEnable() {
  ShowLines(true);
  if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
}

void ElectricBarrier::OnDisable() {
  ShowLines(false);
  if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
  if (leftLaserExplosionHit) leftLaserExplosionHit->Stop();
  if (rightLaserExplosionHit) rightLaserExplosionHit->Stop();
}

void ElectricBarrier::ShowLines(bool shown) {
  for (const LaserElectric& laser : lasers) {
    if (!laser.laserModel) continue;
    if (const Ref<LineRenderer> line = laser.LaserLineRenderer()) line->SetEnabled(shown);
  }
}

// The routine belongs to the object, so it goes on while the component is off.
Routine ElectricBarrier::Cycle() {
  while (true) {
    co_await Seconds(enableLaserDuration);
    for (const Ref<SceneObject>& beam : _electricLazerBeams) {
      if (beam) beam->SetActive(false);
    }
    SetEnabled(false);
    co_await Seconds(changeInDuration);
    co_await Seconds(disableLaserDuration);
    for (const Ref<SceneObject>& beam : _electricLazerBeams) {
      if (beam) beam->SetActive(true);
    }
    SetEnabled(true);
    for (const Ref<SceneObject>& warning : warningEffects) {
      if (warning) tween::Scale(warning, 0.f, 0.3f);
    }
  }
}

void ElectricBarrier::OnFrame() {
  bool anyTarget = false;
  for (size_t i = 0; i < lasers.size(); ++i) {
    LaserElectric& laser = lasers[i];
    if (!laser.laserModel || laser.laserModel->ChildCount() < 2) continue;
    if (isOnePillar) {
      FollowStopper(laser);
      if (i < _electricLazerBeams.size() && _electricLazerBeams[i]) {
        const Vec3 left = laser.LeftRayPoint()->Position(), right = laser.RightRayPoint()->Position();
        _electricLazerBeams[i]->SetLocalScale(Vec3(1.f, Distance(left, right) / 4.25f, 1.f));
        _electricLazerBeams[i]->SetPosition((left + right) * 0.5f);
      }
    }
    anyTarget |= HitAlong(laser);
  }
  if (!anyTarget) {
    if (leftLaserExplosionHit) leftLaserExplosionHit->Stop();
    if (rightLaserExplosionHit) rightLaserExplosionHit->Stop();
  }
  for (LaserElectric& laser : lasers) {
    if (laser.laserModel && laser.laserModel->ChildCount() >= 2) LayLine(laser);
  }
}

void ElectricBarrier::FollowStopper(LaserElectric& laser) {
  const Ref<SceneObject> left = laser.LeftRayPoint();
  const Vec3 from = left->Position() + left->Up() * kRayPointOffset;
  const auto hit =
      Physics::SphereCast(from, 0.1f, left->Up(), laser.maxRayDistance, allLayersIgnoreMyself, Triggers::Ignore);
  if (!hit) {
    laser.RightRayPoint()->SetLocalPosition(laser.originalRightRayPointPos);
  } else if (hit->collider && hit->collider->object()->Get<LaserStopper>()) {
    laser.RightRayPoint()->SetPosition(hit->point + Normalized(hit->point - left->Position()) * 0.1f);
  }
}

bool ElectricBarrier::IsDue(const Ref<QZRobot>& robot) {
  std::erase_if(lastTimeCauseDamageDict, [](const auto& entry) { return !entry.first; });
  const auto found =
      std::ranges::find_if(lastTimeCauseDamageDict, [&](const auto& entry) { return entry.first == robot; });
  const float last = found == lastTimeCauseDamageDict.end() ? 0.f : found->second;
  if (Time::Now() - last <= causeDamageEverySecs) return false;
  if (found == lastTimeCauseDamageDict.end()) {
    lastTimeCauseDamageDict.emplace_back(robot, Time::Now());
  } else {
    found->second = Time::Now();
  }
  return true;
}

bool ElectricBarrier::HitAlong(LaserElectric& laser) {
  const Ref<SceneObject> left = laser.LeftRayPoint();
  const Vec3 from = left->Position() + left->Up() * kRayPointOffset;
  const float length = Distance(left->Position(), laser.RightRayPoint()->Position()) - 2.f * kRayPointOffset;
  std::vector<std::pair<Ref<QZPart>, CastHit>> targets;
  for (const CastHit& hit :
       Physics::SphereCastAll(from, 0.1f, left->Up(), std::max(length, 0.f), allLayersIgnoreMyself, Triggers::Ignore)) {
    if (!hit.collider) continue;
    if (const Ref<QZPart> part = hit.collider->object()->Get<QZPart>()) targets.emplace_back(part, hit);
  }
  for (size_t i = 0; i < targets.size(); ++i) {
    const auto& [part, hit] = targets[i];
    const Ref<QZChassis> chassis = part->RobotChassis();
    const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
    if (!robot || !IsDue(robot)) continue;
    part->ReceiveDamage(*this, 0.f);
    if (robot->Health() <= 0.f) MarkDead(part);
    if (i == 0 && leftLaserExplosionHit) {
      leftLaserExplosionHit->object()->SetPosition(hit.point + hit.normal * explosionHitOffset);
      leftLaserExplosionHit->Play();
    }
    if (i + 1 == targets.size() && rightLaserExplosionHit) {
      const Ref<SceneObject> right = laser.RightRayPoint();
      if (const auto back = Physics::SphereCast(right->Position() + right->Up() * kRayPointOffset, 0.1f, right->Up(),
                                                laser.maxRayDistance, allLayersIgnoreMyself, Triggers::Ignore)) {
        rightLaserExplosionHit->object()->SetPosition(back->point + back->normal * explosionHitOffset);
        rightLaserExplosionHit->Play();
      }
    }
  }
  return !targets.empty();
}

// A robot the beam killed crackles where it lies, once.
void ElectricBarrier::MarkDead(const Ref<QZPart>& part) {
  CrackleOverDeadRobot(part, _electricVFX, object(), _saveObjectDead);
}

void ElectricBarrier::LayLine(LaserElectric& laser) {
  const Ref<LineRenderer> line = laser.LaserLineRenderer();
  if (!line) return;
  const Vec3 first = laser.LeftRayPoint()->LocalPosition() + Vec3(kRayPointOffset, 0.f, 0.f);
  const Vec3 last = laser.RightRayPoint()->LocalPosition() - Vec3(kRayPointOffset, 0.f, 0.f);
  line->points.resize(segmentLength + 1);
  for (int i = 0; i <= segmentLength; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segmentLength);
    Vec3 point = first + (last - first) * t;
    if (i >= 2 && i <= segmentLength - 1) {
      point.y += amplitude * std::sin((t + Time::Now()) * std::numbers::pi_v<float> * frequency);
    }
    line->points[i] = point;
  }
}

}  // namespace qz
