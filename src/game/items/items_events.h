#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class ItemManagerSO;
class ItemSO;
class QZPartSO;
class SkinSO;

/// Raised by every item manager, before the manager's own code.
QZ_EVENT_CODES(ItemManagementEventCode,
    (OnItemUsed, Ref<ItemManagerSO>, Ref<ItemSO>),
    (OnItemSelected, Ref<ItemManagerSO>, Ref<ItemSO>, Ref<ItemSO>),  // [manager, item, the one selected before]
    (OnItemUnlocked, Ref<ItemManagerSO>, Ref<ItemSO>));

/// The codes that the part managers' assets name for their item events.
QZ_EVENT_CODES(PartManagementEventCode,
    (OnPartUsed, Ref<ItemManagerSO>, Ref<ItemSO>),
    (OnPartSelected, Ref<ItemManagerSO>, Ref<ItemSO>, Ref<ItemSO>),
    (OnPartUnlocked, Ref<ItemManagerSO>, Ref<ItemSO>),
    (OnPartCardChanged, Ref<ItemManagerSO>, Ref<ItemSO>, int, int),  // [manager, part, new card count, change]
    (OnPartUpgraded, Ref<ItemManagerSO>, Ref<ItemSO>, int),  // [manager, part, new level]
    (OnPartNewStateChanged, Ref<ItemManagerSO>, Ref<ItemSO>, Box),
    (OnSkinChanged, Ref<ItemManagerSO>, Ref<QZPartSO>, Ref<SkinSO>),
    (OnSkinPreviewed = 8, Ref<ItemManagerSO>, Ref<QZPartSO>, Ref<ItemSO>));  // for a skin that is still locked

/// Codes that belong to no single screen.
QZ_EVENT_CODES(QZGeneralEventCode,
    (OnAnyStatChanged = 9));  // the player's robot stats need recomputing

}  // namespace qz
