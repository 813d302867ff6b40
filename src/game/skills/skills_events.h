#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class ItemManagerSO;
class ItemSO;

/// The codes that the skill manager's asset names for its item events.
QZ_EVENT_CODES(ActiveSkillManagementEventCode,
    (OnSkillUsed, Ref<ItemManagerSO>, Ref<ItemSO>),
    (OnSkillSelected, Ref<ItemManagerSO>, Ref<ItemSO>, Ref<ItemSO>),  // [manager, skill, previous skill]
    (OnSkillUnlocked, Ref<ItemManagerSO>, Ref<ItemSO>),
    (OnSkillCardChanged, Ref<ItemManagerSO>, Ref<ItemSO>, int, int));  // [manager, skill, new card count, change]

}  // namespace qz
