/*
 * Feeds a sound source from a shared clip asset, either once at creation or through a coroutine
 * that steps through the asset's row of clips. SetClip swaps the asset later.
 */
#include "game/framework/sound/referential_audio_source.h"

namespace qz {

ENGINE_DESCRIBE(ReferentialSoundClip) {
  FIELD(clip);
  FIELD(clips);
}

ENGINE_DESCRIBE(ReferentialAudioSource) { FIELD(clip); }

void ReferentialAudioSource::OnCreate() {
  audioSource = Get<SoundSource>();
  if (!audioSource || !clip || !clip->Clip()) return;
  if (!clip->Clips().empty()) {
    Start(PlaySequence());
    return;
  }
  audioSource->clip = clip->Clip();
  if (audioSource->autoPlay) audioSource->Play();
}

Routine ReferentialAudioSource::PlaySequence() {
  for (const Ref<SoundClip>& each : clip->Clips()) {
    // Tested on each pass, as the source can go during the half-second wait.
    if (!audioSource) co_return;
    audioSource->clip = each;
    if (audioSource->autoPlay) audioSource->Play();
    co_await Seconds(0.5f);
  }
}

void ReferentialAudioSource::SetClip(Ref<ReferentialSoundClip> newClip) {
  clip = newClip;
  if (!audioSource || !clip) return;
  // Read before the clip changes, so that a silent source stays silent.
  const bool wasPlaying = audioSource->IsPlaying();
  audioSource->clip = clip->Clip();
  if (wasPlaying) audioSource->Play();
}

}  // namespace qz
