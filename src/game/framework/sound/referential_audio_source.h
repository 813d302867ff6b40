#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A clip that several sources can share, or a short row of clips to play one after another.
class ReferentialSoundClip : public Asset {
 public:
  Ref<SoundClip> Clip() const { return clip; }
  const std::vector<Ref<SoundClip>>& Clips() const { return clips; }

 private:
  ENGINE_TYPE(ReferentialSoundClip, Asset);

  Ref<SoundClip> clip;
  std::vector<Ref<SoundClip>> clips;  ///< When any, played 0.5 s apart on the same source.
};

/// Gives the sound source on its object the clip of a shared clip asset.
class ReferentialAudioSource : public Component {
 public:
  Ref<SoundSource> Source() const { return audioSource; }
  Ref<ReferentialSoundClip> Clip() const { return clip; }
  /// A source that was playing starts again with the new clip.
  void SetClip(Ref<ReferentialSoundClip> newClip);

 private:
  ENGINE_TYPE(ReferentialAudioSource, Component);
  void OnCreate() override;
  Routine PlaySequence();

  Ref<SoundSource> audioSource;
  Ref<ReferentialSoundClip> clip;
};

}  // namespace qz
