#pragma once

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

}  // namespace qz
