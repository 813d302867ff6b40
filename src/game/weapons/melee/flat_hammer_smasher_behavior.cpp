#include "game/weapons/melee/flat_hammer_smasher_behavior.h"

#include "engine/physics/rigid_body.h"
#include "game/framework/motion/vorovi.h"

namespace qz {

ENGINE_DESCRIBE(FlatHammerSmasherBehavior) {
  FIELD(m_StartDelay);
  FIELD(m_WarningColorAnimation);
}

void FlatHammerSmasherBehavior::PlayWarning() {
  if (m_WarningColorAnimation) m_WarningColorAnimation->Play();
}

void FlatHammerSmasherBehavior::RewindWarning() {
  if (m_WarningColorAnimation) m_WarningColorAnimation->Rewind();
}

// No random delay: the hammer stays frozen for its own.
Routine FlatHammerSmasherBehavior::StartSmasher() {
  PrepareArm();
  if (rb) rb->SetKinematic(true);
  SetEnabled(false);
  co_await Seconds(m_StartDelay);
  if (rb) rb->SetKinematic(false);
  // A robot disarmed meanwhile keeps its hammer off until it is armed again.
  if (!IsRobotDisarmed()) SetEnabled(true);
  PlayWarning();
  co_await StartBehaviour_CR();
}

Routine FlatHammerSmasherBehavior::StartBehaviour_CR() {
  PlayWarning();
  co_await Seconds(0.5f);
  while (true) {
    _isEnable = true;
    ChangeMomentumDirection();
    co_await Seconds(timeToLiftUp);
    RewindWarning();
    _isEnable = IsFixedBlade();
    ChangeMomentumDirection();
    co_await Seconds(attackCycleTime * 0.5f);
    PlayWarning();
    co_await Seconds(attackCycleTime * 0.5f);
    RewindWarning();
  }
}

}  // namespace qz
