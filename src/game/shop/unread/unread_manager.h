#pragma once

#include "game/foundation/prelude.h"
#include "game/shop/unread_types.h"

namespace qz {

/// The badges of the game, by place: each badge stands for a set of reasons, each an object that asked for it, so
/// that two offers in one place keep the badge until both are seen. A reason whose object is gone counts no more.
/// A place shows New before Dot before nothing.
class UnreadManager {
 public:
  /// Adding a reason twice keeps one.
  static void AddUnreadTag(UnreadType type, UnreadLocation location, Ref<Object> tag);
  static void RemoveUnreadTag(UnreadType type, UnreadLocation location, Ref<Object> tag);
  static bool HasUnread(UnreadType type, UnreadLocation location);
  /// What the badge of a place shows.
  static UnreadType GetUnreadType(UnreadLocation location);
  /// After every change, with the place that changed.
  static Event<UnreadLocation>& OnUnreadChanged();
};

}  // namespace qz
