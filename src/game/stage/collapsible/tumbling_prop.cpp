/*
 * Knocks a prop over once and then hides it. A robot entering the trigger and any damage both end
 * in the virtual Collapse(), which disables the component, starts three tweens of equal length and
 * plays a pooled effect. The disabled component marks the prop as collapsed, so further hits do
 * nothing. A tree wraps the same step with a stump and a sound.
 */
#include "game/stage/collapsible/tumbling_prop.h"

#include "engine/core/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/projectiles/bullet_pool_manager.h"
#include "game/weapons/projectiles/vfx_return_pool.h"

namespace qz {

ENGINE_DESCRIBE(CollapsibleObj) { FIELD(collapseParticlePrefab); }

ENGINE_DESCRIBE(CollapsibleTree) { FIELD(stumpPrefab); }

void CollapsibleObj::OnTriggerEnter(Ref<Collider> other) {
  const Ref<RigidBody> body = other ? other->Body() : nullptr;
  const Ref<QZPart> part = body ? body->object()->Get<QZPart>() : nullptr;
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  // Each link from collider to robot may be missing; only a part whose chassis belongs to a robot
  // knocks the prop over.
  if (!chassis || !chassis->Robot()) return;
  Collapse(object()->Position() - other->object()->Position());
}

void CollapsibleObj::ReceiveDamage(IAttackable&, float) { Collapse(Vec3(0.f)); }

void CollapsibleObj::Collapse(Vec3 direction) {
  if (IsCollapsed()) return;
  SetEnabled(false);
  const Ref<SceneObject> prop = object();
  // The height of `direction` is dropped, and the rolled one is at least 1, so the vector is never
  // zero. With direction (1.5, 0, 0) and a roll of 2, the length is 2.5, the hop (0.6, 0.8, 0),
  // and the prop ends 1.2 along and 1.6 up.
  const Vec3 hop = Normalized(Vec3(direction.x, Random().Range(1.f, 2.f), direction.z));
  tween::Jump(prop, prop->Position() + 2.f * hop, 1.f, 1, kDuration);
  // A zero direction cannot be normalized, so it gets no tilt.
  const Quat tipped = Length(direction) > 0.f ? FromToRotation(kUp, Normalized(direction)) : kNoRotation;
  tween::RotateLocal(prop, tipped, kDuration);
  tween::Scale(prop, 0.f, kDuration).OnComplete(this, &CollapsibleObj::Hide);
  if (!collapseParticlePrefab) return;
  const Ref<BulletPoolManager> pool = BulletPoolManager::Instance();
  const Ref<VFXReturnPool> effect = pool ? pool->Get(collapseParticlePrefab) : nullptr;
  if (!effect) return;
  effect->object()->SetPosition(prop->Position() + 1.5f * kUp);
  effect->PlayThenReturn(collapseParticlePrefab);
}

void CollapsibleObj::Hide() { object()->SetActive(false); }

void CollapsibleTree::Collapse(Vec3 direction) {
  // Checked here as well, because the base's own check only leaves the base method: without this
  // one, each further hit would add a stump and a crash.
  if (IsCollapsed()) return;
  const Ref<SceneObject> tree = object();
  CollapsibleObj::Collapse(direction);
  // The stump goes under the tree's parent, so that it stays when the tree is hidden.
  if (stumpPrefab) Instantiate(stumpPrefab, tree->Position(), tree->Rotation(), tree->Parent());
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    sound->PlaySFX_3D_Pitch(SFX::Env_WoodCrash, tree->Position(), true, 1.f);
  }
}

}  // namespace qz
