/*
 * Both visibility callbacks raise the same event code, and only the leading flag tells listeners
 * whether the object came into view or left it.
 */
#include "game/match/arrows/notify_on_visible.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(NotifyOnVisible) {}

void NotifyOnVisible::OnBecameVisible() {
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotVisibleOnScreen, true, object()->InstanceId());
}

void NotifyOnVisible::OnBecameInvisible() {
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotVisibleOnScreen, false, object()->InstanceId());
}

}  // namespace qz
