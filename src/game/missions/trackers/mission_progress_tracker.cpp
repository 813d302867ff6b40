/*
 * Gives a goal tied to a part its display name as condition text and its item ID as saved form,
 * both empty while no part is set.
 */
#include "game/missions/trackers/mission_progress_tracker.h"

#include "game/items/parts/qz_part_so.h"

namespace qz {

ENGINE_DESCRIBE(MissionProgressTracker) {}
ENGINE_DESCRIBE(RequirePart_MissionProgressTracker) {}

std::string RequirePart_MissionProgressTracker::condition1() const {
  return _requiredPartSO ? _requiredPartSO->GetDisplayName() : std::string();
}

std::vector<std::string> RequirePart_MissionProgressTracker::Serialize() const {
  if (!_requiredPartSO) return {};
  return {_requiredPartSO->GetItemID()};
}

}  // namespace qz
