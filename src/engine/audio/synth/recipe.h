#pragma once

#include <vector>

#include "engine/core/reflection/enum.h"

namespace engine {

/// What an oscillator makes. `Rumble` is dark noise; `Crackle` is random ticks, `pitch` of them a second.
ENGINE_ENUM(Wave, Sine, Triangle, Saw, Square, Noise, Rumble, Crackle);

/// Frequencies in hertz, passed through in equal times while a note is held. One value is a constant.
using Glide = std::vector<float>;

/// A regular swing of some value.
struct Swing {
  float rate = 0.f;  ///< Hertz.
  float depth = 0.f;
};

/// An offset that a note starts with and quickly loses.
struct Settle {
  float offset = 0.f;
  float seconds = 0.f;  ///< Until about a third of it is left.
};

/// How one note sounds: oscillators, envelope, overdrive, then filters. Every tone comes out equally strong, so
/// that a layer's volume means the same whatever the wave and the filters are.
struct Tone {
  Wave wave = Wave::Sine;
  Glide pitch = {440.f};
  std::vector<float> partials = {1.f};  ///< Multiples of the pitch that sound together, each weaker than the last.
  float damping = 0.f;                  ///< How much faster, per second, each further partial dies.
  float detune = 0.f;                   ///< Cents; adds a sharp and a flat twin.
  float fmRatio = 1.f;                  ///< Of the frequency modulator to the pitch.
  float fmDepth = 0.f;                  ///< Radians; follows the envelope.
  Settle bend;                          ///< Semitones.
  Swing vibrato;                        ///< Semitones.

  float attack = 0.003f;  ///< Seconds.
  float decay = 0.f;      ///< Seconds to fall to `sustain`; 0 holds the full level.
  float sustain = 0.f;
  float release = 0.02f;  ///< Seconds of fading after the note is let go.
  Swing tremolo;          ///< 0 to 1.
  float drive = 0.f;      ///< Overdrive; 2 warms, 10 snarls.

  Glide lowpass, highpass, bandpass;  ///< Empty ones are off.
  float resonance = 0.7f;             ///< The low-pass and band-pass filters' Q.
  Settle pluck;                       ///< Octaves added to the low-pass and band-pass filters.
  Swing wobble;                       ///< Likewise.
};

/// One note of a layer.
struct Note {
  float start = 0.f;  ///< Seconds.
  float held = 0.f;   ///< Seconds until it is let go.
  float pitch = 1.f;  ///< Multiplies the tone's pitch.
  float volume = 1.f;
};

/// A tone and the notes it plays.
struct SoundLayer {
  Tone tone;
  std::vector<Note> notes;
  bool endless = false;  ///< One unbroken note through a whole loop.
  float volume = 1.f;
  float pan = 0.f;   ///< -1 left to 1 right. Any panned layer makes the sound stereo.
  float send = 1.f;  ///< Share that reaches the reverberation.
  float echoDelay = 0.f;
  float echoFeedback = 0.f;
};

/// Everything needed to synthesise an effect or a piece of music.
struct Recipe {
  std::vector<SoundLayer> layers;
  float loop = 0.f;     ///< Seconds of a seamless loop; 0 for a sound that ends.
  float level = -16.f;  ///< Decibels of the loudest moment, as the ear weighs it.
  float reverb = 0.f;   ///< Wet share, 0 to 1.
  float room = 0.8f;    ///< Seconds for which the reverberation rings.
};

}  // namespace engine
