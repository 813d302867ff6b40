#pragma once

#include "game/items/item_manager_so.h"
#include "game/skills/active_skill_caster.h"

namespace qz {

/// Every skill. A skill whose last card is spent stops being the equipped one.
class ActiveSkillManagerSO : public GachaItemManagerSO<ActiveSkillSO> {
 public:
  /// The first skill whose display name is exactly `name`; none when no skill has it.
  Ref<ActiveSkillSO> GetSkill(std::string_view name);

 protected:
  void OnItemCardChanged(Ref<CardItemModule> module, int change) override;

 private:
  ENGINE_TYPE(ActiveSkillManagerSO, GachaItemManagerSO<ActiveSkillSO>);
};

}  // namespace qz
