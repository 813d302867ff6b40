#pragma once

#include <cstdint>

namespace engine {

/// Names one sounding of a clip on the device. Ids are never reused, so a stale one is harmless.
using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

/// How a voice sounds right now.
struct VoiceMix {
  float gain = 1.f;
  float pitch = 1.f;
  float pan = 0.f;  ///< -1 left to 1 right.
  bool loop = false;

  bool operator==(const VoiceMix&) const = default;
};

}  // namespace engine
