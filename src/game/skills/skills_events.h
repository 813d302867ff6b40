#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The codes that the skill manager's asset names for its item events.
ENGINE_ENUM(ActiveSkillManagementEventCode,
    OnSkillUsed,          // [manager, skill]
    OnSkillSelected,      // [manager, skill, previous skill]
    OnSkillUnlocked,      // [manager, skill]
    OnSkillCardChanged);  // [manager, skill, new card count int, change int]

}  // namespace qz
