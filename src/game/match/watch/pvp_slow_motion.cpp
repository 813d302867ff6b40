/*
 * Holds a slow-motion routine that finishes without waiting and a haptic component that stays
 * subscribed to robot damage for as long as it lives.
 */
#include "game/match/watch/pvp_slow_motion.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(PvPSlowMotion) {}

Routine PvPSlowMotion::StartSloMo_CR(Ref<QZChassis>, Ref<QZChassis>, float, bool, float, std::function<void()>) {
  co_return;  // Ends at once, without calling back.
}

ENGINE_DESCRIBE(PvPFightingHapticController) { FIELD(m_ForceThreshold); }

void PvPFightingHapticController::OnCreate() {
  // The handler takes no parameters, so the details of the hit are not passed on to it.
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotDamaged, this,
                                   &PvPFightingHapticController::OnRobotDamaged);
}

void PvPFightingHapticController::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnRobotDamaged, this);
}

}  // namespace qz
