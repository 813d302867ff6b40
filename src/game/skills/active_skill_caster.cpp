#include "game/skills/active_skill_caster.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillSO) {
  FIELD(m_Cooldown);
  FIELD(m_SkillBlockingEffectStatuses);
}

ENGINE_DESCRIBE(ActiveSkillCaster) {}

void ActiveSkillCaster::SetSkillState(SkillState state) {
  const SkillState old = std::exchange(m_SkillState, state);
  if (old != state) onSkillStateChanged.Raise({old, state});
}

}  // namespace qz
