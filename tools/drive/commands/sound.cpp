// What the game's mix sounds like, measured without ears.
#include <fstream>

#include "drive/command.h"
#include "engine/audio/mix_meter.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/wav.h"

namespace qz::drive {
namespace {

/// Renders the game's mix a frame at a time into memory, from `sound record` to the next `sound report`.
class MixRecorder : public Watcher {
 public:
  // A second `sound record` starts over with an empty stereo mix. The tally from TakeHeard is
  // dropped here, so that the shares printed later cover the same stretch of play as the mix.
  void Start() {
    recording_ = true;
    mix_ = {.channels = 2};
    // A device must be current before the next line calls through it.
    if (SoundDevice::Current() == nullptr) SoundDevice::OpenRecorder();
    SoundDevice::Current()->TakeHeard();
  }
  bool recording() const { return recording_; }
  // Leaves an empty mix behind but does not clear recording_, so frames that run after a report
  // gather for the next one.
  Samples TakeMix() { return std::exchange(mix_, {.channels = 2}); }

 private:
  // The driver tells this before it boots the game. The mix itself is kept, so one recording can
  // span a restart.
  void OnRunBegan(Driver&) override {
    // A restart leaves the old run's device behind: the new run records on its own.
    if (recording_) SoundDevice::OpenRecorder();
  }
  // Asks for as much sound as the game's own step of 1/60 s, whatever the frame took in real time:
  // 90 frames make 1.5 s of mix.
  void AfterFrame(Driver&, double) override {
    SoundDevice* device = SoundDevice::Current();
    if (!recording_ || device == nullptr) return;
    const Samples frame = device->Record(1.f / Driver::kFramesPerSecond);
    mix_.values.insert(mix_.values.end(), frame.values.begin(), frame.values.end());
  }

  bool recording_ = false;
  Samples mix_{.channels = 2};
};

DRIVE_WATCHER(MixRecorder);

void Report(Driver& driver, const std::string* file) {
  MixRecorder& recorder = driver.Get<MixRecorder>();
  if (!recorder.recording()) Fail("no `sound record` came before");
  const Samples mix = recorder.TakeMix();
  const MixMeasures measures = MeasureMix(mix);
  fmt::print("sound_seconds {:.2f}\n", measures.seconds);
  fmt::print("sound_peak_db {:.1f}\n", measures.peak);
  fmt::print("sound_loudness_db {:.1f}\n", measures.loudness);
  fmt::print("sound_loudest_second_db {:.1f}\n", measures.loudestSecond);
  fmt::print("sound_clipped_samples {}\n", measures.clippedSamples);
  fmt::print("sound_silences_over_1s {}\n", measures.silences);
  fmt::print("sound_longest_silence_s {:.2f}\n", measures.longestSilence);
  const std::map<std::string, SoundDevice::Heard> heard = SoundDevice::Current()->TakeHeard();
  double total = 0.0;
  for (const auto& [name, clip] : heard) total += clip.energy;
  // The share comes first in each pair, so that the sort puts the largest on top. Energies of 3
  // and 1 print as 75.0% and 25.0%; if the total is 0, each share is 0 rather than a division by
  // zero.
  std::vector<std::pair<double, std::string>> byShare;
  for (const auto& [name, clip] : heard) byShare.emplace_back(total > 0 ? clip.energy / total : 0.0, name);
  std::ranges::sort(byShare, std::greater<>());
  for (const auto& [share, name] : byShare) {
    fmt::print("sound_share {} {:.1f}% starts {}\n", name, 100.0 * share, heard.at(name).starts);
  }
  if (file) {
    // Made absolute first, so that a bare file name has a parent folder to create as well.
    const std::filesystem::path path = std::filesystem::absolute(*file);
    create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << EncodeWav(mix);
  }
}

}  // namespace

DRIVE_COMMAND("sound record", "from here on, renders the game's mix into memory, as a phone's speakers would hear it") {
  // If this boots the game for a first recording, recording_ is still false, so the boot's own
  // frame stays out of the mix.
  driver.Game();
  driver.Get<MixRecorder>().Start();
}

DRIVE_COMMAND("sound report", "prints the recorded mix's levels, clipping, silences and each clip's share of it") {
  Report(driver, nullptr);
}

DRIVE_COMMAND("sound report FILE.wav", "the same, and writes the mix to a WAV file, relative to the current folder") {
  Report(driver, &arguments.Text(0));
}

}  // namespace qz::drive
