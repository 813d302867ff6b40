/*
 * Turns falling health into visible damage. From OnStart to OnDestroy it listens to the robot's
 * health, maps the old and the new value to a level index, and calls Break when the index drops.
 * Break then swaps the body's blend shape and throws that level's fragments away from the car.
 */
#include "game/robot/health/qz_damaged_visual_controller.h"

#include "engine/core/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/driving/gravity_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(FragmentBlastSO) {
  FIELD(explosiveForce);
  FIELD(explosiveDamageRange);
  FIELD(explosiveUpwardsModifier);
}

ENGINE_DESCRIBE(QZDamagedVisualController::DamageLevel) {
  FIELD(m_HealthPercentage);
  FIELD(m_BlendshapeName);
  FIELD(m_BreakingFragments);
}

ENGINE_DESCRIBE(QZDamagedVisualController) {
  FIELD(m_ConfigSO);
  FIELD(m_QZChassis);
  FIELD(m_SkinMeshRenderers);
  FIELD(m_DamageLevels);
}

void QZDamagedVisualController::OnStart() {
  if (!m_QZChassis) m_QZChassis = GetInParents<QZChassis>();
  m_Robot = m_QZChassis ? m_QZChassis->Robot() : nullptr;
  if (m_Robot) m_Robot->OnHealthChanged.Add(this, &QZDamagedVisualController::OnHealthChanged);
}

void QZDamagedVisualController::OnDestroy() {
  if (m_Robot) m_Robot->OnHealthChanged.Remove(this, &QZDamagedVisualController::OnHealthChanged);
}

int QZDamagedVisualController::CalcHealthPercentageLevelIndex(float health, float maxHealth) const {
  const float fraction = health / maxHealth;
  // Searching down from the end finds the highest level passed only if m_DamageLevels is sorted by
  // ascending fraction. With levels 0.25, 0.5 and 0.75, health 60 of 100 gives 1, and health 20
  // gives -1.
  for (int i = static_cast<int>(m_DamageLevels.size()) - 1; i >= 0; --i) {
    if (m_DamageLevels[i].m_HealthPercentage < fraction) return i;
  }
  return -1;
}

void QZDamagedVisualController::OnHealthChanged(const Competitor::HealthChangedEventData& data) {
  const int oldIndex = CalcHealthPercentageLevelIndex(data.OldHealth, data.MaxHealth);
  const int newIndex = CalcHealthPercentageLevelIndex(data.CurrentHealth, data.MaxHealth);
  // The level just lost lies one above the new index: with levels 0.25, 0.5 and 0.75, a fall from
  // 80 to 60 of 100 goes from index 2 to 1 and breaks level 2. Healing raises the index and breaks
  // nothing.
  if (newIndex < oldIndex) Break(newIndex + 1);
}

void QZDamagedVisualController::Break(int index) {
  if (index < 0 || index >= static_cast<int>(m_DamageLevels.size())) return;
  LogInfo("Break {}", index);
  const DamageLevel& level = m_DamageLevels[index];
  for (const Ref<Mesh>& mesh : m_SkinMeshRenderers) {
    if (!mesh || !mesh->model()) continue;
    // Clears every shape first, so the dent of an earlier level does not add to this one.
    for (int shape = 0; shape < mesh->model()->BlendShapeCount(); ++shape) mesh->SetBlendWeight(shape, 0.f);
    mesh->SetBlendWeight(level.m_BlendshapeName, 100.f);
  }
  Ref<CarPhysics> car = m_QZChassis ? m_QZChassis->CarPhysics() : nullptr;
  const Vec3 center = car ? car->object()->Position() : object()->Position();
  for (const Ref<SceneObject>& fragment : level.m_BreakingFragments) {
    if (!fragment) continue;
    Ref<RigidBody> body = fragment->GetOrAdd<RigidBody>();
    fragment->GetOrAdd<BoxCollider>();
    if (m_ConfigSO) {
      body->AddExplosionForce(m_ConfigSO->explosiveForce, center, m_ConfigSO->explosiveDamageRange,
                              m_ConfigSO->explosiveUpwardsModifier, ForceMode::VelocityChange);
    }
    // Fragments fall under the same car configuration as the robot they came from, or under none
    // when there is no car.
    fragment->GetOrAdd<GravityPhysics>()->carConfigSO = car ? car->carConfigSO : nullptr;
  }
}

}  // namespace qz
