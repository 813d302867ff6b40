#pragma once

#include <unordered_map>

#include "game/stage/terrain/contact_ground.h"

namespace engine {
class ParticleEffect;
class RigidBody;
}  // namespace engine

namespace qz {

class CarPhysics;
class QZRobot;

/// Puts particles on a wheel while its robot drives at 1 unit per second or faster, checking ten times a second.
class WheelGroundEffect : public Component {
 public:
  void SetUpEffect(Ref<RigidBody> target);
  Routine RunningEffect();
  /// Stops the particles looping and leaves them to die out in place under `parent`.
  void Release(Ref<SceneObject> parent, float lifetime);

 protected:
  virtual Ref<ParticleEffect> Vfx() const = 0;

 private:
  ENGINE_TYPE(WheelGroundEffect, Component);
  Ref<RigidBody> _rigidbodyTarget;
  RoutineHandle RunningEffectCR;
};

class IceEffect : public WheelGroundEffect {
 protected:
  Ref<ParticleEffect> Vfx() const override { return _iceVFX; }

 private:
  ENGINE_TYPE(IceEffect, WheelGroundEffect);
  Ref<ParticleEffect> _iceVFX;
};

class MudEffect : public WheelGroundEffect {
 protected:
  Ref<ParticleEffect> Vfx() const override { return _mudVFX; }

 private:
  ENGINE_TYPE(MudEffect, WheelGroundEffect);
  Ref<ParticleEffect> _mudVFX;
};

class SandEffect : public WheelGroundEffect {
 protected:
  Ref<ParticleEffect> Vfx() const override { return _sandVFX; }

 private:
  ENGINE_TYPE(SandEffect, WheelGroundEffect);
  Ref<ParticleEffect> _sandVFX;
};

/// Marks the skid-mark trail that mud leaves behind a robot.
class MudSkinMark : public Component {
 private:
  ENGINE_TYPE(MudSkinMark, Component);
};

/// A floor that changes how robots drive while they stand on it, and dresses their wheels. Each ground undoes exactly
/// what it did, so grounds entered and left in any order bring a robot's top speed back where it was.
class SurfaceGround : public ContactGround {
 public:
  /// Whether the robot counts as on this ground now.
  bool IsOn(const QZRobot& robot) const;
  void AddVFX(Ref<QZChassis> chassis);
  void RemoveVFX(Ref<QZChassis> chassis);

 protected:
  void OnCreate() override;
  void OnRobotOnGround(Ref<QZChassis> chassis) override { Enter(chassis); }
  void OnRobotOffGround(Ref<QZChassis> chassis) override { Exit(chassis); }
  void OnModelSpawned(const EventParams& params) override;

  void Enter(Ref<QZChassis> chassis);
  void Exit(Ref<QZChassis> chassis);
  /// Runs on every enter, marked or not.
  virtual void OnEveryEnter(CarPhysics&) {}
  virtual void Apply(CarPhysics& car) = 0;
  virtual void Undo(CarPhysics& car) = 0;
  virtual Ref<SceneObject> EffectPrefab() const = 0;
  virtual Vec3 EffectLocalPosition() const { return {0.f, -0.2f, 0.2f}; }
  virtual bool SetsEffectRotation() const { return false; }
  virtual Ref<SceneObject> SkidMarkPrefab() const { return nullptr; }
  virtual bool IsOwnEffect(const Component& component) const = 0;
  virtual Ref<WheelGroundEffect> AddEffectComponent(SceneObject& effect) const = 0;

 private:
  ENGINE_TYPE(SurfaceGround, ContactGround);
  std::unordered_map<const QZRobot*, bool> robotEnterStateDict;
};

/// Ice: a slow top speed, almost no grip and little drag.
class IceGround : public SurfaceGround {
 public:
  void EnterIceGround(Ref<QZChassis> chassis) { Enter(chassis); }
  void ExitIceGround(Ref<QZChassis> chassis) { Exit(chassis); }

 protected:
  void OnEveryEnter(CarPhysics& car) override;
  void Apply(CarPhysics& car) override;
  void Undo(CarPhysics& car) override;
  Ref<SceneObject> EffectPrefab() const override { return _iceEffectPrefab; }
  bool IsOwnEffect(const Component& component) const override;
  Ref<WheelGroundEffect> AddEffectComponent(SceneObject& effect) const override;

 private:
  ENGINE_TYPE(IceGround, SurfaceGround);
  Ref<SceneObject> _iceEffectPrefab;
};

/// Mud: half the top speed, splashing wheels and a skid mark.
class MudGround : public SurfaceGround {
 public:
  void EnterMudGround(Ref<QZChassis> chassis) { Enter(chassis); }
  void ExitMudGround(Ref<QZChassis> chassis) { Exit(chassis); }

 protected:
  void Apply(CarPhysics& car) override;
  void Undo(CarPhysics& car) override;
  Ref<SceneObject> EffectPrefab() const override { return _mudEffectPrefab; }
  Vec3 EffectLocalPosition() const override { return {0.f, -0.3f, -0.6f}; }
  bool SetsEffectRotation() const override { return true; }
  Ref<SceneObject> SkidMarkPrefab() const override { return _mudSkidMarkPrefab; }
  bool IsOwnEffect(const Component& component) const override;
  Ref<WheelGroundEffect> AddEffectComponent(SceneObject& effect) const override;

 private:
  ENGINE_TYPE(MudGround, SurfaceGround);
  Ref<SceneObject> _mudEffectPrefab;
  Ref<SceneObject> _mudSkidMarkPrefab;
};

/// Sand: half the top speed and dusty wheels.
class SandGround : public SurfaceGround {
 public:
  void EnterSandGround(Ref<QZChassis> chassis) { Enter(chassis); }
  void ExitSandGround(Ref<QZChassis> chassis) { Exit(chassis); }

 protected:
  void Apply(CarPhysics& car) override;
  void Undo(CarPhysics& car) override;
  Ref<SceneObject> EffectPrefab() const override { return _sandEffectPrefab; }
  bool IsOwnEffect(const Component& component) const override;
  Ref<WheelGroundEffect> AddEffectComponent(SceneObject& effect) const override;

 private:
  ENGINE_TYPE(SandGround, SurfaceGround);
  Ref<SceneObject> _sandEffectPrefab;
};

}  // namespace qz
