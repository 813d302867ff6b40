/*
 * Tracks what each source is playing by its own clock and mirrors that to device voices where it
 * can. Play and PlayOnce only record a playback; AdvanceAll later gives each playing source one
 * mix, made from its volume, group and distance to the listener, and starts, adjusts or ends its
 * playbacks with it. Elapsed time decides when a clip is over, not the voice, so the answer is the
 * same without a device.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_listener.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

struct RunningSources {
  std::vector<Ref<SoundSource>> all;
};

/// Not-a-number gives `least`, so that it never reaches the driver.
float Within(float value, float least, float most) { return value > least ? std::min(value, most) : least; }

}  // namespace

ENGINE_DESCRIBE(SoundSource) {
  SHORT_FORM(clip);
  FIELD(clip);
  FIELD(group);
  FIELD(volume);
  FIELD(pitch);
  FIELD(loop);
  FIELD(autoPlay);
  FIELD(spatialBlend);
  FIELD(rollOff);
  FIELD(minDistance);
  FIELD(maxDistance);
  ACTION(Play);
  ACTION(Stop);
}

void SoundSource::Play() {
  // Silence comes first: the reset drops the voice id, and nothing could stop the voice after
  // that.
  if (main_) Silence(*main_);
  main_.reset();
  if (clip && IsRunning()) main_ = Playback{clip};
}

void SoundSource::PlayOnce(Ref<SoundClip> sound, float volumeScale) {
  if (sound && IsRunning()) oneShots_.push_back({sound, Within(volumeScale, 0.f, 4.f)});
}

void SoundSource::Stop() {
  if (main_) Silence(*main_);
  main_.reset();
  for (const Playback& oneShot : oneShots_) Silence(oneShot);
  oneShots_.clear();
}

void SoundSource::OnEnable() {
  PerRun<RunningSources>().all.push_back(this);
  if (autoPlay) Play();
}

void SoundSource::OnDisable() {
  Stop();
  std::erase(PerRun<RunningSources>().all, Ref(this));
}

void SoundSource::AdvanceAll(float seconds, SoundDevice* device) {
  for (const Ref<SoundSource>& source : PerRun<RunningSources>().all) {
    if (source->IsPlaying()) source->Advance(seconds, device);
  }
}

void SoundSource::Advance(float seconds, SoundDevice* device) {
  VoiceMix mix = Mix();
  // One-shots go first, while the mix does not yet carry the source's loop flag; set earlier, it
  // would keep them from ending.
  std::erase_if(oneShots_, [&](Playback& oneShot) { return !Advance(oneShot, mix, seconds, device); });
  mix.loop = loop;
  if (main_ && !Advance(*main_, mix, seconds, device)) main_.reset();
}

bool SoundSource::Advance(Playback& playback, VoiceMix mix, float seconds, SoundDevice* device) {
  // A clip may still be in the making, or all voices in use. Later than this, a single sound is better left out.
  constexpr float kLatestStart = 0.3f;
  if (!playback.clip) {
    Silence(playback);
    return false;
  }
  if (device) {
    mix.gain *= playback.volumeScale;
    // A loop keeps asking for a voice until it gets one, even at no gain, since it may become
    // audible later. Other sounds give up after kLatestStart, but their clock still runs to the
    // end.
    if (playback.voice != kNoVoice) {
      device->Adjust(playback.voice, mix);
    } else if (mix.loop || (playback.elapsed < kLatestStart && mix.gain > 0.f)) {
      playback.voice = device->Start(*playback.clip, mix);
    }
  }
  // A voice that is let go plays on to its clip's end.
  if (playback.elapsed >= playback.clip->length()) {
    if (!mix.loop) return false;
    // Keeps what ran over the end: 1.3 s into a clip of 0.5 s becomes 0.3 s. The floor avoids
    // wrapping around a length of 0.
    playback.elapsed = Repeat(playback.elapsed, std::max(playback.clip->length(), 0.001f));
  }
  playback.elapsed += seconds * mix.pitch;
  return true;
}

void SoundSource::Silence(const Playback& playback) {
  if (SoundDevice* device = SoundDevice::Current()) device->Stop(playback.voice);
}

VoiceMix SoundSource::Mix() const {
  VoiceMix mix{.gain = Within(volume, 0.f, 1.f) * (group ? group->Gain() : 1.f), .pitch = Within(pitch, 0.05f, 4.f)};
  const float blend = Within(spatialBlend, 0.f, 1.f);
  if (const Ref<SoundListener> listener = SoundListener::Current(); listener && blend > 0.f) {
    // What is close by sounds in both ears, rather than leaping from one to the other.
    constexpr float kNear = 3.f;
    // In the listener's own axes, x is the sideways part. With kNear at 3, a sound 1 unit to the
    // side pans by 1 / 4, one at 27 units by 0.9.
    const Vec3 offset = listener->object()->DirectionToLocal(object()->Position() - listener->object()->Position());
    mix.gain *= Lerp(1.f, Within(GainAt(Length(offset)), 0.f, 1.f), blend);
    mix.pan = blend * Within(offset.x / (Length(offset) + kNear), -1.f, 1.f);
  }
  return mix;
}

float SoundSource::GainAt(float distance) const {
  // With distances of 10 and 200, Inverse gives 0.5 at 20 and stays at 0.05 from 200 on, while
  // Linear gives 0.5 at 105. If the far distance is not beyond the near one, Linear drops straight
  // to 0 and InverseLerp is not reached.
  if (distance <= minDistance) return 1.f;
  if (rollOff == RollOff::Inverse) return minDistance / std::min(distance, maxDistance);
  return distance >= maxDistance ? 0.f : 1.f - InverseLerp(minDistance, maxDistance, distance);
}

}  // namespace engine
