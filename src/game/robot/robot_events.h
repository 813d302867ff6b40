#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// What happens to a robot's body.
ENGINE_ENUM(RobotStatusEventCode,
    OnModelSpawned,                    // [robot, the chassis body's scene object, first build bool]
    OnModelDespawned,                  // [robot], before its body is replaced
    OnRobotReceiveForce,               // [hit chassis, attacker's chassis or empty, speed of the hit body float]
    OnRobotDamaged,                    // [robot, damage float, force float, IAttackable attacker]
    OnRobotImmobilized,                // [robot]
    OnRobotRecoveredFromImmobilized,   // [robot]
    OnRobotVisibleOnScreen,            // [visible bool, id of the reporting scene object int]
    OnRobotEffectApplied,              // [robot, effect]
    OnRobotEffectRemoved);  // [robot, effect]

/// The life of anything that fights.
ENGINE_ENUM(CompetitorStatusEventCode,
    OnHealthChanged,          // [competitor, HealthChangedEventData]
    OnCompetitorJoined,       // [competitor], after every build
    OnCompetitorLeft,         // [competitor]; a QZRobot does not raise it
    OnCompetitorBeforeDied);  // [competitor], first thing whenever health is set to 0

/// A transforming body changes form.
ENGINE_ENUM(BodyTransformerEventCode,
    OnTransformationStarted,   // [BodyTransformer, seconds float]
    OnTransformationEnded);  // [BodyTransformer, seconds float]

/// The panel on which the player times a flip back onto the wheels.
ENGINE_ENUM(FlipTimingEvent,
    Open,    // no parameters
    Close,   // no parameters
    Flip);  // [FlipForce]

/// Paid help during a fight. No parameters.
ENGINE_ENUM(AssistiveEventCode, Flip);

}  // namespace qz
