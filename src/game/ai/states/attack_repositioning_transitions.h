#pragma once

#include "game/ai/states/ai_bot_state.h"

namespace qz {

class AttackingTargetState;
class NormalPoint;

/// Bots of one fight share the costly escape test: each runs it every second frame, the half by its robot's layer.
bool IsOnEscapeTestFrame(const AIBotController& bot);

/// Sends a cornered attacker to the escape when a clearly more open spot is at hand and it has stayed cornered for a
/// while; each test after that wait lets it go by chance, and a miss starts the wait again.
class AttackingTargetToGettingOutDangerousZoneTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;
  float GetMaxTimeStayingInDangerousZone() const;
  float GetOutOfDangerousZoneProbability() const;

 private:
  ENGINE_TYPE(AttackingTargetToGettingOutDangerousZoneTransition, AIBotStateTransition);
  Ref<AttackingTargetState> attacking;
};

/// Backs off after a spell without causing damage; a bot pinned in front of its target takes a waypoint at the
/// target's flank as its new approach.
class AttackingTargetToReversingTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;
  /// On the bot's side of the target and outside its frontal cone.
  bool FilterPointPredicate(Vec3 point) const;

 private:
  ENGINE_TYPE(AttackingTargetToReversingTransition, AIBotStateTransition);
  void OnTargetReached(const Ref<INavigationPoint>& point);

  Ref<AttackingTargetState> attacking;
  Ref<NormalPoint> lentWaypoint;
  ListenerId reachListener = ListenerId::None;
};

}  // namespace qz
