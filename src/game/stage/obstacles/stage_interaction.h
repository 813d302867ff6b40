#pragma once

#include <string_view>

#include "game/foundation/prelude.h"

namespace qz {

class QZPart;
class QZRobot;

/// Tells analytics that the local player's robot set off a stage object, when there is a fighting stage; answers
/// whether it did. It never throws, so that it cannot stop the object.
bool ReportStageInteraction(const Ref<QZRobot>& robot, std::string_view objectType);
/// The same for the robot that `part` is mounted on.
bool ReportStageInteraction(const Ref<QZPart>& part, std::string_view objectType);

}  // namespace qz
