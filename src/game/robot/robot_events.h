#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class QZRobot;
class QZChassis;
class Competitor;
class BodyTransformer;
class CombatEffect;
enum class FlipForce : int;

/// What happens to a robot's body.
QZ_EVENT_CODES(RobotStatusEventCode,
    (OnModelSpawned, Ref<QZRobot>, Ref<SceneObject>, bool),  // [robot, the chassis body's object, first build]
    (OnModelDespawned, Ref<QZRobot>),  // before its body is replaced
    (OnRobotReceiveForce, Ref<QZChassis>, Ref<QZChassis>, float),  // [hit, attacker or empty, speed of the hit body]
    (OnRobotDamaged, Ref<QZRobot>, float, float, Ref<Object>),  // [robot, damage, force, IAttackable attacker]
    (OnRobotImmobilized, Ref<QZRobot>),
    (OnRobotRecoveredFromImmobilized, Ref<QZRobot>),
    (OnRobotVisibleOnScreen, bool, int),  // [visible, id of the reporting scene object]
    (OnRobotEffectApplied, Ref<QZRobot>, std::shared_ptr<CombatEffect>),
    (OnRobotEffectRemoved, Ref<QZRobot>, std::shared_ptr<CombatEffect>));

/// The life of anything that fights.
QZ_EVENT_CODES(CompetitorStatusEventCode,
    (OnHealthChanged, Ref<Competitor>, Box),  // [competitor, Competitor::HealthChangedEventData]
    (OnCompetitorJoined, Ref<Competitor>),  // after every build
    (OnCompetitorLeft, Ref<Competitor>),  // a QZRobot does not raise it
    (OnCompetitorBeforeDied, Ref<Competitor>));  // first thing whenever health is set to 0

/// A transforming body changes form.
QZ_EVENT_CODES(BodyTransformerEventCode,
    (OnTransformationStarted, Ref<BodyTransformer>, float),  // [body, seconds]
    (OnTransformationEnded, Ref<BodyTransformer>, float));

/// The panel on which the player times a flip back onto the wheels.
QZ_EVENT_CODES(FlipTimingEvent, (Open), (Close), (Flip, FlipForce));

/// Paid help during a fight.
QZ_EVENT_CODES(AssistiveEventCode, (Flip));

}  // namespace qz
