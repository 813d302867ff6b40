#pragma once

#include <cstdint>

#include "engine/audio/synth/dsp.h"

namespace engine {

struct Tone;

/// One note of `tone`, `held` seconds and its release long, with its pitch multiplied by `pitch`.
dsp::Signal RenderTone(const Tone& tone, float pitch, float held, uint32_t seed);

}  // namespace engine
