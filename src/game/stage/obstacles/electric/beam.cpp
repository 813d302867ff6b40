/*
 * Turns two ray points into a beam that can be cast, drawn and made to hurt what it meets.
 * BeamRays::Prepare must run first, because the reach and rest position it stores feed the far
 * effect's cast and the one-pillar beam. HurtAlong then gathers the parts in the way, asks its
 * caller about each and shows the hit effects, while the wavy line is laid separately at draw
 * time. RobotHitClock gives callers the pause between two hits on one robot.
 */
#include "game/stage/obstacles/electric/beam.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/effects/lines/line_renderer.h"
#include "engine/effects/particle_effect.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"
#include "game/stage/terrain/utility_props.h"

namespace qz {

ENGINE_DESCRIBE(BeamRays) { FIELD(laserModel); }

Ref<LineRenderer> BeamRays::LaserLineRenderer() const { return laserModel->Get<LineRenderer>(); }

void BeamRays::ShowLine(bool shown) const {
  if (!laserModel) return;
  if (const Ref<LineRenderer> line = LaserLineRenderer()) line->SetEnabled(shown);
}

void BeamRays::Prepare(int segments, float amplitude, float frequency) {
  // Measured once, since FollowStopper may move the right point later and a reach taken then would
  // shrink with it.
  maxRayDistance = beam::ReachBetween(LeftRayPoint(), RightRayPoint());
  originalRightRayPointPos = RightRayPoint()->LocalPosition();
  const Ref<LineRenderer> line = LaserLineRenderer();
  if (!line) return;
  line->SetEnabled(true);
  line->points.assign(segments + 1, kZero);
  // The wave runs on whether the line is drawn or not, so it is laid only when it is.
  line->layOut = [model = laserModel, segments, amplitude, frequency](std::vector<Vec3>& points) {
    if (model && model->ChildCount() >= 2) {
      beam::Lay(points, model->Child(0)->LocalPosition(), model->Child(1)->LocalPosition(), segments, amplitude,
                frequency);
    }
  };
}

namespace beam {

float ReachBetween(const Ref<SceneObject>& left, const Ref<SceneObject>& right) {
  // Points 5 apart give 4.4774; points closer than 0.5226 give a negative reach, which PartsAlong
  // clamps to zero.
  return Distance(left->Position(), right->Position()) - 2.f * kRayPointOffset;
}

void FollowStopper(const Ref<SceneObject>& left, const Ref<SceneObject>& right, Vec3 originalRight, float maxDistance,
                   LayerMask layers) {
  const Vec3 from = left->Position() + left->Up() * kRayPointOffset;
  const auto hit = Physics::SphereCast(from, kRadius, left->Up(), maxDistance, layers, Triggers::Ignore);
  if (!hit) {
    right->SetLocalPosition(originalRight);
  } else if (hit->collider && hit->collider->object()->Get<LaserStopper>()) {
    // The end goes one cast radius beyond the contact, so the beam runs into the stopper instead
    // of ending at its face.
    right->SetPosition(hit->point + Normalized(hit->point - left->Position()) * kRadius);
  }
}

void PartsAlong(Met& met, const Ref<SceneObject>& left, const Ref<SceneObject>& right, LayerMask layers, size_t limit) {
  const Vec3 from = left->Position() + left->Up() * kRayPointOffset;
  const float length = std::max(ReachBetween(left, right), 0.f);
  met.parts.clear();
  Physics::SphereCastAll(met.hits, from, kRadius, left->Up(), length, layers, Triggers::Ignore, met.cast);
  // The limit counts raw hits, so scenery in the beam uses up places too.
  if (met.hits.size() > limit) met.hits.resize(limit);
  for (const CastHit& hit : met.hits) {
    if (!hit.collider) continue;
    if (const Ref<QZPart> part = hit.collider->object()->Get<QZPart>()) met.parts.emplace_back(part, hit);
  }
  met.hits.clear();
}

std::optional<CastHit> CastFrom(const Ref<SceneObject>& from, float maxDistance, LayerMask layers) {
  return Physics::SphereCast(from->Position() + from->Up() * kRayPointOffset, kRadius, from->Up(), maxDistance, layers,
                             Triggers::Ignore);
}

void HitEffects::Show(size_t index, size_t count, const CastHit& hit, const Ref<SceneObject>& right, float maxDistance,
                      LayerMask layers) const {
  if (index == 0 && nearEffect) {
    nearEffect->object()->SetPosition(hit.point + hit.normal * lift);
    nearEffect->Play();
  }
  if (index + 1 == count && farEffect) {
    if (const auto back = CastFrom(right, maxDistance, layers)) {
      farEffect->object()->SetPosition(back->point + back->normal * lift);
      farEffect->Play();
    }
  }
}

void HitEffects::Stop() const {
  if (nearEffect) nearEffect->Stop();
  if (farEffect) farEffect->Stop();
}

void Lay(std::vector<Vec3>& points, Vec3 leftLocal, Vec3 rightLocal, int segments, float amplitude, float frequency) {
  const Vec3 first = leftLocal + Vec3(kRayPointOffset, 0.f, 0.f);
  const Vec3 last = rightLocal - Vec3(kRayPointOffset, 0.f, 0.f);
  points.resize(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    Vec3 point = first + (last - first) * t;
    if (i >= 2 && i <= segments - 1) {
      // At a frequency of 2.5 the beam spans one and a quarter waves, and the pattern repeats
      // every 0.8 seconds.
      point.y += amplitude * std::sin((t + Time::Now()) * std::numbers::pi_v<float> * frequency);
    }
    points[i] = point;
  }
}

}  // namespace beam

bool RobotHitClock::IsDue(const Ref<QZRobot>& robot, float interval) const {
  const auto found = std::ranges::find_if(last_, [&](const auto& entry) { return entry.first == robot; });
  // With an interval of 0.2 and a last hit at 3.0, the robot is not due at 3.1 but is at 3.3.
  return Time::Now() - (found == last_.end() ? 0.f : found->second) > interval;
}

void RobotHitClock::Stamp(const Ref<QZRobot>& robot) {
  // Robots that are gone read as null; dropping them keeps the list from growing with each rebuilt
  // robot.
  std::erase_if(last_, [](const auto& entry) { return !entry.first; });
  const auto found = std::ranges::find_if(last_, [&](const auto& entry) { return entry.first == robot; });
  if (found == last_.end()) {
    last_.emplace_back(robot, Time::Now());
  } else {
    found->second = Time::Now();
  }
}

bool RobotHitClock::TryHit(const Ref<QZRobot>& robot, float interval) {
  // A refused hit leaves the stamp alone; renewing it would put off the next hit for as long as
  // the robot stays in the beam.
  if (!IsDue(robot, interval)) return false;
  Stamp(robot);
  return true;
}

bool BeamRays::HurtAlong(LayerMask layers, const beam::HitEffects& hits,
                         const std::function<bool(const Ref<QZPart>&)>& isDue,
                         const std::function<void(const Ref<QZPart>&)>& hurt) const {
  // Taken out of the beam while it hurts, so that a beam asked again meanwhile starts a list of its own.
  beam::Met met = std::move(kept);
  beam::PartsAlong(met, LeftRayPoint(), RightRayPoint(), layers);
  const auto& targets = met.parts;
  for (size_t i = 0; i < targets.size(); ++i) {
    const auto& [part, hit] = targets[i];
    // Asked part by part, just before the hurt, so a caller that stamps a robot here refuses its
    // other parts in the same pass.
    if (!isDue(part)) continue;
    hurt(part);
    hits.Show(i, targets.size(), hit, RightRayPoint(), maxRayDistance, layers);
  }
  // Counts parts whose hit was refused too, so callers can tell a pause between hits from an empty
  // beam.
  const bool any = !met.parts.empty();
  met.parts.clear();
  kept = std::move(met);
  return any;
}

}  // namespace qz
