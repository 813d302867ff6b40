#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/audio/voice.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class ClipWorkshop;
class SoundClip;

/// The speakers. A run has none until its host opens them, and is then silent and synthesises nothing.
class SoundDevice {
 public:
  /// Opens the system's device for the rest of the run and starts making every clip in the background. Where there
  /// is no device, logs that and answers false.
  static bool Open();
  /// Opens a device that sounds only into `Record`, and makes clips on the spot. Throws when it cannot.
  static SoundDevice& OpenRecorder();
  /// Null while there is none.
  static SoundDevice* Current();

  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice();

  /// `kNoVoice` while the clip is in the making or no voice is free: ask again next frame.
  VoiceId Start(const SoundClip& clip, const VoiceMix& mix);
  void Adjust(VoiceId id, const VoiceMix& mix);
  void Stop(VoiceId id);
  void SetPaused(bool paused);
  /// Once a frame: takes in finished clips and frees the voices that have ended.
  void Update(float seconds);

  /// A recorder's next `seconds`, in stereo.
  Samples Record(float seconds);

  /// A clip's sounding since the last `TakeHeard`: how often it started and its energy, the gain squared times the
  /// clip's own mean power over the seconds it played. Only a recorder knows the clip's power; elsewhere it is 0.
  struct Heard {
    int starts = 0;
    double energy = 0.0;
  };
  /// By clip name.
  std::map<std::string, Heard> TakeHeard() { return std::exchange(heard_, {}); }

 private:
  struct Voice {
    unsigned source = 0;
    VoiceId id = kNoVoice;  ///< None while it is free.
    unsigned buffer = 0;
    int clip = 0;  ///< The clip's instance id.
    VoiceMix mix;
    float age = 0.f;
    float fadeLeft = 0.f;  ///< Above 0 while it is being stopped.
  };

  /// Takes over `device`, which may be null. Answers null when it is unusable.
  static std::unique_ptr<SoundDevice> Make(ALCdevice_struct* device, std::vector<int> attributes);
  SoundDevice(ALCdevice_struct* device, ALCcontext_struct* context);

  unsigned BufferOf(const SoundClip& clip);
  void TakeFinishedClips();
  Voice* Find(VoiceId id);
  Voice* MakeRoomFor(unsigned buffer, const VoiceMix& mix);

  ALCdevice_struct* device_;
  ALCcontext_struct* context_;
  std::unique_ptr<ClipWorkshop> workshop_;     ///< None for a recorder.
  std::unordered_map<int, unsigned> buffers_;  ///< By the clip's instance id.
  struct ClipFacts {
    std::string name;
    double power = 0.0;  ///< Mean square of its samples, where known.
  };
  std::unordered_map<int, ClipFacts> facts_;  ///< By the clip's instance id.
  std::map<std::string, Heard> heard_;
  std::vector<Voice> voices_;
  VoiceId lastId_ = kNoVoice;
  bool paused_ = false;
};

}  // namespace engine
