#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/clip_workshop.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr int kVoiceCount = 64;
/// More copies of one clip add only noise.
constexpr int kMostCopies = 6;
/// The driver ramps a change of gain but cuts a stop, which clicks. So a stopped voice first plays this long at no
/// gain.
constexpr float kStopFade = 0.06f;
/// Headroom under full scale: a battle stacks several blasts in one moment, and the limiter lets their first peaks
/// through.
constexpr float kMasterGain = 0.7f;

struct Speakers {
  std::unique_ptr<SoundDevice> device;
};

int StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

void Apply(ALuint source, const VoiceMix& mix) {
  alSourcef(source, AL_GAIN, mix.gain);
  alSourcef(source, AL_PITCH, mix.pitch);
  alSourcei(source, AL_LOOPING, mix.loop);
  // On a half circle in front of the driver's listener, which never moves. Stereo clips ignore this.
  alSource3f(source, AL_POSITION, mix.pan, 0.f, -std::sqrt(1.f - mix.pan * mix.pan));
}

ALuint Upload(const Samples& samples) {
  if (samples.values.empty()) return 0;
  std::vector<int16_t> words(samples.values.size());
  std::ranges::transform(samples.values, words.begin(),
                         [](float value) { return static_cast<int16_t>(value * 32767.f); });
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, words.data(),
               static_cast<ALsizei>(words.size() * sizeof(int16_t)), samples.rate);
  return buffer;
}

/// The upload is part of the job: a minute of music would take a frame too long.
ClipWorkshop::Maker JobFor(const SoundClip& clip) {
  return [make = clip.maker()] { return Upload(make()); };
}

/// Where there is no sound device, the sound library and the system's sound layer under it would each print their
/// own errors of the failed search to the terminal; our one log line says it. A developer who sets ALSOFT_LOGLEVEL
/// gets the library's own messages back.
void QuietTheLibrary() { setenv("ALSOFT_LOGLEVEL", "0", 0); }

void IgnoreSoundLayerError(const char*, int, const char*, int, const char*, ...) {}

/// The system's sound layer, which the library loads by itself, reports through a handler that can be set while a
/// device is searched for. Absent that layer, there is nothing to quiet.
class QuietSoundLayer {
 public:
  QuietSoundLayer() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) { Set(&IgnoreSoundLayerError); }
  ~QuietSoundLayer() {
    Set(nullptr);  // Its own handler again, for a device that opened.
    if (library_) dlclose(library_);
  }
  QuietSoundLayer(const QuietSoundLayer&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void Set(Handler handler) {
    if (!library_) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(library_, "snd_lib_error_set_handler"))) set(handler);
  }

  void* library_;
};

bool IsHeld() { return SoundListener::IsPaused() || App::IsPaused(); }

void PlaySounds() {
  SoundDevice* device = SoundDevice::Current();
  if (device) device->Update(Time::RealDelta());
  if (!IsHeld()) SoundSource::AdvanceAll(Time::RealDelta(), device);
}

// This phase also comes right after a pause, when no more frames may follow.
void FollowPause() {
  if (SoundDevice* device = SoundDevice::Current()) device->SetPaused(IsHeld());
}

}  // namespace

ENGINE_PHASE_HOOK(Phase::Present, 0, PlaySounds);
ENGINE_PHASE_HOOK(Phase::Commit, 0, FollowPause);

bool SoundDevice::Open() {
  std::unique_ptr<SoundDevice>& device = PerRun<Speakers>().device;
  if (device) return true;
  QuietTheLibrary();
  {
    QuietSoundLayer quiet;
    device = Make(alcOpenDevice(nullptr), {});
  }
  if (!device) {
    LogInfo("There is no audio device; the game is silent.");
    return false;
  }
  device->workshop_ = std::make_unique<ClipWorkshop>();
  std::vector<Ref<SoundClip>> clips = Content::LoadAll<SoundClip>();
  std::ranges::sort(clips, {}, [](const Ref<SoundClip>& clip) { return clip->length(); });
  for (const Ref<SoundClip>& clip : clips) device->workshop_->Order(clip->InstanceId(), JobFor(*clip));
  return true;
}

SoundDevice& SoundDevice::OpenRecorder() {
  std::unique_ptr<SoundDevice>& device = PerRun<Speakers>().device;
  device.reset();
  QuietTheLibrary();
  device = Make(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                     ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  if (!device) throw std::runtime_error("cannot open a loopback audio device");
  return *device;
}

SoundDevice* SoundDevice::Current() { return PerRun<Speakers>().device.get(); }

std::unique_ptr<SoundDevice> SoundDevice::Make(ALCdevice* device, std::vector<int> attributes) {
  if (!device) return nullptr;
  // The limiter keeps a crowded battle from clipping.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  alcMakeContextCurrent(context_);
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, kMasterGain);
  for (int i = 0; i < kVoiceCount; ++i) {
    Voice voice;
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) break;
    voices_.push_back(voice);
  }
}

SoundDevice::~SoundDevice() {
  if (workshop_) workshop_->Close();
  TakeFinishedClips();
  for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

VoiceId SoundDevice::Start(const SoundClip& clip, const VoiceMix& mix) {
  const ALuint buffer = BufferOf(clip);
  if (buffer == 0) return kNoVoice;
  // Copies that start together are one louder sound, not several: the first stands for the rest.
  for (const Voice& voice : voices_) {
    const bool isTwin = voice.id != kNoVoice && voice.buffer == buffer && voice.age == 0.f && voice.fadeLeft == 0.f;
    if (isTwin && !mix.loop && voice.mix.pitch == mix.pitch && voice.mix.gain >= mix.gain) return ++lastId_;
  }
  Voice* voice = MakeRoomFor(buffer, mix);
  if (!voice) return kNoVoice;
  *voice = {.source = voice->source, .id = ++lastId_, .buffer = buffer, .clip = clip.InstanceId(), .mix = mix};
  ClipFacts& facts = facts_[clip.InstanceId()];
  if (facts.name.empty()) facts.name = clip.name();
  ++heard_[facts.name].starts;
  alSourceStop(voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
  Apply(voice->source, mix);
  alSourcePlay(voice->source);
  return voice->id;
}

void SoundDevice::Adjust(VoiceId id, const VoiceMix& mix) {
  Voice* voice = Find(id);
  if (!voice || voice->mix == mix) return;
  voice->mix = mix;
  Apply(voice->source, mix);
}

void SoundDevice::Stop(VoiceId id) {
  Voice* voice = Find(id);
  if (!voice) return;
  voice->fadeLeft = kStopFade;
  alSourcef(voice->source, AL_GAIN, 0.f);
}

void SoundDevice::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  for (const Voice& voice : voices_) {
    if (paused && StateOf(voice.source) == AL_PLAYING) alSourcePause(voice.source);
    if (!paused && StateOf(voice.source) == AL_PAUSED) alSourcePlay(voice.source);
  }
}

void SoundDevice::Update(float seconds) {
  TakeFinishedClips();
  for (Voice& voice : voices_) {
    if (voice.id == kNoVoice) continue;
    // A voice stopped in this very frame has not been heard fading yet, however long the frame took.
    if (voice.fadeLeft > 0.f && (voice.fadeLeft -= std::min(seconds, kStopFade / 2)) <= 0.f) alSourceStop(voice.source);
    voice.age += seconds;
    if (voice.fadeLeft == 0.f && !paused_) {
      const ClipFacts& facts = facts_[voice.clip];
      heard_[facts.name].energy += facts.power * voice.mix.gain * voice.mix.gain * seconds;
    }
    if (StateOf(voice.source) == AL_STOPPED) voice.id = kNoVoice;
  }
}

Samples SoundDevice::Record(float seconds) {
  Samples samples{.channels = 2};
  samples.values.resize(2 * static_cast<size_t>(seconds * kSampleRate));
  alcRenderSamplesSOFT(device_, samples.values.data(), static_cast<ALCsizei>(samples.Frames()));
  return samples;
}

unsigned SoundDevice::BufferOf(const SoundClip& clip) {
  const int id = clip.InstanceId();
  if (!buffers_.contains(id)) {
    if (workshop_) {
      workshop_->Hurry(id, JobFor(clip));
      return 0;
    }
    const Samples samples = clip.maker()();
    double sum = 0.0;
    for (const float value : samples.values) sum += static_cast<double>(value) * value;
    facts_[id].power = samples.values.empty() ? 0.0 : sum / static_cast<double>(samples.values.size());
    buffers_[id] = Upload(samples);
  }
  return buffers_[id];
}

void SoundDevice::TakeFinishedClips() {
  if (!workshop_) return;
  for (const auto& [clipId, buffer] : workshop_->TakeFinished()) buffers_[clipId] = buffer;
}

SoundDevice::Voice* SoundDevice::Find(VoiceId id) {
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  return id != kNoVoice && voice != voices_.end() && voice->fadeLeft == 0.f ? &*voice : nullptr;
}

SoundDevice::Voice* SoundDevice::MakeRoomFor(unsigned buffer, const VoiceMix& mix) {
  Voice *free = nullptr, *oldest = nullptr, *oldestCopy = nullptr;
  int copies = 0;
  for (Voice& voice : voices_) {
    if (voice.id == kNoVoice) {
      free = &voice;
    } else if (!voice.mix.loop && voice.fadeLeft == 0.f) {
      if (!oldest || voice.id < oldest->id) oldest = &voice;
      if (voice.buffer != buffer) continue;
      if (!oldestCopy || voice.id < oldestCopy->id) oldestCopy = &voice;
      ++copies;
    }
  }
  if (copies >= kMostCopies && !mix.loop) Stop(oldestCopy->id);
  return free ? free : oldest;
}

}  // namespace engine
