#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/audio/sound_clip.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Clips by sound key. A key is "Type.Member" of a sound enumeration, such as "GeneralSFX.UITapButton".
class SoundLibrarySO : public Asset {
 public:
  /// The key under which the sound service looks `id` up.
  static std::string KeyOf(EnumValue id) { return id.FullName(); }

  /// Empty when the library has no such key.
  Ref<SoundClip> Find(const std::string& key) const {
    const auto found = Library.find(key);
    return found == Library.end() ? nullptr : found->second;
  }
  bool Contains(const std::string& key) const { return Library.contains(key); }
  /// The same as by `KeyOf(id)`, without making the key's text: for what plays sounds in the middle of a fight.
  Ref<SoundClip> Find(EnumValue id) const;
  bool Contains(EnumValue id) const;

  std::map<std::string, Ref<SoundClip>> Library;

 private:
  ENGINE_TYPE(SoundLibrarySO, Asset);
  void OnEnable() override { Index(); }
  /// Files the clips by enumeration member again when the library has changed since.
  void Index() const;
  /// The clip of `id`, or null when the library has none. `found` says whether it has one.
  Ref<SoundClip> Lookup(EnumValue id, bool& found) const;

  mutable std::unordered_map<EnumValue, Ref<SoundClip>> m_ById;
  /// The library's size when it was filed, and whether a key named no member as `KeyOf` writes it.
  mutable size_t m_IndexedSize = SIZE_MAX;
  mutable bool m_HasOtherKeys = false;
};

}  // namespace qz
