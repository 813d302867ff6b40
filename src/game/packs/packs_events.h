#pragma once

#include <vector>

#include "game/foundation/events/event_payload.h"

namespace qz {

class GachaPack;
class GachaCard;

/// The opening of packs.
QZ_EVENT_CODES(UnpackEventCode,
    // [cards, packs, offer packs, offer a bonus card]; any of the lists may be empty
    (OnUnpackStart, std::vector<Ref<GachaCard>>, std::vector<Ref<GachaPack>>, std::vector<Ref<GachaPack>>,
     Omittable<bool>),
    (OnUnpackDone),  // the whole opening has ended
    (OnOpenSubPackStart));  // the next pack of the opening begins

/// The box slots. A source is "BoxPopup" or "GameOverUI".
QZ_EVENT_CODES(GachaPackDockEventCode,
    (OnAddPackToDock = 1, Ref<GachaPack>),  // a pack took a free slot
    (OnGachaPackDockUpdated),  // the slots changed
    (OnShowReplaceUI = 4, Ref<GachaPack>),
    (OnOpenPackNow),
    (OnOpenNowByGem, std::string),  // [source]
    (OnOpenNowByRV, std::string),  // [source]
    (OnOpenByProgression));  // a slot was opened by progress

}  // namespace qz
