#pragma once

#include "game/foundation/events/event_params.h"

namespace qz {

class Competitor;
class QZRobot;

/// Whether the competitor fights for the player on this device.
bool IsLocalPlayer(const Competitor& competitor);
/// The robot in that slot of a raise when it is the local player's; empty otherwise.
Ref<QZRobot> LocalRobotIn(const EventParams& params, int index);

}  // namespace qz
