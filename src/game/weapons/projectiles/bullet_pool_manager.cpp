/*
 * Lends out and takes back copies of templates, queued by the template's instance id. `GetCopy`
 * reuses the copy that has waited longest and makes a new one only when none is left; `Release`
 * parks a copy for later. Both calls need the same template, or the copy lands in another queue.
 */
#include "game/weapons/projectiles/bullet_pool_manager.h"

#include "engine/core/log.h"

namespace qz {

ENGINE_DESCRIBE(BulletPoolManager) {}

Ref<Component> BulletPoolManager::GetCopy(Ref<Component> original) {
  if (!original) {
    LogWarning("Prefab is null when calling PoolManager.Get.");
    return nullptr;
  }
  std::deque<Ref<Component>>& idle = poolDict[original->InstanceId()];
  while (!idle.empty() && !idle.front()) idle.pop_front();  // Copies that went with another scene.
  if (idle.empty()) return Instantiate(original, Vec3(0.f), kNoRotation);
  const Ref<Component> copy = idle.front();
  idle.pop_front();
  copy->object()->SetActive(true);
  return copy;
}

void BulletPoolManager::Release(Ref<Component> original, Ref<Component> instance) {
  if (!original || !instance) {
    LogWarning("Prefab or instance is null when calling PoolManager.Release.");
    return;
  }
  instance->object()->SetParent(object());
  instance->object()->SetActive(false);
  poolDict[original->InstanceId()].push_back(instance);
}

int BulletPoolManager::IdleCount(Ref<Component> original) const {
  // Uses `find` because indexing would add an empty queue for a template never pooled.
  const auto found = original ? poolDict.find(original->InstanceId()) : poolDict.end();
  return found == poolDict.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace qz
