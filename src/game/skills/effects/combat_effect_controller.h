#pragma once

#include <functional>
#include <vector>

#include "game/skills/effects/combat_effect.h"

namespace qz {

/// The status effects of one robot: it refuses what the current statuses block, merges stackable kinds, counts
/// every effect down each frame and publishes the union of their statuses.
class CombatEffectController : public Component {
 public:
  CombatEffectStatuses combatEffectStatuses() const;
  const std::vector<Ref<CombatEffectConfigSO>>& combatEffectConfigSOs() const { return m_CombatEffectConfigSOs; }
  const std::vector<CombatEffectPtr>& activeEffects() const { return m_ActiveEffects; }
  Ref<ICombatEntity> affectedEntity();

  void ApplyEffect(CombatEffectPtr effect);
  void RemoveEffect(CombatEffectPtr effect);
  /// Every active effect that `predicate` accepts, or all of them when it is empty.
  void ClearAllEffects(const std::function<bool(const CombatEffect&)>& predicate = {});

  template <class T>
  std::shared_ptr<T> GetEffect() const {
    for (const CombatEffectPtr& effect : m_ActiveEffects) {
      if (auto found = std::dynamic_pointer_cast<T>(effect)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetAllEffectsOfType() const {
    std::vector<std::shared_ptr<T>> found;
    for (const CombatEffectPtr& effect : m_ActiveEffects) {
      if (auto each = std::dynamic_pointer_cast<T>(effect)) found.push_back(each);
    }
    return found;
  }
  template <class T>
  void RemoveEffectByType() {
    RemoveEffect(GetEffect<T>());
  }

  /// The effects' debug hook; it writes nothing, so `compose`, which would make the text, is never called.
  template <class Compose>
  void Log(const Compose& compose) const {}

  CombatEffectEvent onEffectApplied;
  CombatEffectEvent onEffectStacked;
  CombatEffectEvent onEffectRemoved;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(CombatEffectController, Component);
  /// Keys 5 to 9 apply test effects, in developer builds only.
  void Test();
  Ref<CombatEffectConfigSO> FindConfig(CombatEffectStatuses status) const;

  std::vector<Ref<CombatEffectConfigSO>> m_CombatEffectConfigSOs;
  Ref<ICombatEntity> m_AffectedEntity;
  static constexpr size_t kKindsAtOnce = 8;
  std::vector<CombatEffectPtr> m_ActiveEffects;
};

}  // namespace qz
