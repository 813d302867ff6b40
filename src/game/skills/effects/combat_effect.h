#pragma once

#include <memory>
#include <string>

#include "game/foundation/prelude.h"
#include "game/robot/combat_effect_statuses.h"
#include "game/skills/effects/combat_entity.h"

namespace qz {

class CombatEffect;
class CombatEffectController;

using CombatEffectPtr = std::shared_ptr<CombatEffect>;
using CombatEffectEvent = Event<CombatEffectPtr>;

/// Settings of one kind of effect, shared by every robot.
class CombatEffectConfigSO : public Asset {
 public:
  /// The kind that this asset configures.
  virtual CombatEffectStatuses effectStatus() const = 0;

 private:
  ENGINE_TYPE(CombatEffectConfigSO, Asset);
};

/// A timed status on a robot. Built fresh for every use and handed to the robot's `CombatEffectController`, which
/// applies it, counts it down and removes it.
class CombatEffect : public Object, public std::enable_shared_from_this<CombatEffect> {
 public:
  CombatEffect(float duration, bool isAffectedByAbility, Ref<ICombatEntity> sourceEntity, bool canStack);

  /// The concrete kind's class name, such as "StunEffect".
  virtual std::string name() const = 0;
  bool isActive() const { return m_IsActive; }
  void SetActive(bool active) { m_IsActive = active; }
  float duration() const { return m_Duration; }
  void SetDuration(float value) { m_Duration = value; }
  float remainingDuration() const { return m_RemainingDuration; }
  void SetRemainingDuration(float value) { m_RemainingDuration = value; }
  bool canStack() const { return m_CanStack; }
  void SetCanStack(bool value) { m_CanStack = value; }
  bool isAffectedByAbility() const { return m_IsAffectedByAbility; }
  void SetAffectedByAbility(bool value) { m_IsAffectedByAbility = value; }
  Ref<ICombatEntity> sourceEntity() const { return m_SourceEntity; }
  void SetSourceEntity(Ref<ICombatEntity> value) { m_SourceEntity = value; }
  Ref<CombatEffectController> controller() const { return m_Controller; }
  void SetController(Ref<CombatEffectController> value) { m_Controller = value; }

  virtual CombatEffectStatuses effectStatus() const = 0;
  /// Statuses under which the controller refuses this kind.
  virtual CombatEffectStatuses blockingEffectStatuses() const = 0;
  /// The controller's entity; empty before `Initialize`.
  Ref<ICombatEntity> affectedEntity() const;

  virtual void Apply();
  virtual void Update(float deltaTime);
  virtual void Remove();
  /// Merges a later effect of the same kind into this one: the longer remaining time wins.
  virtual void Stack(const CombatEffectPtr& otherEffect);
  virtual void Initialize(Ref<CombatEffectController> owner, Ref<CombatEffectConfigSO> config);

  /// Runs a routine on the controller, which lives as long as the robot.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);

  CombatEffectEvent onEffectApplied;
  CombatEffectEvent onEffectRemoved;
  CombatEffectEvent onEffectStacked;
  Event<float> onDurationUpdated;

 protected:
  /// Hands a debug text to the effects' hook, which writes nothing: `compose`, which makes the text, is not called,
  /// so that an effect applied in the middle of a fight costs no text.
  template <class Compose>
  void Log(const Compose& compose) const {}

 private:
  friend class CombatEffectController;

  /// The controller's listeners at the moment it accepted the effect.
  struct Chained {
    CombatEffectEvent applied, removed, stacked;
  };
  void RaiseApplied();
  void RaiseRemoved();
  void RaiseStacked();

  bool m_IsActive = false;
  float m_Duration = 0.f;
  float m_RemainingDuration = 0.f;
  bool m_CanStack = false;
  bool m_IsAffectedByAbility = false;
  Ref<ICombatEntity> m_SourceEntity;
  Ref<CombatEffectController> m_Controller;
  Chained chained;
};

/// An effect kind that takes its settings from an asset of type `T`.
template <class T>
class CombatEffectOf : public CombatEffect {
 public:
  using CombatEffect::CombatEffect;

  Ref<T> configSO() const { return m_ConfigSO; }
  void SetConfigSO(Ref<T> value) { m_ConfigSO = value; }

  void Initialize(Ref<CombatEffectController> owner, Ref<CombatEffectConfigSO> config) override {
    CombatEffect::Initialize(owner, config);
    m_ConfigSO = config ? config.template As<T>() : Ref<T>();
  }

 private:
  Ref<T> m_ConfigSO;
};

}  // namespace qz
