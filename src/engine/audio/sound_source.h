#pragma once

#include <optional>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/voice.h"
#include "engine/core/reflection/enum.h"
#include "engine/scene/component.h"

namespace engine {

class SoundDevice;

/// How a positional sound fades between a source's two distances. `Linear` reaches silence at the far one; `Inverse`
/// halves as the distance doubles and fades no further there.
ENGINE_ENUM(RollOff, Inverse, Linear);

/// Plays clips: its own `clip`, and any number of one-shots on top. It keeps real time, whatever the time scale, and
/// answers the same with or without a device. Disabling it stops it; while disabled it ignores requests to play.
class SoundSource : public Component {
 public:
  /// Plays `clip` from its start. Changing `clip` later takes another `Play` to be heard.
  void Play();
  /// Plays `sound` once beside whatever else is playing, at `volume` times `volumeScale`.
  void PlayOnce(Ref<SoundClip> sound, float volumeScale = 1.f);
  /// Stops the one-shots too.
  void Stop();
  /// Counts the one-shots too.
  bool IsPlaying() const { return main_ || !oneShots_.empty(); }

  /// Moves every source on by `seconds` and has `device`, if there is one, sound them.
  static void AdvanceAll(float seconds, SoundDevice* device);

  // Changes to these are heard from the end of the frame.
  Ref<SoundClip> clip;
  Ref<MixerGroup> group;
  float volume = 1.f;  ///< 0 to 1.
  float pitch = 1.f;   ///< Also the speed.
  bool loop = false;
  bool autoPlay = false;     ///< Plays `clip` whenever it is enabled.
  float spatialBlend = 0.f;  ///< 0 is flat, 1 is heard from where it stands.
  RollOff rollOff = RollOff::Inverse;
  float minDistance = 10.f;  ///< Full volume within this.
  float maxDistance = 200.f;

 private:
  /// A clip that is being played.
  struct Playback {
    Ref<SoundClip> clip;
    float volumeScale = 1.f;
    float elapsed = 0.f;
    VoiceId voice = kNoVoice;
  };

  ENGINE_TYPE(SoundSource, Component);
  void OnEnable() override;
  void OnDisable() override;

  void Advance(float seconds, SoundDevice* device);
  /// False once it has ended.
  static bool Advance(Playback& playback, VoiceMix mix, float seconds, SoundDevice* device);
  static void Silence(const Playback& playback);
  VoiceMix Mix() const;
  float GainAt(float distance) const;

  std::optional<Playback> main_;
  std::vector<Playback> oneShots_;
};

}  // namespace engine
