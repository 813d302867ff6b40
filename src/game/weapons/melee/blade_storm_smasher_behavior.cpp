/*
 * Repeats a smasher's cycle with a cutting phase added: strike, wait, switch the continuous
 * collider on and off again, lift, rest.
 */
#include "game/weapons/melee/blade_storm_smasher_behavior.h"

#include "game/weapons/colliders/blade_storm_continuous_collider.h"

namespace qz {

ENGINE_DESCRIBE(BladeStormSmasherBehavior) {
  FIELD(m_WaitContinous);
  FIELD(m_BladeStormContinousDuration);
  REQUIRED(m_BladeStormContinousCollider);
}

Routine BladeStormSmasherBehavior::StartBehaviour_CR() {
  while (true) {
    _isEnable = true;
    ChangeMomentumDirection();
    co_await Seconds(m_WaitContinous);
    if (m_BladeStormContinousCollider) m_BladeStormContinousCollider->EnableContinous();
    co_await Seconds(m_BladeStormContinousDuration);
    if (m_BladeStormContinousCollider) m_BladeStormContinousCollider->DisableContinous();
    co_await Seconds(timeToLiftUp);
    _isEnable = IsFixedBlade();
    ChangeMomentumDirection();
    // Of the waits in this cycle only this one goes through CustomWaitForSeconds; the spinning and
    // the lift take plain seconds.
    co_await CustomWaitForSeconds(attackCycleTime);
  }
}

}  // namespace qz
