/*
 * Carries a text from an animation clip to authored actions: the listener subscribes to the
 * trigger in `OnCreate`, and each text raised there is compared with its list.
 */
#include "game/foundation/callbacks/animation_callbacks.h"

namespace qz {

ENGINE_DESCRIBE(AnimationEventTrigger) { ACTION(TriggerAnimationEvent); }

void AnimationEventTrigger::TriggerAnimationEvent(std::string stringParam) {
  OnAnimationEventTriggered.Raise({this, std::move(stringParam)});
}

ENGINE_DESCRIBE(AnimationEventListener::EventTuple) {
  FIELD(eventString);
  FIELD(action);
}

ENGINE_DESCRIBE(AnimationEventListener) {
  FIELD(eventList);
  SHORT_FORM(eventList);
}

void AnimationEventListener::OnCreate() {
  if (const auto trigger = Get<AnimationEventTrigger>()) {
    trigger->OnAnimationEventTriggered.Add(this, &AnimationEventListener::OnTriggered);
  }
}

void AnimationEventListener::OnTriggered(const AnimationEventTrigger::TriggeredEventData& data) {
  for (const EventTuple& tuple : eventList) {
    // The walk goes on after a match, so two entries with the same text both run.
    if (tuple.eventString == data.stringParam) tuple.action.Raise();
  }
}

}  // namespace qz
