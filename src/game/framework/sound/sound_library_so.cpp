/*
 * Finds clips by enumeration member, in the usual case without building key text. Index files the
 * text-keyed map by member, Lookup refreshes that index and searches it, and Find and Contains
 * each pass on one half of its answer.
 */
#include "game/framework/sound/sound_library_so.h"

namespace qz {

ENGINE_DESCRIBE(SoundLibrarySO) { FIELD(Library); }

void SoundLibrarySO::Index() const {
  if (m_IndexedSize == Library.size()) return;
  m_ById.clear();
  m_HasOtherKeys = false;
  for (const auto& [key, clip] : Library) {
    const EnumValue id = EnumValue::Parse(key);
    // Only a key spelled exactly as KeyOf writes it is filed; any other sets the flag that allows
    // the search by text.
    if (id && KeyOf(id) == key) {
      m_ById.emplace(id, clip);
    } else {
      m_HasOtherKeys = true;
    }
  }
  m_IndexedSize = Library.size();
}

Ref<SoundClip> SoundLibrarySO::Lookup(EnumValue id, bool& found) const {
  Index();
  if (const auto filed = m_ById.find(id); filed != m_ById.end()) {
    found = true;
    return filed->second;
  }
  // A key that no member writes, such as a number, is looked up by its text.
  if (!m_HasOtherKeys) {
    found = false;
    return nullptr;
  }
  const auto named = Library.find(KeyOf(id));
  found = named != Library.end();
  return found ? named->second : nullptr;
}

Ref<SoundClip> SoundLibrarySO::Find(EnumValue id) const {
  bool found = false;
  return Lookup(id, found);
}

// True even for a key whose clip is null.
bool SoundLibrarySO::Contains(EnumValue id) const {
  bool found = false;
  Lookup(id, found);
  return found;
}

}  // namespace qz
