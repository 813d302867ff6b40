/*
 * Takes a floor tile through rest, charge and live phases, and shocks the listed parts in waves
 * while it is live. A tile either runs its own endless cycle or waits for a controller group to
 * call OnController and OffController; both ways go through the same Inactive, Charge and Active
 * steps. Trigger events fill the list of parts that the damage routine reads. The group controller
 * passes the live state along its groups, one turn each.
 */
#include "game/stage/obstacles/electric/electric_floor.h"

#include "game/stage/obstacles/electric/death_crackle.h"

#include <algorithm>

#include "engine/effects/particle_effect.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(ElectricFloor) {
  FIELD(_isControllerGroup);
  FIELD(navMeshObstacle);
  FIELD(_startColor);
  FIELD(_inactiveColor);
  FIELD(_activeColor);
  FIELD(_firstElectricState);
  FIELD(_startDelay);
  FIELD(_inactiveInSecond);
  FIELD(_chargeInSecond);
  FIELD(_activeInSecond);
  FIELD(_electricVFX);
  FIELD(_paintSlot);
  FIELD(_damagePerWave);
  FIELD(_causeDamageSpeedPerSec);
  FIELD(_meshRendererOutlineObject);
  FIELD(_meshRendererThunderObject);
}

void ElectricFloor::OnCreate() {
  _zoneTrigger = object()->Get<Collider>();
  // Room for a battle's robots, as they come onto it in the middle of a physics step.
  _qzPartsTrigger.reserve(16);
}

void ElectricFloor::OnStart() {
  // A tile driven by a group gets no cycle of its own, which would otherwise switch it against the
  // group's turns.
  if (!_isControllerGroup) OnRunningElectricCR = Start(OnActiveAndInActiveElectic());
}

void ElectricFloor::SetColors(Color outline, Color thunder) {
  // The current colours are remembered because the next fade starts from them, even if it cuts a
  // running one short.
  _outlineColor = outline;
  _thunderColor = thunder;
  if (_meshRendererOutlineObject) _meshRendererOutlineObject->Paint(_paintSlot, outline);
  if (_meshRendererThunderObject) _meshRendererThunderObject->Paint(_paintSlot, thunder);
}

void ElectricFloor::TweenColors(Color to, float seconds, bool easeThunder) {
  // Fades still running are ended first, or old and new ones would write the same colours in turn.
  tween::Kill(this);
  const Color outline = _outlineColor, thunder = _thunderColor;
  tween::Value(this, 0.f, 1.f, seconds, [this, outline, to](float t) {
    // Each of the two fades passes the other colour through as it stands, so they can run side by
    // side with different easing.
    SetColors(Lerp(outline, to, t), _thunderColor);
  }).Ease(Ease::Linear);
  auto thunderTween = tween::Value(this, 0.f, 1.f, seconds,
                                   [this, thunder, to](float t) { SetColors(_outlineColor, Lerp(thunder, to, t)); });
  if (!easeThunder) thunderTween.Ease(Ease::Linear);
}

Routine ElectricFloor::OnActiveAndInActiveElectic() {
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopLoopSFX(object());
  if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
  if (_electricVFX) _electricVFX->looping = false;
  _qzPartsTrigger.clear();
  SetColors(_startColor, _startColor);
  if (_zoneTrigger) _zoneTrigger->SetEnabled(false);
  co_await Seconds(_startDelay);
  // The first state only picks where the loop is entered. With the default times a tile that
  // starts in Charge goes live 1 second after the delay, rests from second 4 and charges again at
  // second 6.
  ElectricState state = _firstElectricState;
  while (true) {
    switch (state) {
      case ElectricState::Inactive:
        Inactive();
        co_await Seconds(_inactiveInSecond);
        state = ElectricState::Charge;
        break;
      case ElectricState::Charge:
        Charge();
        co_await Seconds(_chargeInSecond);
        state = ElectricState::Active;
        break;
      case ElectricState::Active:
        Active();
        co_await Seconds(_activeInSecond);
        state = ElectricState::Inactive;
        break;
    }
  }
}

void ElectricFloor::Inactive() {
  _isLive = false;
  if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
  if (_electricVFX) {
    _electricVFX->looping = false;
    _electricVFX->Stop();
  }
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopLoopSFX(object());
  // Emptied by hand along with switching the zone off, so the next live phase does not begin with
  // parts listed in this one.
  _qzPartsTrigger.clear();
  TweenColors(_inactiveColor, 1.f, false);
  if (_zoneTrigger) _zoneTrigger->SetEnabled(false);
  if (OnTakeDamageEverySecondCR) OnTakeDamageEverySecondCR.Stop();
}

void ElectricFloor::Charge() {
  // The navigation hole opens already while charging, so drivers have the charge time to keep
  // clear before the first shock.
  if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
  TweenColors(_activeColor, _chargeInSecond, true);
}

void ElectricFloor::Active() {
  _isLive = true;
  if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
  // Ends the charge fade, which could otherwise still write a colour over the full one set next.
  tween::Kill(this);
  SetColors(_activeColor, _activeColor);
  if (_electricVFX) {
    _electricVFX->looping = true;
    _electricVFX->Play();
  }
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    // The loop is tied to this object, which is how Inactive finds it again to stop it.
    sound->PlayLoopSFX(SFX::ElectricFloor, 0.1f, true, true, object());
  }
  if (_zoneTrigger) _zoneTrigger->SetEnabled(true);
  // A second Active without an Inactive between them would otherwise leave two damage routines
  // running and double the shocks.
  if (OnTakeDamageEverySecondCR) OnTakeDamageEverySecondCR.Stop();
  OnTakeDamageEverySecondCR = Start(OnTakeDamageEverySecond());
}

void ElectricFloor::OnController() {
  if (OnControllerCR) OnControllerCR.Stop();
  OnControllerCR = Start(DelayOnController());
}

Routine ElectricFloor::DelayOnController() {
  Charge();
  co_await Seconds(_chargeInSecond);
  Active();
}

void ElectricFloor::OffController() {
  // A charge still waiting must be stopped too: with a charge of 1 second, a tile switched off
  // after 0.4 would otherwise go live 0.6 seconds later.
  if (OnControllerCR) OnControllerCR.Stop();
  Inactive();
}

void ElectricFloor::OnTriggerEnter(Ref<Collider> other) {
  if (!other) return;
  const Ref<QZPart> part = other->object()->Get<QZPart>();
  // Only a part whose object also carries the car physics is listed, so a robot's other parts add
  // no shocks of their own.
  if (part && other->object()->Get<CarPhysics>()) _qzPartsTrigger.push_back(part);
}

void ElectricFloor::OnTriggerExit(Ref<Collider> other) {
  if (!other) return;
  const Ref<QZPart> part = other->object()->Get<QZPart>();
  // One exit removes one entry, so a part that came in through two colliders stays listed until
  // both have left.
  if (const auto found = std::ranges::find(_qzPartsTrigger, part); part && found != _qzPartsTrigger.end()) {
    _qzPartsTrigger.erase(found);
  }
}

Routine ElectricFloor::OnTakeDamageEverySecond() {
  while (true) {
    std::erase_if(_qzPartsTrigger, [](const Ref<QZPart>& part) { return !part; });
    // The wave works on a copy, because damage may change the list while it is being walked; the
    // null test below covers parts destroyed by an earlier shock of the same wave.
    const std::vector<Ref<QZPart>> standing = _qzPartsTrigger;
    for (const Ref<QZPart>& part : standing) {
      if (!part) continue;
      const Ref<QZChassis> chassis = part->RobotChassis();
      const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
      if (!robot) continue;
      // Health is read before the shock, so a robot killed by one wave crackles from the next, if
      // its part is still listed.
      if (robot->Health() > 0.f) {
        part->ReceiveDamage(*this, 0.f);
      } else {
        MarkDead(part);
      }
    }
    co_await Seconds(_causeDamageSpeedPerSec);
  }
}

void ElectricFloor::MarkDead(const Ref<QZPart>& part) {
  CrackleOverDeadRobot(part, _electricVFX, object(), _saveObjectDead);
}

ENGINE_DESCRIBE(ElectricFloorGroup) { FIELD(ElectricFloor); }

ENGINE_DESCRIBE(ElectricFloorControllerGroup) {
  FIELD(enableDuration);
  FIELD(_electricFloorGroups);
}

void ElectricFloorControllerGroup::OnStart() {
  // Without groups Run would never reach its wait and would loop forever in one frame.
  if (!_electricFloorGroups.empty()) Start(Run());
}

void ElectricFloorControllerGroup::DisableAllLazer() {
  for (const ElectricFloorGroup& group : _electricFloorGroups) {
    for (const Ref<ElectricFloor>& floor : group.ElectricFloor) {
      if (floor) floor->OffController();
    }
  }
}

Routine ElectricFloorControllerGroup::Run() {
  while (true) {
    // Each round starts from dark, which also ends the last group's turn, as no later group
    // follows to switch it off.
    DisableAllLazer();
    for (size_t x = 0; x < _electricFloorGroups.size(); ++x) {
      const auto& group = _electricFloorGroups[x].ElectricFloor;
      for (size_t i = 0; i < group.size(); ++i) {
        if (x > 0) {
          const auto& previous = _electricFloorGroups[x - 1].ElectricFloor;
          if (i < previous.size() && previous[i]) previous[i]->OffController();
        }
        if (group[i]) group[i]->OnController();
      }
      // The turn includes the charge: with 3 seconds here and a charge of 1, a tile is live for 2,
      // and three groups make a round of 9.
      co_await Seconds(enableDuration);
    }
  }
}

}  // namespace qz
