#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// Frames a second of everything synthesised.
inline constexpr int kSampleRate = 44100;

/// Sound in memory: values from -1 to 1, the channels interleaved.
struct Samples {
  std::vector<float> values;
  int channels = 1;
  int rate = kSampleRate;

  size_t Frames() const { return values.size() / channels; }
  float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(rate); }
};

}  // namespace engine
