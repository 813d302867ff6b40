#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "game/ai/radar_detector.h"
#include "game/foundation/prelude.h"

namespace qz {

class IAttackable;
class QZRobot;

/// The layers on which an area skill may hurt objects: all but the raycast-ignoring layer, "Ground" and the layer of
/// every fighting robot. Robots are hit through the radar's robot scan instead.
LayerMask GetDamagableObjectLayers();

/// The living robots of other teams than `own` among the radar's robots, as a copy in the radar's order.
std::vector<Ref<QZRobot>> EnemiesInRadar(RadarDetector& radar, const QZRobot& own);

/// Hits every damageable object in the radar's reach that is no robot part, once for each of its colliders.
void HitObjectsInRadar(RadarDetector& radar, IAttackable& attacker);

}  // namespace qz
