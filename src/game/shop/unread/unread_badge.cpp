/*
 * Folds the unread state of several places into one badge, redrawn when a listed place changes and
 * on late frames.
 */
#include "game/shop/unread/unread_badge.h"

#include <algorithm>

#include "game/shop/unread/unread_manager.h"

namespace qz {

ENGINE_DESCRIBE(UnreadBadge) {
  FIELD(locations);
  FIELD(newBadge);
  FIELD(dotBadge);
}

void UnreadBadge::OnEnable() {
  UnreadManager::OnUnreadChanged().Add(this, &UnreadBadge::OnUnreadChanged);
  // Changes raised while the badge was disabled went unheard, so the view is rebuilt at once.
  UpdateView();
}

void UnreadBadge::OnDisable() { UnreadManager::OnUnreadChanged().Remove(this, &UnreadBadge::OnUnreadChanged); }

void UnreadBadge::OnUnreadChanged(UnreadLocation location) {
  if (std::find(locations.begin(), locations.end(), location) != locations.end()) UpdateView();
}

void UnreadBadge::UpdateView() {
  shown_ = UnreadType::None;
  for (const UnreadLocation location : locations) {
    const UnreadType type = UnreadManager::GetUnreadType(location);
    // New outranks Dot and ends the search, while a Dot is only remembered because a later place
    // may still be New: Dot, New, None gives New.
    if (type == UnreadType::New) {
      shown_ = type;
      break;
    }
    if (type == UnreadType::Dot) shown_ = type;
  }
  if (newBadge) newBadge->SetActive(shown_ == UnreadType::New);
  if (dotBadge) dotBadge->SetActive(shown_ == UnreadType::Dot);
}

}  // namespace qz
