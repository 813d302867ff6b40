#pragma once

#include <map>

#include "engine/core/ordered_map.h"
#include "game/boosters/booster_config_so.h"
#include "game/foundation/singleton.h"

namespace qz {

class Booster;

/// Links boosters into groups: one collected, all of its group vanish, and return together after the group's time.
class BoosterManager : public Singleton<BoosterManager> {
 public:
  void ReceiveBoosterLink(Ref<Booster> booster) { m_BoostersLinks.push_back(booster); }
  /// The registered boosters of the group, in order of registration; forgets destroyed ones first.
  std::vector<Ref<Booster>> CollectBoosterLinksByGroup(BoosterGroup group);
  void CollectBoosterLink(BoosterGroup group);

 private:
  ENGINE_TYPE(BoosterManager, Singleton<BoosterManager>);
  Routine ReturnGroup(std::vector<Ref<Booster>> boosters, float after);

  std::vector<Ref<Booster>> m_BoostersLinks;
};

/// Offers boosters at one spot, one at a time: a scripted list of types first, then types at random.
class BoosterSpawner : public Component {
 public:
  bool IsHasBooster() const { return static_cast<bool>(m_Booster); }
  Ref<Booster> CurrentBooster() const { return m_Booster; }
  void SpawnBooster();
  Ref<Booster> GetRandomBooster() const;
  void OnItemCollected() { m_Booster = nullptr; }

  Event<> OnSpawnBooster;

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(BoosterSpawner, Component);
  Routine Spawning();

  std::vector<PvPBoosterType> m_ScriptedBooster;
  OrderedMap<PvPBoosterType, Ref<Booster>> m_Boosters;
  Ref<SceneObject> m_SpawnPoint;
  float m_SpawnInterval = 3.f;
  int m_ScriptedIndex = 0;
  bool m_UseRandom = false;
  Ref<Booster> m_Booster;
  std::map<PvPBoosterType, Ref<Booster>> m_BoosterSaves;
};

}  // namespace qz
