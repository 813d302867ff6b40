#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/weapons/electric_state.h"

namespace engine {
class Collider;
class Mesh;
class NavObstacle;
class ParticleEffect;
}  // namespace engine

namespace qz {

class QZPart;

/// A floor tile that rests, charges and then shocks every robot on it several times a second; or, driven by a group,
/// stays live from its turn until it is switched off. Drivers keep off it while it charges or is live.
class ElectricFloor : public Component, public IAttackable {
 public:
  float GetDamage() override { return _damagePerWave; }
  void OnController();
  void OffController();
  bool IsLive() const { return _isLive; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(ElectricFloor, Component);
  Routine OnActiveAndInActiveElectic();
  Routine DelayOnController();
  Routine OnTakeDamageEverySecond();
  void Inactive();
  void Charge();
  void Active();
  void SetColors(Color outline, Color thunder);
  void TweenColors(Color to, float seconds, bool easeThunder);
  void MarkDead(const Ref<QZPart>& part);

  bool _isControllerGroup = false;
  Ref<NavObstacle> navMeshObstacle;
  Color _startColor;
  Color _inactiveColor;
  Color _activeColor;
  ElectricState _firstElectricState = ElectricState::Inactive;
  float _startDelay = 0.f;
  float _inactiveInSecond = 2.f;
  float _chargeInSecond = 1.f;
  float _activeInSecond = 3.f;
  Ref<ParticleEffect> _electricVFX;
  std::string _paintSlot = "glow";  ///< The palette slot of the two renderers that shows the floor's state.
  float _damagePerWave = 6.f;
  float _causeDamageSpeedPerSec = 0.2f;  ///< Seconds between two shocks.
  Ref<Mesh> _meshRendererOutlineObject;
  Ref<Mesh> _meshRendererThunderObject;

  std::vector<Ref<QZPart>> _qzPartsTrigger;
  Ref<Collider> _zoneTrigger;
  Color _outlineColor;
  Color _thunderColor;
  bool _isLive = false;
  RoutineHandle OnRunningElectricCR;
  RoutineHandle OnTakeDamageEverySecondCR;
  RoutineHandle OnControllerCR;
  std::vector<std::string> _saveObjectDead;
};

/// Switches floors on group by group, so that a wave of live tiles runs across the arena.
struct ElectricFloorGroup {
  std::vector<Ref<ElectricFloor>> ElectricFloor;

  ENGINE_RECORD(ElectricFloorGroup);
};

class ElectricFloorControllerGroup : public Component {
 public:
  void DisableAllLazer();

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(ElectricFloorControllerGroup, Component);
  Routine Run();

  float enableDuration = 3.f;  ///< Seconds of each group's turn.
  std::vector<ElectricFloorGroup> _electricFloorGroups;
};

}  // namespace qz
