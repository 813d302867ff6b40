/*
 * Keeps a list of tag objects for each pair of unread type and place, in one registry per run. A
 * place is unread while such a list has a tag in it, and adding or removing one raises an event
 * that names the place.
 */
#include "game/shop/unread/unread_manager.h"

#include <algorithm>

namespace qz {

namespace {

struct Registry {
  std::map<std::pair<UnreadType, UnreadLocation>, std::vector<Ref<Object>>> tags;
  Event<UnreadLocation> changed;
};

std::vector<Ref<Object>>& TagsOf(UnreadType type, UnreadLocation location) {
  auto& tags = PerRun<Registry>().tags[{type, location}];
  // Tags whose object is gone are dropped on each access without raising the event, so listeners
  // learn of it only by asking again, as UnreadBadge does on late frames.
  std::erase_if(tags, [](const Ref<Object>& tag) { return tag == nullptr; });
  return tags;
}

}  // namespace

void UnreadManager::AddUnreadTag(UnreadType type, UnreadLocation location, Ref<Object> tag) {
  if (!tag || type == UnreadType::None) return;
  auto& tags = TagsOf(type, location);
  // A tag counts once per type and place, so one removal is enough however often it was added.
  if (std::find(tags.begin(), tags.end(), tag) != tags.end()) return;
  tags.push_back(tag);
  PerRun<Registry>().changed.Raise(location);
}

void UnreadManager::RemoveUnreadTag(UnreadType type, UnreadLocation location, Ref<Object> tag) {
  auto& tags = TagsOf(type, location);
  const auto found = std::find(tags.begin(), tags.end(), tag);
  if (found == tags.end()) return;
  tags.erase(found);
  // Raised even when other tags remain, so a listener must ask for the state and not assume the
  // place is read.
  PerRun<Registry>().changed.Raise(location);
}

bool UnreadManager::HasUnread(UnreadType type, UnreadLocation location) { return !TagsOf(type, location).empty(); }

UnreadType UnreadManager::GetUnreadType(UnreadLocation location) {
  if (HasUnread(UnreadType::New, location)) return UnreadType::New;
  if (HasUnread(UnreadType::Dot, location)) return UnreadType::Dot;
  return UnreadType::None;
}

Event<UnreadLocation>& UnreadManager::OnUnreadChanged() { return PerRun<Registry>().changed; }

}  // namespace qz
