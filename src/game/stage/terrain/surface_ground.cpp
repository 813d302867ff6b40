/*
 * Changes how cars drive on ice, mud or sand and hangs particle effects on the robots' wheels
 * meanwhile. OnRobotOnGround leads to Enter, which applies the change once, marks the robot and
 * spawns the effects; OnRobotOffGround leads to Exit, which reverses this. The mark in
 * robotEnterStateDict pairs an Undo with an earlier Apply, which matters because top speed is
 * multiplied rather than set. Each wheel effect then polls the robot's body by itself until it is
 * released or the body is gone.
 */
#include "game/stage/terrain/surface_ground.h"

#include "engine/effects/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/instantiate.h"
#include "game/foundation/events/event_params.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(WheelGroundEffect) {}
ENGINE_DESCRIBE(IceEffect) { FIELD(_iceVFX); }
ENGINE_DESCRIBE(MudEffect) { FIELD(_mudVFX); }
ENGINE_DESCRIBE(SandEffect) { FIELD(_sandVFX); }
ENGINE_DESCRIBE(MudSkinMark) {}
ENGINE_DESCRIBE(SurfaceGround) {}
ENGINE_DESCRIBE(IceGround) { FIELD(_iceEffectPrefab); }
ENGINE_DESCRIBE(MudGround) {
  FIELD(_mudEffectPrefab);
  FIELD(_mudSkidMarkPrefab);
}
ENGINE_DESCRIBE(SandGround) { FIELD(_sandEffectPrefab); }

// Wheel effects.

void WheelGroundEffect::SetUpEffect(Ref<RigidBody> target) {
  _rigidbodyTarget = target;
  // A second set-up replaces the running check, so that two loops do not drive the same particles.
  RunningEffectCR.Stop();
  RunningEffectCR = Start(RunningEffect());
}

Routine WheelGroundEffect::RunningEffect() {
  while (_rigidbodyTarget) {
    if (const Ref<ParticleEffect> vfx = Vfx()) {
      if (Length(_rigidbodyTarget->Velocity()) >= 1.f) {
        // The IsEmitting tests limit Play and Stop to real changes of state, instead of repeating
        // them at every check.
        if (!vfx->IsEmitting()) vfx->Play();
      } else if (vfx->IsEmitting()) {
        vfx->Stop();
      }
    }
    co_await Seconds(0.1f);
  }
}

// The check is stopped first, since a later pass could call Play again on particles meant to fade.
// Moving the object to `parent` keeps it from following the wheel during its last `lifetime`
// seconds.
void WheelGroundEffect::Release(Ref<SceneObject> parent, float lifetime) {
  RunningEffectCR.Stop();
  if (const Ref<ParticleEffect> vfx = Vfx()) {
    for (const Ref<ParticleEffect>& layer : vfx->object()->GetAllInChildren<ParticleEffect>(Inactive::Include)) {
      layer->looping = false;
    }
    vfx->Stop();
  }
  object()->SetParent(parent);
  Destroy(object(), lifetime);
}

// Surfaces.

void SurfaceGround::OnCreate() { SetUpContactTest(); }

bool SurfaceGround::IsOn(const QZRobot& robot) const {
  const auto entry = robotEnterStateDict.find(&robot);
  return entry != robotEnterStateDict.end() && entry->second;
}

void SurfaceGround::OnModelSpawned(const EventParams& params) {
  ContactGround::OnModelSpawned(params);
  // A rebuilt robot drives a fresh car: what this ground did to the old one is gone with it, and undoing it on the
  // new car would speed it up.
  if (const Ref<QZRobot> robot = params.size() > 0 ? params.Find<QZRobot>(0) : nullptr) {
    robotEnterStateDict.erase(robot.get());
  }
}

// OnEveryEnter comes before the mark is tested, so it also reaches robots already on the ground.
// The test keeps repeated calls from stacking: without it, two enters on mud would take a
// multiplier of 1 to 0.5 and then 0.25, and one Exit would only bring it back to 0.5.
void SurfaceGround::Enter(Ref<QZChassis> chassis) {
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
  if (!robot || !car) return;
  OnEveryEnter(*car);
  if (IsOn(*robot)) return;
  Apply(*car);
  robotEnterStateDict[robot.get()] = true;
  AddVFX(chassis);
}

void SurfaceGround::Exit(Ref<QZChassis> chassis) {
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
  // A robot without the mark was not changed by this ground, and undoing here would raise its top
  // speed, on mud from 1 to 2.
  if (!robot || !car || !IsOn(*robot)) return;
  Undo(*car);
  robotEnterStateDict[robot.get()] = false;
  RemoveVFX(chassis);
}

void SurfaceGround::AddVFX(Ref<QZChassis> chassis) {
  if (!chassis) return;
  const Ref<CarPhysics> car = chassis->CarPhysics();
  if (const Ref<SceneObject> skid = SkidMarkPrefab(); skid && car) {
    const Ref<SceneObject> mark = Instantiate(skid, car->object());
    mark->SetLocalPosition({0.f, -0.5f, -1.f});
    mark->SetLocalRotation(kNoRotation);
    if (const Ref<ParticleEffect> trail = mark->GetInChildren<ParticleEffect>()) trail->Play();
  }
  const Ref<SceneObject> prefab = EffectPrefab();
  if (!prefab) return;
  for (const QZChassis::PartContainer& slot : chassis->PartContainers()) {
    if (slot.PartSlotType != QZPartSlot::Wheels_1 && slot.PartSlotType != QZPartSlot::Wheels_2 &&
        slot.PartSlotType != QZPartSlot::Wheels_3) {
      continue;
    }
    for (const Ref<SceneObject>& container : slot.Containers) {
      if (!container) continue;
      const Ref<SceneObject> effect = Instantiate(prefab, chassis->object());
      effect->SetParent(container);
      // Set after the reparenting, because the offset is measured from the wheel container and not
      // from the chassis.
      effect->SetLocalPosition(EffectLocalPosition());
      if (SetsEffectRotation()) effect->SetLocalRotation(kNoRotation);
      AddEffectComponent(*effect)->SetUpEffect(chassis->RobotBaseBody());
    }
  }
}

void SurfaceGround::RemoveVFX(Ref<QZChassis> chassis) {
  if (!chassis) return;
  const Ref<SceneObject> left = chassis->object()->Parent();
  if (const Ref<CarPhysics> car = SkidMarkPrefab() ? chassis->CarPhysics() : nullptr) {
    if (const Ref<MudSkinMark> mark = car->object()->GetInChildren<MudSkinMark>(Inactive::Include)) {
      mark->object()->SetParent(left);
      if (const Ref<ParticleEffect> trail = mark->object()->GetInChildren<ParticleEffect>()) trail->Stop();
      Destroy(mark->object(), 3.f);
    }
  }
  for (const Ref<WheelGroundEffect>& effect :
       chassis->object()->GetAllInChildren<WheelGroundEffect>(Inactive::Include)) {
    // Effects of another kind of ground stay on: a robot that leaves mud while still on ice keeps
    // its ice particles.
    if (IsOwnEffect(*effect)) effect->Release(left, 1.f);
  }
}

// Puts drag back to 0.5 for a robot already marked, if something has changed it since Apply.
void IceGround::OnEveryEnter(CarPhysics& car) {
  if (car.Drag() != 0.5f) car.SetDrag(0.5f);
}

void IceGround::Apply(CarPhysics& car) {
  car.CarTopSpeedMultiplier *= 0.375f;
  car.FrontTireGripMultiplier = 0.05f;
  car.RearTireGripMultiplier = 0.1f;
  car.SetDrag(0.5f);
}

// Top speed is scaled, so it combines with other grounds: mud then ice gives 0.5 * 0.375 = 0.1875,
// and leaving the ice divides back to 0.5. Grip and drag are overwritten instead, and return to
// fixed values rather than to what they held before.
void IceGround::Undo(CarPhysics& car) {
  car.CarTopSpeedMultiplier /= 0.375f;
  car.FrontTireGripMultiplier = 1.f;
  car.RearTireGripMultiplier = 1.f;
  car.SetDrag(2.f);
}

bool IceGround::IsOwnEffect(const Component& component) const { return dynamic_cast<const IceEffect*>(&component); }

// A component already on the effect is kept; a newly added one starts with no _iceVFX, and its
// loop then has nothing to play.
Ref<WheelGroundEffect> IceGround::AddEffectComponent(SceneObject& effect) const { return effect.GetOrAdd<IceEffect>(); }

void MudGround::Apply(CarPhysics& car) { car.CarTopSpeedMultiplier *= 0.5f; }
void MudGround::Undo(CarPhysics& car) { car.CarTopSpeedMultiplier *= 2.f; }

bool MudGround::IsOwnEffect(const Component& component) const { return dynamic_cast<const MudEffect*>(&component); }

Ref<WheelGroundEffect> MudGround::AddEffectComponent(SceneObject& effect) const { return effect.GetOrAdd<MudEffect>(); }

void SandGround::Apply(CarPhysics& car) { car.CarTopSpeedMultiplier *= 0.5f; }
// Stacks with mud: both together leave a quarter of the top speed, and leaving either one brings
// back half.
void SandGround::Undo(CarPhysics& car) { car.CarTopSpeedMultiplier *= 2.f; }

bool SandGround::IsOwnEffect(const Component& component) const { return dynamic_cast<const SandEffect*>(&component); }

Ref<WheelGroundEffect> SandGround::AddEffectComponent(SceneObject& effect) const {
  return effect.GetOrAdd<SandEffect>();
}

}  // namespace qz
