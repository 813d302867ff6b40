#pragma once

#include <string_view>

#include "engine/audio/samples.h"

namespace engine {

/// Reads a mono or stereo WAV file's bytes. Throws when they are broken or hold no sound.
Samples DecodeWav(std::string_view bytes);

}  // namespace engine
