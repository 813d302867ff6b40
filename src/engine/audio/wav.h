#pragma once

#include <string>
#include <string_view>

#include "engine/audio/samples.h"

namespace engine {

/// Reads a mono or stereo WAV file's bytes. Throws when they are broken or hold no sound.
Samples DecodeWav(std::string_view bytes);
/// The bytes of a 16-bit WAV file of `samples`, clipped to -1..1.
std::string EncodeWav(const Samples& samples);

}  // namespace engine
