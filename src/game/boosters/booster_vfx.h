#pragma once

#include <map>

#include "engine/effects/particle_effect.h"
#include "game/foundation/singleton.h"

namespace engine {
class Mesh;
class RigidBody;
}  // namespace engine

namespace qz {

class QZChassis;
class QZPart;

/// The base of the effects that show a running boost.
class BoosterVFX : public Component {
 public:
  /// Makes every effect emit from the mesh.
  virtual void SetMesh(Ref<Mesh> mesh);
  virtual void OnVFX();
  virtual void OffVFX();

 protected:
  std::vector<Ref<ParticleEffect>> m_ParticleSystem;

 private:
  ENGINE_TYPE(BoosterVFX, Component);
};

/// The glow on a weapon whose fire rate is boosted.
class SpeedUpAttackVFX : public BoosterVFX {
 private:
  ENGINE_TYPE(SpeedUpAttackVFX, BoosterVFX);
};

/// Wind and smoke behind a robot that took a speed booster, growing with its speed.
class SpeedBoostVFX : public BoosterVFX {
 public:
  void AddRigidbodyObject(Ref<RigidBody> body) { m_Rigidbody = body; }

 protected:
  void OnFrame() override;

 private:
  ENGINE_TYPE(SpeedBoostVFX, BoosterVFX);

  Ref<ParticleEffect> m_WindLineStormy;
  Ref<ParticleEffect> m_SmokeWhiteSoft;
  Ref<RigidBody> m_Rigidbody;
};

/// Makes, plays and stops the boost effects of robots and weapons: one trail per chassis, one glow per weapon mesh.
class QZBoosterVFXManager : public Singleton<QZBoosterVFXManager> {
 public:
  void PlayBoosterSpeedUpAttackWeapon(Ref<QZPart> part, const std::vector<Ref<Mesh>>& meshes);
  void StopBoosterSpeedUpAttackWeapon(Ref<QZPart> part);
  void PlaySpeedBooster(Ref<QZChassis> chassis);
  void StopSpeedBooster(Ref<QZChassis> chassis);
  /// Destroys every weapon glow; trails stay with their chassis.
  void ClearVFX();
  int GlowCount(Ref<QZPart> part) const;

 protected:
  void OnCreateInstance() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZBoosterVFXManager, Singleton<QZBoosterVFXManager>);

  Ref<SceneObject> m_Holder;
  Ref<SpeedUpAttackVFX> m_SpeedUpVFXPrefab;
  Ref<SpeedBoostVFX> m_SpeedBoostVFXPrefab;
  std::vector<std::pair<Ref<QZPart>, std::vector<Ref<SpeedUpAttackVFX>>>> m_SpeedUpAttackVFXs;
  std::vector<std::pair<Ref<QZChassis>, Ref<SpeedBoostVFX>>> m_SpeedBoosterVFXs;
};

}  // namespace qz
