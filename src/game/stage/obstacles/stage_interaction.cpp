/*
 * Sends one analytics event per call, naming the stage and the object, after checking that the
 * robot belongs to the local player. The part overload finds the robot through the chassis and
 * passes null if there is none, which yields false.
 */
#include "game/stage/obstacles/stage_interaction.h"

#include <string>

#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

bool ReportStageInteraction(const Ref<QZRobot>& robot, std::string_view objectType) {
  try {
    const Ref<QZFightingStage> stage = QZFightingStage::Instance();
    if (!robot || !stage || !robot->PersonalInfo() || !robot->PersonalInfo()->isLocal()) return false;
    std::string stageName = stage->object()->name();
    // Cuts exactly the 15 characters of the suffix, so "Arena Variant(Clone)" is reported as
    // "Arena"; a name without it is sent unchanged.
    if (const size_t at = stageName.find(" Variant(Clone)"); at != std::string::npos) stageName.erase(at, 15);
    GameEventHandler::Invoke(DesignEvent::StageInteraction, stageName, std::string(objectType));
    LogInfo("Key - statgeID: {} | objectType: {}", stageName, objectType);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ReportStageInteraction(const Ref<QZPart>& part, std::string_view objectType) {
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  return ReportStageInteraction(chassis ? chassis->Robot() : nullptr, objectType);
}

}  // namespace qz
