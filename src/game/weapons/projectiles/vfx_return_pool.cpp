/*
 * Plays a pooled effect and, once it has finished, releases it to the bullet pool under the
 * template it was taken for.
 */
#include "game/weapons/projectiles/vfx_return_pool.h"

#include "game/weapons/projectiles/bullet_pool_manager.h"

namespace qz {

ENGINE_DESCRIBE(VFXReturnPool) { REQUIRED(ps); }

void VFXReturnPool::PlayThenReturn(Ref<VFXReturnPool> template_) {
  original = template_;
  ps->Play();
  // A wait left from an earlier play would release this copy in the middle of the new one.
  waitRoutine.Stop();
  waitRoutine = Start(ReturnWhenDead());
}

Routine VFXReturnPool::ReturnWhenDead() {
  const Ref<ParticleEffect> effect = ps;
  co_await Until([effect] { return !effect || effect->HasFinished(); });
  if (const Ref<BulletPoolManager> pool = BulletPoolManager::Instance()) pool->Release(original, this);
}

}  // namespace qz
