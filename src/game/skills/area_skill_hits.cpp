/*
 * Splits the harm of an area skill in two: EnemiesInRadar only picks robots for the caller, while
 * HitObjectsInRadar damages other objects itself. Robot layers and robot parts are kept out of the
 * second way, so that a robot is not hit by both.
 */
#include "game/skills/area_skill_hits.h"

#include "game/robot/body/damage_interfaces.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"

namespace qz {

LayerMask GetDamagableObjectLayers() {
  // Every layer but 2 (ignore raycast) and "Ground"; each robot's layer is then taken out again.
  const int ground = LayerOf("Ground");
  // With "Ground" on layer 8 and one robot on layer 10, the mask goes from 0xFFFFFFFB to
  // 0xFFFFFEFB to 0xFFFFFAFB.
  uint32_t bits = ~(uint32_t{1} << 2);
  // A shift by a negative number is undefined, so such a layer takes nothing out.
  if (ground >= 0) bits &= ~(uint32_t{1} << ground);
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (robot) bits &= ~(uint32_t{1} << robot->RobotLayer());
  }
  return LayerMask{bits};
}

std::vector<Ref<QZRobot>> EnemiesInRadar(RadarDetector& radar, const QZRobot& own) {
  std::vector<Ref<QZRobot>> enemies;
  const RadarDetector::RobotList* robots = radar.ScanAllRobotsInDetectArea();
  if (!robots) return enemies;
  for (const RadarDetector::RobotHit& hit : *robots) {
    // Teammates share the blast's reach but never its harm.
    if (hit.robot && !hit.robot->IsDead() && hit.robot->TeamId() != own.TeamId()) enemies.push_back(hit.robot);
  }
  return enemies;
}

void HitObjectsInRadar(RadarDetector& radar, IAttackable& attacker) {
  const auto objects = radar.ScanAllObjectsInDetectArea<IDamagable>(
      GetDamagableObjectLayers(), Triggers::Include,
      [](const Ref<IDamagable>& damagable) { return !dynamic_cast<QZPart*>(damagable.get()); });
  if (!objects) return;
  for (const auto& hit : *objects) {
    if (hit.component) hit.component->ReceiveDamage(attacker, 0.f);
  }
}

}  // namespace qz
