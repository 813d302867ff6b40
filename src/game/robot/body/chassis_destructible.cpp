/*
 * Turns a robot's loss of health into staged damage to its body. The rest pose of the breakable
 * model's pieces is recorded at creation, before any can move; from start on, damage events are
 * turned into a level, and each stage between the old level and the new one is played in order. A
 * stage can burst, throw pieces off, dent meshes and shake the camera. RevertDestructable works
 * from the recorded poses.
 */
#include "game/robot/body/chassis_destructible.h"

#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/math/random.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/model/model.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/cameras/camera_shake.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(DebrisController) {
  FIELD(Debris);
  FIELD(IsEnableVFX);
}
ENGINE_DESCRIBE(BlendShapeController) {
  FIELD(SkinnedMesh);
  FIELD(BlendShapeValue);
}
ENGINE_DESCRIBE(DestructionLevel) {
  FIELD(DebrisController);
  FIELD(DestructableTransition);
  FIELD(SkinMeshDebrisBlendShape_1);
  FIELD(SkinMeshDebrisBlendShape_2);
  FIELD(SkinMeshDebrisBlendShape_3);
  FIELD(SkinMeshDebrisBlendShape_4);
  FIELD(SkinMeshDebrisBlendShape_5);
  FIELD(HealthThresholdPercentage);
}
ENGINE_DESCRIBE(ChassisDestructible) {
  FIELD(explosionForce);
  FIELD(explosionRadius);
  FIELD(destructionLevels);
  FIELD(m_BodyNomal);
  FIELD(m_BodyDestructable);
  FIELD(m_DestructableDebrisVFX);
}

namespace {
constexpr float kEffectLife = 2.f;
constexpr float kDebrisLife = 3.f;
constexpr float kKickForce = 20.f;

// Records all descendants depth first, each parent before its children; the root itself is left
// out.
void Walk(const Ref<SceneObject>& object, std::vector<DebrisCache>& caches) {
  for (int i = 0; i < object->ChildCount(); ++i) {
    const Ref<SceneObject> child = object->Child(i);
    caches.push_back({child, object, child->LocalPosition(), child->LocalEuler(), child->LocalScale()});
    Walk(child, caches);
  }
}

void PlayAndExpire(const Ref<SceneObject>& effect) {
  effect->SetActive(true);
  for (const Ref<ParticleEffect>& particles : effect->GetAllInChildren<ParticleEffect>()) particles->Play();
  Destroy(effect, kEffectLife);
}

// Draws points in the cube from -1 to 1 and rejects those outside the sphere, which keeps the
// spread even. About 52 percent of draws pass, so two tries are typical.
Vec3 RandomInUnitSphere() {
  while (true) {
    const Vec3 point(Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f));
    if (Length(point) <= 1.f) return point;
  }
}
}  // namespace

int DebrisCache::GetBlendShapeCount(const SceneObject& object) {
  // No mesh or no model counts as 0 shapes, which makes the reset loop a no-op.
  const Ref<Mesh> mesh = object.Get<Mesh>();
  return mesh && mesh->model() ? mesh->model()->BlendShapeCount() : 0;
}

void DebrisCache::ResetBlendShape() const {
  if (!Object) return;
  const Ref<Mesh> mesh = Object->Get<Mesh>();
  if (!mesh) return;
  for (int i = 0; i < GetBlendShapeCount(*Object); ++i) mesh->SetBlendWeight(i, 0.f);
}

void ChassisDestructible::OnCreate() {
  m_QZChassis = object()->Get<QZChassis>();
  SaveCacheObjectDestructable();
}

void ChassisDestructible::OnStart() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotDamaged, this,
                                   &ChassisDestructible::OnPartReceiveDamage);
}

void ChassisDestructible::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnRobotDamaged, this,
                                      &ChassisDestructible::OnPartReceiveDamage);
}

void ChassisDestructible::SaveCacheObjectDestructable() {
  // Clearing first makes a repeated call replace the records instead of doubling them. The new
  // records hold whatever pose the pieces have at that moment.
  m_DebrisCaches.clear();
  if (m_BodyDestructable) Walk(m_BodyDestructable, m_DebrisCaches);
}

void ChassisDestructible::OnPartReceiveDamage(const EventParams& parameters) {
  if (!parameters.Has(0) || !m_QZChassis) return;
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  // Damage to other robots is ignored. The maximum health is checked next because the share
  // divides by it.
  if (!robot || robot != m_QZChassis->Robot()) return;
  if (!m_BodyNomal || !m_BodyDestructable || robot->MaxHealth() <= 0.f) return;
  const float share = robot->Health() / robot->MaxHealth();
  int level = -1;
  // The last match wins, which is why the levels must run from the highest threshold to the
  // lowest. With thresholds of 75, 50 and 25 and health at 40 of 100, the share 0.4 passes the
  // first two, giving level 1.
  for (int i = 0; i < static_cast<int>(destructionLevels.size()); ++i) {
    if (share <= destructionLevels[i].HealthThresholdPercentage / 100.f) level = i;
  }
  // The swap goes one way: a later rise in health does not bring the intact model back here.
  if (level >= 0) {
    m_BodyNomal->SetActive(false);
    m_BodyDestructable->SetActive(true);
  }
  if (level != currentLevel) UpdateDestructionLevel(level);
}

void ChassisDestructible::UpdateDestructionLevel(int level) {
  if (level >= static_cast<int>(destructionLevels.size())) return;
  // One heavy hit can skip levels, so all stages between are played: going from -1 to 1 runs
  // stages 0 and 1. A lower level runs none but still becomes the current one, so a later fall
  // plays those stages again.
  for (int i = currentLevel + 1; i <= level; ++i) {
    const DestructionLevel& stage = destructionLevels[i];
    if (stage.DestructableTransition && m_BodyDestructable) {
      const Ref<SceneObject> burst = Instantiate(stage.DestructableTransition, m_BodyDestructable);
      burst->SetLocalPosition(kZero);
      // The burst grows by a tenth per level: 1.0 at level 0, 1.3 at level 3.
      burst->SetLocalScale(Vec3(1.f + static_cast<float>(i) / 10.f));
      PlayAndExpire(burst);
    }
    for (const DebrisController& debris : stage.DebrisController) ThrowOff(debris);
    const std::vector<BlendShapeController>* dents[] = {
        &stage.SkinMeshDebrisBlendShape_1, &stage.SkinMeshDebrisBlendShape_2, &stage.SkinMeshDebrisBlendShape_3,
        &stage.SkinMeshDebrisBlendShape_4, &stage.SkinMeshDebrisBlendShape_5};
    for (int k = 0; k < 5; ++k) {
      for (const BlendShapeController& dent : *dents[k]) {
        if (dent.SkinnedMesh) dent.SkinnedMesh->SetBlendWeight(k, dent.BlendShapeValue);
      }
    }
    // Looked up through the active virtual camera at the first stage that needs it, then kept. If
    // a link is absent the stage goes on without a shake and the next one looks again.
    if (!m_CameraShake) {
      const Ref<Camera> camera = MainCameraFindCache::Get();
      const Ref<CameraDirector> brain = camera ? camera->object()->Get<CameraDirector>() : nullptr;
      const Ref<VirtualCamera> active = brain ? brain->ActiveCamera() : nullptr;
      if (active) m_CameraShake = active->object()->Get<CameraShake>();
    }
    if (m_CameraShake) m_CameraShake->ExplosionShake();
  }
  currentLevel = level;
}

// A piece already destroyed is skipped, so a stage can run again after its debris has expired.
void ChassisDestructible::ThrowOff(const DebrisController& debris) {
  const Ref<SceneObject> piece = debris.Debris;
  if (!piece) return;
  const Ref<QZRobot> robot = m_QZChassis ? m_QZChassis->Robot() : nullptr;
  if (m_DestructableDebrisVFX && debris.IsEnableVFX) {
    const Ref<SceneObject> effect = Instantiate(m_DestructableDebrisVFX, piece->Position(), kNoRotation);
    PlayAndExpire(effect);
    // The kick on the robot's own body starts from the piece's place, so it must come before the
    // piece is moved.
    if (m_QZChassis && m_QZChassis->RobotBaseBody()) {
      m_QZChassis->RobotBaseBody()->AddExplosionForce(kKickForce, effect->Position(), explosionRadius, 1.f,
                                                      ForceMode::Impulse);
    }
  }
  Ref<RigidBody> body = piece->Get<RigidBody>();
  if (!body) body = piece->Add<RigidBody>();
  if (!body) return;
  Ref<MeshCollider> collider = piece->Add<MeshCollider>();
  if (const Ref<Mesh> mesh = piece->Get<Mesh>()) collider->SetModel(mesh->Bake());
  collider->SetConvex(true);
  // Moves the piece out of the breakable model's hierarchy; RevertDestructable restores the
  // recorded parent.
  if (robot) piece->SetParent(robot->object());
  // The blast centre sits half a unit above the piece. Force and radius each vary by 20 percent,
  // so the defaults give a force of 2400 to 3600 and a radius of 32 to 48.
  const Vec3 center = piece->Position() + kUp * 0.5f;
  body->AddExplosionForce(Random().Range(0.8f, 1.2f) * explosionForce, center,
                          Random().Range(0.8f, 1.2f) * explosionRadius, 1.f, ForceMode::Impulse);
  Vec3 direction = RandomInUnitSphere();
  // A vector this close to zero has no usable direction, so the extra push is dropped instead of
  // normalized.
  direction = Length(direction) < 1e-5f ? kZero : Normalized(direction);
  // Folds downward directions up, so this push never drives a piece into the ground.
  direction.y = std::abs(direction.y);
  body->AddForce(direction * Random().Range(2.f, 5.f), ForceMode::Impulse);
  body->AddTorque(RandomInUnitSphere() * Random().Range(-5.f, 5.f), ForceMode::Impulse);
  Destroy(piece, kDebrisLife);
}

void ChassisDestructible::RevertDestructable() {
  for (const DebrisCache& cache : m_DebrisCaches) {
    if (!cache.Object || !cache.ParrentObject) continue;
    // The physics added by ThrowOff goes before the pose is restored; a remaining body could move
    // the piece away again.
    if (const Ref<RigidBody> body = cache.Object->Get<RigidBody>()) DestroyComponentNow(body);
    if (const Ref<MeshCollider> collider = cache.Object->Get<MeshCollider>()) DestroyComponentNow(collider);
    cache.Object->SetParent(cache.ParrentObject);
    // Set after the parent, because these values are relative to it.
    cache.Object->SetLocalPosition(cache.LocalPosition);
    cache.Object->SetLocalEuler(cache.LocalRotation);
    cache.Object->SetLocalScale(cache.LocalScale);
    cache.ResetBlendShape();
  }
}

}  // namespace qz
