/*
 * Brings boosters back in two separate ways. For a group, CollectBoosterLink disables all members
 * at once and starts ReturnGroup, which enables them after one shared wait and switches their
 * triggers on when every member is collectable. A BoosterSpawner instead loops on its own: wait,
 * offer one booster, then wait until OnItemCollected clears m_Booster. It keeps what it made in
 * m_BoosterSaves and reuses it by type.
 */
#include "game/boosters/booster_manager.h"

#include <algorithm>

#include "engine/core/math/random.h"
#include "engine/physics/collider.h"
#include "game/boosters/booster.h"

namespace qz {

ENGINE_DESCRIBE(BoosterManager) {}

ENGINE_DESCRIBE(BoosterSpawner) {
  FIELD(m_ScriptedBooster);
  FIELD(m_Boosters);
  REQUIRED(m_SpawnPoint);
  FIELD(m_SpawnInterval);
}

std::vector<Ref<Booster>> BoosterManager::CollectBoosterLinksByGroup(BoosterGroup group) {
  // Destroyed boosters must go first, because the loop below dereferences every entry.
  std::erase_if(m_BoostersLinks, [](const Ref<Booster>& each) { return !each; });
  std::vector<Ref<Booster>> found;
  for (const Ref<Booster>& each : m_BoostersLinks) {
    if (each->Group() == group) found.push_back(each);
  }
  return found;
}

void BoosterManager::CollectBoosterLink(BoosterGroup group) {
  const std::vector<Ref<Booster>> boosters = CollectBoosterLinksByGroup(group);
  float returnTime = 0.f;
  for (const Ref<Booster>& each : boosters) {
    each->DisableBooster();
    returnTime = each->RegeneratesBoosterGroup();  // The last member's time counts.
  }
  Start(ReturnGroup(boosters, returnTime));
}

// The list is taken by value since the routine outlives the call that started it. Members can be
// destroyed during the waits, so each is checked again before use.
Routine BoosterManager::ReturnGroup(std::vector<Ref<Booster>> boosters, float after) {
  co_await Seconds(after);
  for (const Ref<Booster>& each : boosters) {
    if (each) each->EnableBooster();
  }
  co_await Until([boosters] {
    // A destroyed member counts as ready; otherwise it would hold up the rest of its group for
    // good.
    return std::ranges::all_of(boosters, [](const Ref<Booster>& each) { return !each || each->IsAbleToCollect(); });
  });
  for (const Ref<Booster>& each : boosters) {
    if (each && each->TriggerCollider()) each->TriggerCollider()->SetEnabled(true);
  }
}

void BoosterSpawner::OnStart() {
  m_BoosterSaves.clear();
  Start(Spawning());
}

Routine BoosterSpawner::Spawning() {
  while (true) {
    co_await Seconds(m_SpawnInterval);
    SpawnBooster();
    // If nothing was spawned, m_Booster is still null and the loop goes on to the next interval.
    co_await Until([this] { return !m_Booster; });
  }
}

void BoosterSpawner::SpawnBooster() {
  Ref<Booster> original;
  if (!m_UseRandom && m_ScriptedIndex < static_cast<int>(m_ScriptedBooster.size())) {
    // A scripted type that m_Boosters lacks still uses up its turn, and nothing is offered that
    // time.
    if (const Ref<Booster>* found = m_Boosters.Find(m_ScriptedBooster[m_ScriptedIndex])) original = *found;
    ++m_ScriptedIndex;
  } else {
    m_UseRandom = true;
    original = GetRandomBooster();
  }
  if (original) {
    const PvPBoosterType type = original->GetBoosterType();
    if (const auto saved = m_BoosterSaves.find(type); saved != m_BoosterSaves.end() && saved->second) {
      m_Booster = saved->second;
      m_Booster->EnableBooster();
    } else {
      m_Booster = Instantiate(original, m_SpawnPoint->Position(), kNoRotation, object());
      m_BoosterSaves[type] = m_Booster;
      // Added only on creation: a reused booster still has this handler from its first spawn.
      m_Booster->OnCollected.Add(this, &BoosterSpawner::OnItemCollected);
    }
  }
  OnSpawnBooster.Raise();
}

Ref<Booster> BoosterSpawner::GetRandomBooster() const {
  if (m_Boosters.size() == 0) return nullptr;
  const int index = Random().Range(0, static_cast<int>(m_Boosters.size()));
  int i = 0;
  for (const auto& [type, original] : m_Boosters) {
    if (i++ == index) return original;
  }
  return nullptr;
}

}  // namespace qz
