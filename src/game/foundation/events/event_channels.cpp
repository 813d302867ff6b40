/*
 * Links channel assets to the bus: while a channel is enabled with a code set, a raise of that
 * code calls its RaiseEvent, which passes it to the listeners of onEventRaised. Calling RaiseEvent
 * directly reaches those listeners without raising the code on the bus.
 */
#include "game/foundation/events/event_channels.h"

#include "game/foundation/events/game_event_handler.h"

namespace qz {

ENGINE_DESCRIBE(BaseEventChannelSO) {
  FIELD(m_Description).Note("For authors only.");
  FIELD(m_EventCode);
}

ENGINE_DESCRIBE(VoidEventChannelSO) { ACTION(RaiseEvent); }

void VoidEventChannelSO::OnEnable() {
  if (m_EventCode) GameEventHandler::AddActionEvent(m_EventCode, this, &VoidEventChannelSO::RaiseEvent);
}

void VoidEventChannelSO::OnDisable() {
  // The code must be the one that OnEnable added; if it changed in between, this would name
  // another registration.
  if (m_EventCode) GameEventHandler::RemoveActionEvent(m_EventCode, this, &VoidEventChannelSO::RaiseEvent);
}

ENGINE_DESCRIBE(ParamsEventChannelSO) {}

void ParamsEventChannelSO::OnEnable() {
  if (m_EventCode) GameEventHandler::AddActionEvent(m_EventCode, this, &ParamsEventChannelSO::RaiseEvent);
}

void ParamsEventChannelSO::OnDisable() {
  if (m_EventCode) GameEventHandler::RemoveActionEvent(m_EventCode, this, &ParamsEventChannelSO::RaiseEvent);
}

}  // namespace qz
