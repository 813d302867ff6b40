/*
 * A routine begun in OnStart alternates SetDown and Thrust for as long as it runs, and these two
 * move the spikes by tween and switch the obstacle, trigger box and fake wall to match. Collisions
 * come in separately through the callback that OnCreate hooks up, and OnSpikeCollisionEnter
 * bounces robots that outlive the stab. The flag _isDamage is true only from the start of a thrust
 * until the spikes are fully up.
 */
#include "game/stage/obstacles/traps/spike_trap.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/foundation/callbacks/contact_callbacks.h"
#include "game/items/parts/qz_part_so.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/stage/obstacles/qz_obstacle_part.h"

namespace qz {

ENGINE_DESCRIBE(SpikeTrap) {
  FIELD(_spikes);
  FIELD(_wallFake);
  FIELD(_navMeshObstacle);
  FIELD(_spikeOnCollisionCallback);
  FIELD(_triggerBox);
  FIELD(_firstState);
  FIELD(_forceMode);
  FIELD(_force);
  FIELD(_startDelay);
  FIELD(_inactiveInSecond);
  FIELD(_activeInSecond);
}

void SpikeTrap::OnCreate() {
  Base::OnCreate();
  if (const Ref<QZObstaclePart> part = object()->Get<QZObstaclePart>()) _spikeTrapSO = part->PartSO();
  if (_spikeOnCollisionCallback)
    _spikeOnCollisionCallback->onCollisionEnter.Add(this, &SpikeTrap::OnSpikeCollisionEnter);
}

// The trap keeps its own rhythm rather than the weapons' random wake-up.
void SpikeTrap::OnStart() {
  // Two routines at once would flip the same spikes against each other, so an earlier one is
  // stopped first.
  if (_startBehaviorCR) _startBehaviorCR.Stop();
  _startBehaviorCR = Start(StartBehavior());
}

Routine SpikeTrap::StartBehavior() {
  co_await Seconds(_startDelay);
  SpikeState state = _firstState;
  // With the default times a cycle takes 5 seconds: 2 down, then 3 that include the 0.1 second
  // rise.
  while (true) {
    if (state == SpikeState::Inactive) {
      SetDown();
      co_await Seconds(_inactiveInSecond);
      state = SpikeState::Active;
    } else {
      Thrust();
      co_await Seconds(_activeInSecond);
      state = SpikeState::Inactive;
    }
  }
}

void SpikeTrap::SetDown() {
  if (_navMeshObstacle) _navMeshObstacle->SetEnabled(false);
  _isDamage = false;
  if (_spikes) tween::MoveLocalY(_spikes, -0.45f, 0.08f).Ease(Ease::Linear);
  if (_wallFake) _wallFake->SetActive(false);
}

void SpikeTrap::Thrust() {
  _isDamage = true;
  if (_navMeshObstacle) _navMeshObstacle->SetEnabled(true);
  if (_triggerBox) _triggerBox->SetEnabled(true);
  // Ends the thrust once the spikes have risen. The active time has to outlast the 0.1 second
  // tween, so that this runs before the next SetDown.
  auto up = [this] {
    _isDamage = false;
    if (_triggerBox) _triggerBox->SetEnabled(false);
    if (_wallFake) _wallFake->SetActive(true);
  };
  if (_spikes) {
    tween::MoveLocalY(_spikes, 0.f, 0.1f).Ease(Ease::Linear).OnComplete(this, up);
  } else {
    // With no spikes to move there is no tween to wait for; without this call the trigger box and
    // _isDamage would stay on.
    up();
  }
}

void SpikeTrap::OnSpikeCollisionEnter(const Contact& contact) {
  // The part's data supplies the attack value that the robot's health is compared with below.
  if (!_spikeTrapSO) return;
  const Ref<SceneObject> other = contact.OtherObject();
  if (!other) return;
  const Ref<QZPart> part = other->Get<QZPart>();
  const Ref<RigidBody> body = other->Get<RigidBody>();
  if (!part || !body || !other->Get<CarPhysics>()) return;
  const Ref<QZChassis> chassis = part->RobotChassis();
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  // A stab that kills is not followed by a bounce.
  if (!robot || robot->Health() <= _spikeTrapSO->CalCurrentAttack()) return;
  // Equal counts as killed: against an attack of 50, a robot with 50 health is not bounced and one
  // with 51 is.
  body->AddForce(kUp * _force, _forceMode);
}

}  // namespace qz
