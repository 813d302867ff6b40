/*
 * Stores boxed values under text keys in a hash map; Find is the one lookup behind the base
 * class's Contains, TryGet and Get.
 */
#include "game/foundation/events/bundle.h"

namespace qz {

void HashtableBundle::Add(std::string key, Box value) { m_HashTableEventData[std::move(key)] = std::move(value); }

void HashtableBundle::Remove(std::string_view key) { m_HashTableEventData.erase(std::string(key)); }

void HashtableBundle::ClearAll() { m_HashTableEventData.clear(); }

const Box* HashtableBundle::Find(std::string_view key) const {
  const auto found = m_HashTableEventData.find(std::string(key));
  // The pointer holds until this key is removed or the bag is cleared; adding other keys does not
  // move it.
  return found == m_HashTableEventData.end() ? nullptr : &found->second;
}

}  // namespace qz
