#pragma once

#include <map>
#include <string>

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

  std::map<std::string, Ref<SoundClip>> Library;

 private:
  ENGINE_TYPE(SoundLibrarySO, Asset);
};

}  // namespace qz
