#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// What animation clips call at their keyed moments.
class AnimationEventTrigger : public Component {
 public:
  /// One keyed moment.
  struct TriggeredEventData {
    Ref<AnimationEventTrigger> animationEventTrigger;
    std::string stringParam;
  };

  void TriggerAnimationEvent(std::string stringParam);
  /// The listeners as they are now; later changes do not reach the copy.
  Event<TriggeredEventData> GetInvocationList() const { return OnAnimationEventTriggered; }

  Event<TriggeredEventData> OnAnimationEventTriggered;

 private:
  ENGINE_TYPE(AnimationEventTrigger, Component);
};

/// Runs authored actions for the texts that the `AnimationEventTrigger` on its object reports.
class AnimationEventListener : public Component {
 public:
  /// One text, compared exactly, and what it does.
  struct EventTuple {
    ENGINE_RECORD(EventTuple);
    std::string eventString;
    ActionList<> action;
  };

 private:
  ENGINE_TYPE(AnimationEventListener, Component);
  void OnCreate() override;
  void OnTriggered(const AnimationEventTrigger::TriggeredEventData& data);

  std::vector<EventTuple> eventList;
};

}  // namespace qz
