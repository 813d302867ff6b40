#pragma once

#include <functional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/foundation/prelude.h"

namespace qz {

class QZChassis;
class QZPart;
class QZRobot;

// How summons tell prey from friends. Teams may share a physics layer, so a summon asks each robot its team.

/// The chassis that the part is mounted on, when it has a robot.
Ref<QZChassis> PartChassis(const QZPart& part);
/// The robot of the chassis that the part is mounted on; none for a loose part.
Ref<QZRobot> PartRobot(const QZPart& part);
/// Whether `robot` fights against `owner`: not the owner itself, and of another team. Without an owner, nobody is.
bool IsSummonEnemy(const Ref<QZRobot>& owner, const QZRobot& robot);

/// The robots with a part whose collider lies within `radius` of `centre`, each once by the chassis found first for
/// it, in the order found. `isPrey` picks among them; the chassis it is given always has a robot.
std::vector<Ref<QZChassis>> PreyInSphere(Vec3 centre, float radius, LayerMask layers,
                                         const std::function<bool(const QZChassis&)>& isPrey);
/// Of those that have a car, the one whose car stands nearest `centre`; ties keep the first found.
Ref<QZChassis> NearestPrey(Vec3 centre, float radius, LayerMask layers,
                           const std::function<bool(const QZChassis&)>& isPrey);

}  // namespace qz
