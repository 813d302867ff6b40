/*
 * Turns a recipe into finished samples. Each layer becomes one mono signal, which is mixed into
 * the output channels and, by its send, into a shared signal that feeds the reverberation. The sum
 * is filtered, faded, folded round when it loops, then scaled by one gain and limited. The buffers
 * are sized by the `EndOf` functions beforehand, so whatever lengthens a sound has to be counted
 * there as well.
 */
#include "engine/audio/synth/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/synth/dsp.h"
#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/tone_renderer.h"

namespace engine {
namespace {

using dsp::FramesIn;
using dsp::Signal;

/// Seconds until the last note and its echoes have died away.
float EndOf(const SoundLayer& layer) {
  float end = 0.f;
  for (const Note& note : layer.notes) end = std::max(end, note.start + note.held + layer.tone.release);
  // The repeats that it takes for the echo to fall to 2 %, times their spacing. A delay of 0.25 s
  // at a feedback of 0.5 gives 0.25 * 5.6, about 1.4 s. This needs a feedback below 1, where the
  // logarithm is negative.
  if (layer.echoFeedback > 0.f) end += layer.echoDelay * std::log(0.02f) / std::log(layer.echoFeedback);
  return end;
}

/// Seconds until everything has died away.
float EndOf(const Recipe& recipe) {
  // Starting from the loop's length gives an endless layer its room even if it has no notes.
  float end = recipe.loop;
  for (const SoundLayer& layer : recipe.layers) end = std::max(end, EndOf(layer));
  return end + (recipe.reverb > 0.f ? 0.6f * recipe.room : 0.01f);
}

Signal RenderEndless(const Tone& tone, float loop, uint32_t seed) {
  constexpr float kSettling = 0.25f;
  // The overlap may not be longer than the loop itself, which matters for loops under a quarter of
  // a second.
  const size_t frames = FramesIn(loop), overlap = std::min(frames, FramesIn(kSettling));
  // A loop of 2 s is held for 2.5 s. The first 0.25 s, with the attack and the filters' settling,
  // is dropped; the next 2 s are the loop, and the 0.25 s after them go into the crossfade that
  // hides the seam. The note is still held there, so the release stays out of it.
  Signal signal = RenderTone(tone, 1.f, loop + 2.f * kSettling, seed);
  signal.erase(signal.begin(), signal.begin() + FramesIn(kSettling));
  signal.resize(frames + overlap);
  dsp::CrossfadeAround(signal, frames);
  return signal;
}

Signal RenderLayer(const SoundLayer& layer, float loop, uint32_t seed) {
  if (layer.endless) return RenderEndless(layer.tone, loop, seed);
  Signal signal(FramesIn(EndOf(layer)) + 1);
  std::map<std::pair<float, float>, Signal> rendered;  // Music plays few different notes, many times.
  for (const Note& note : layer.notes) {
    auto [entry, isNew] = rendered.try_emplace({note.pitch, note.held});
    // A rendering takes up to three seeds for each partial, so steps of 64 keep notes of up to 21
    // partials from sharing any. A repeated note reuses its signal, noise included.
    if (isNew) entry->second = RenderTone(layer.tone, note.pitch, note.held, seed += 64);
    dsp::Mix(signal, entry->second, note.volume, FramesIn(note.start));
  }
  if (layer.echoFeedback > 0.f) {
    dsp::AddEcho(signal, layer.echoDelay, layer.echoFeedback);
    // The last repeats are still at about 2 % where the signal ends; fading over one delay avoids
    // a click.
    dsp::FadeOut(signal, FramesIn(layer.echoDelay));
  }
  return signal;
}

/// The layers and their reverberation, one signal for each channel, long enough for everything to die away.
std::vector<Signal> MixLayers(const Recipe& recipe) {
  const bool stereo = std::ranges::any_of(recipe.layers, [](const SoundLayer& layer) { return layer.pan != 0.f; });
  const size_t frames = FramesIn(EndOf(recipe));
  std::vector<Signal> channels(stereo ? 2 : 1, Signal(frames));
  Signal sent(frames);
  // Seeded by its length, each sound gets its own noise.
  auto seed = static_cast<uint32_t>(frames);
  for (const SoundLayer& layer : recipe.layers) {
    // The layer counts on from its own copy of the seed, and the wide step keeps it clear of the
    // next layer's. Equal recipes get equal seeds.
    const Signal signal = RenderLayer(layer, recipe.loop, seed += 100'000);
    // The squares of both gains add up to 2 wherever the layer sits, so panning keeps its power:
    // 0.5 gives 0.71 left and 1.22 right. Pan has to stay within -1 to 1 for the roots to exist.
    // In mono every pan is 0 and the gain is 1.
    dsp::Mix(channels[0], signal, layer.volume * std::sqrt(1.f - layer.pan));
    if (stereo) dsp::Mix(channels[1], signal, layer.volume * std::sqrt(1.f + layer.pan));
    dsp::Mix(sent, signal, layer.volume * layer.send);
  }
  for (int index = 0; Signal & channel : channels) {
    if (recipe.reverb > 0.f) dsp::Mix(channel, dsp::Reverberate(sent, recipe.room, index++), recipe.reverb);
  }
  return channels;
}

/// Leaves quiet values alone and bends loud ones under the ceiling.
float Limit(float value) {
  // The curve leaves the knee at slope 1, so there is no audible corner, and flattens towards
  // 0.899. A value of 1.2 has an excess of 0.6 and comes out at about 0.888.
  constexpr float kKnee = 0.6f, kRoom = kSynthesisCeiling - kKnee - 0.001f;
  const float excess = std::abs(value) - kKnee;
  return excess <= 0.f ? value : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), value);
}

/// The gain that gives the recipe's level, or less where the limiter would be heard.
float GainFor(float decibels, const std::vector<Signal>& channels) {
  constexpr float kMostBeforeLimiter = 1.2f;
  // Tiny floors instead of 0 keep silence from dividing by zero.
  float loudness = 1e-6f, peak = 1e-6f;
  for (const Signal& channel : channels) {
    loudness = std::max(loudness, dsp::Loudness(channel));
    for (const float value : channel) peak = std::max(peak, std::abs(value));
  }
  // For -16 dB the target is 0.158. At a loudness of 0.1 that asks for a gain of 1.58, but a peak
  // of 0.9 allows 1.2 / 0.9 = 1.33, which wins. Both channels share the gain, so the stereo
  // balance holds.
  return std::min(std::pow(10.f, decibels / 20.f) / loudness, kMostBeforeLimiter / peak);
}

}  // namespace

float LengthOf(const Recipe& recipe) { return recipe.loop > 0.f ? recipe.loop : EndOf(recipe); }

Samples Synthesise(const Recipe& recipe) {
  constexpr float kLowestHertz = 30.f;
  std::vector<Signal> channels = MixLayers(recipe);
  for (Signal& channel : channels) {
    if (recipe.loop > 0.f) channel.resize(channel.size() + FramesIn(0.1f));  // Room for the filter to ring out.
    // The filter has to run before the wrap: its start and its ringing then fold into the loop
    // instead of breaking the seam.
    dsp::HighPass(channel, kLowestHertz);
    dsp::FadeOut(channel, FramesIn(recipe.reverb > 0.f ? 0.3f * recipe.room : 0.01f));
    if (recipe.loop > 0.f) dsp::WrapAround(channel, FramesIn(recipe.loop));
  }

  // Measured after the wrap, because a tail laid over the start can raise the peak.
  const float gain = GainFor(recipe.level, channels);
  Samples samples{.channels = static_cast<int>(channels.size())};
  samples.values.reserve(channels.size() * channels[0].size());
  // Frames are interleaved, left before right.
  for (size_t frame = 0; frame < channels[0].size(); ++frame) {
    for (const Signal& channel : channels) samples.values.push_back(Limit(gain * channel[frame]));
  }
  return samples;
}

}  // namespace engine
