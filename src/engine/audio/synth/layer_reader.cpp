/*
 * Turns the written layers of one sound into SoundLayers, with settings checked against limits and
 * notes laid out in time. ReadLayers parses the named patterns first, then ReadLayer merges each
 * layer with its instrument, reads tone and timing, and derives the notes from them. Fields
 * remembers each key it was asked for, so every read has to happen before RefuseOthers. Failures
 * are reported on the node that caused them.
 */
#include "engine/audio/synth/layer_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/dsp.h"
#include "engine/audio/synth/pattern.h"
#include "engine/core/reflection/codec.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

struct Limits {
  float least, most;
};

constexpr Limits kSeconds{0.f, 60.f};
// Excludes 0, which leaves a `Timing::length` of 0 free to mean that none was written.
constexpr Limits kDuration{0.001f, 60.f};
constexpr Limits kHertz{1.f, 20'000.f};
constexpr Limits kRate{0.f, 500.f};
constexpr Limits kShare{0.f, 1.f};
constexpr Limits kSemitones{-60.f, 60.f};
constexpr Limits kOctaves{-8.f, 8.f};

/// Reads the keys of a map within limits, and knows afterwards which keys nobody asked for.
class Fields {
 public:
  explicit Fields(const DataNode& node) : node_(node) {}

  const DataNode* Find(const char* key) {
    // Noted even when the key is absent: the list is what RefuseOthers checks against and draws
    // its suggestions from.
    asked_.emplace_back(key);
    return node_.Find(key);
  }

  void Number(const char* key, float& value, Limits limits) {
    if (const DataNode* node = Find(key)) value = Within(*node, limits);
  }

  /// One number or a list of them.
  void Numbers(const char* key, std::vector<float>& values, Limits limits) {
    const DataNode* node = Find(key);
    if (!node) return;
    // A written list replaces the default instead of adding to it, and may not be empty: NotesOf
    // takes the front of `pitch`.
    values.clear();
    if (node->IsScalar()) return values.push_back(Within(*node, limits));
    for (const DataNode& item : node->Items()) values.push_back(Within(item, limits));
    if (values.empty()) node->Fail("expected at least one number");
  }

  void Pair(const char* key, float& first, Limits firstLimits, float& second, Limits secondLimits) {
    const DataNode* node = Find(key);
    if (!node) return;
    if (node->Items().size() != 2) node->Fail(fmt::format("'{}' takes two numbers", key));
    first = Within(node->Items()[0], firstLimits);
    second = Within(node->Items()[1], secondLimits);
  }

  // Catches misspelt keys, which would otherwise leave a default in place without a word. A new
  // key must be read before this runs, or it is refused.
  void RefuseOthers() const {
    for (const auto& [key, value] : node_.Members()) {
      if (std::ranges::find(asked_, key.AsText()) != asked_.end()) continue;
      key.Fail(fmt::format("a sound layer has no '{}'{}", key.AsText(), SuggestNearest(key.AsText(), asked_)));
    }
  }

 private:
  static float Within(const DataNode& node, Limits limits) {
    const float value = node.AsFloat();
    if (value < limits.least || value > limits.most) {
      node.Fail(fmt::format("expected a number from {} to {}", limits.least, limits.most));
    }
    return value;
  }

  // Not owned: the node has to outlive this reader.
  const DataNode& node_;
  std::vector<std::string> asked_;
};

/// When a layer's notes come, as content says it.
struct Timing {
  float at = 0.f;
  // Seconds; 0 until content gives it or ReadLayer derives it from the tone.
  float length = 0.f;
  float step = 0.f;
  // `times` is a float only because Pair reads floats; Repeated cuts 2.7 down to 2. `every` is in
  // seconds.
  float times = 1.f, every = 0.f;
  float rise = 0.f;     ///< Semitones from one repeat to the next.
  float fade = 1.f;     ///< Volume of each repeat, relative to the one before.
  float scatter = 0.f;  ///< Semitones of random pitch; also loosens the timing.
  float transpose = 0.f;
};

// Each key that is absent leaves the Tone's own default standing.
Tone ReadTone(Fields& fields) {
  Tone tone;
  if (const DataNode* wave = fields.Find("wave")) tone.wave = ReadValue<Wave>(*wave);
  fields.Numbers("pitch", tone.pitch, kHertz);
  fields.Numbers("partials", tone.partials, {0.1f, 64.f});
  fields.Number("damping", tone.damping, {0.f, 500.f});
  fields.Number("detune", tone.detune, {0.f, 200.f});
  fields.Pair("fm", tone.fmRatio, {0.f, 32.f}, tone.fmDepth, {0.f, 32.f});
  fields.Pair("bend", tone.bend.offset, kSemitones, tone.bend.seconds, kDuration);
  fields.Pair("vibrato", tone.vibrato.rate, kRate, tone.vibrato.depth, kSemitones);
  fields.Number("attack", tone.attack, kDuration);
  fields.Number("decay", tone.decay, kSeconds);
  fields.Number("sustain", tone.sustain, kShare);
  fields.Number("release", tone.release, kDuration);
  fields.Pair("tremolo", tone.tremolo.rate, kRate, tone.tremolo.depth, kShare);
  fields.Number("drive", tone.drive, {0.f, 100.f});
  fields.Numbers("lowpass", tone.lowpass, kHertz);
  fields.Numbers("highpass", tone.highpass, kHertz);
  fields.Numbers("bandpass", tone.bandpass, kHertz);
  fields.Number("resonance", tone.resonance, {0.3f, 40.f});
  fields.Pair("pluck", tone.pluck.offset, kOctaves, tone.pluck.seconds, kDuration);
  fields.Pair("wobble", tone.wobble.rate, kRate, tone.wobble.depth, kOctaves);
  return tone;
}

Timing ReadTiming(Fields& fields, float step) {
  // The sound's shared step holds unless the layer writes its own.
  Timing timing{.step = step};
  fields.Number("at", timing.at, kSeconds);
  fields.Number("length", timing.length, kDuration);
  fields.Number("step", timing.step, {0.01f, 10.f});
  fields.Pair("repeat", timing.times, {1.f, 200.f}, timing.every, {0.001f, 10.f});
  fields.Number("rise", timing.rise, {-12.f, 12.f});
  fields.Number("fade", timing.fade, {0.f, 1.5f});
  fields.Number("scatter", timing.scatter, {0.f, 24.f});
  fields.Number("transpose", timing.transpose, kSemitones);
  return timing;
}

Pattern ReadPattern(const DataNode& node, const NamedPatterns& known) {
  const std::string& text = node.AsText();
  try {
    return ParsePattern(text, known);
  } catch (const std::runtime_error& error) {
    // The parser knows only the text; failing on the node ties its message to the place in the
    // content.
    node.Fail(error.what());
  }
}

/// In a loop, the pattern comes again until the loop is full.
std::vector<Note> NotesOf(const Pattern& pattern, const Tone& tone, const Timing& timing, float loop) {
  constexpr float kLegato = 0.92f;
  // A loop of 4 s at 0.25 s a step has 16 steps, rounded so that float error cannot lose one. A
  // pattern of 6 steps then starts at 0, 6 and 12, and its last pass is cut after 4.
  const int steps = loop > 0.f ? static_cast<int>(std::lround(loop / timing.step)) : pattern.steps;
  std::vector<Note> notes;
  // Without the check on `pattern.steps`, an empty pattern would never advance in a loop.
  for (int first = 0; first < steps && pattern.steps > 0; first += pattern.steps) {
    for (const Pattern::Hit& hit : pattern.hits) {
      // Leaving early relies on the hits being in order of their steps, as ParsePattern appends
      // them.
      if (first + hit.step >= steps) break;
      // Without a set length, a note stops a little before its last step ends, so that repeated
      // notes stay apart: 3 steps of 0.25 s hold for 0.73 s. Pitch is a ratio to the tone's first
      // pitch, 2 for a hit of 880 Hz on a tone of 440; a hit without a pitch plays the tone as it
      // is.
      notes.push_back({.start = static_cast<float>(first + hit.step) * timing.step,
                       .held = timing.length > 0.f ? timing.length : (hit.steps - 1 + kLegato) * timing.step,
                       .pitch = hit.hertz > 0.f ? hit.hertz / tone.pitch.front() : 1.f,
                       .volume = hit.volume});
    }
  }
  return notes;
}

std::vector<Note> Repeated(const std::vector<Note>& once, const Timing& timing, uint32_t seed) {
  // Seeded, so that the scatter is the same in every run.
  dsp::Noise chance(seed);
  std::vector<Note> notes;
  for (int round = 0; round < static_cast<int>(timing.times); ++round) {
    // The first round stays on time. Later ones slip by less than half of `every`, so rounds
    // cannot swap: round 1 comes at 1.45 at the latest, round 2 at 1.55 at the earliest.
    const float slip = timing.scatter > 0.f && round > 0 ? 0.45f * chance.Next() : 0.f;
    const float semitones = timing.transpose + timing.rise * round + timing.scatter * chance.Next();
    for (Note note : once) {
      note.start += timing.at + timing.every * (round + slip);
      // Clamped because a rise of 12 over 200 repeats would ask for a factor of 2 to the 199th,
      // beyond what a float holds.
      note.pitch *= std::exp2(std::clamp(semitones, kSemitones.least, kSemitones.most) / 12.f);
      // Round 0 has a factor of 1 even when `fade` is 0. The cap holds back fades above 1, which
      // grow with every round.
      note.volume *= std::min(std::pow(timing.fade, static_cast<float>(round)), 100.f);
      notes.push_back(note);
    }
  }
  return notes;
}

DataNode WithInstrument(const DataNode& layer, const DataNode& instruments) {
  const DataNode* name = layer.Find("instrument");
  if (!name) return layer;
  const DataNode* instrument = instruments.Find(name->AsText());
  if (!instrument) {
    std::vector<std::string> names;
    for (const auto& [key, value] : instruments.Members()) names.push_back(key.AsText());
    name->Fail(fmt::format("there is no instrument '{}'{}", name->AsText(), SuggestNearest(name->AsText(), names)));
  }
  // Works on a copy, since other layers may start from the same instrument.
  DataNode merged = *instrument;
  merged.Merge(layer);
  // Fields never asks for this key, so RefuseOthers would reject it. An instrument that names
  // another is therefore not followed further.
  merged.Erase("instrument");
  return merged;
}

SoundLayer ReadLayer(const DataNode& written, const LayerContext& context, const NamedPatterns& patterns,
                     uint32_t seed) {
  // A local copy that stays alive for as long as `fields` refers to it.
  const DataNode node = WithInstrument(written, context.instruments);
  Fields fields(node);
  SoundLayer layer{.tone = ReadTone(fields)};
  fields.Number("volume", layer.volume, {0.f, 10.f});
  fields.Number("pan", layer.pan, {-1.f, 1.f});
  fields.Number("send", layer.send, kShare);
  fields.Pair("echo", layer.echoDelay, {0.005f, 2.f}, layer.echoFeedback, {0.f, 0.9f});
  Timing timing = ReadTiming(fields, context.step);
  // Looked up here, though used later, so that the check below knows the key.
  const DataNode* notes = fields.Find("notes");
  fields.RefuseOthers();

  const Tone& tone = layer.tone;
  // A tone that decays to nothing has a natural length: an attack of 0.01 and a decay of 0.3 give
  // 0.31 s. This must precede NotesOf, which then lets each note ring that long whatever its
  // steps.
  if (timing.length == 0.f && tone.decay > 0.f && tone.sustain == 0.f) timing.length = tone.attack + tone.decay;
  if (notes) {
    layer.notes = Repeated(NotesOf(ReadPattern(*notes, patterns), tone, timing, context.loop), timing, seed);
    // A pattern of nothing but rests ends up here.
    if (layer.notes.empty()) notes->Fail("there is no note to play");
  } else if (timing.length > 0.f) {
    layer.notes = Repeated({Note{.held = timing.length}}, timing, seed);
  } else if (context.loop > 0.f) {
    // With neither notes nor a length, a layer in a loop sounds throughout and has no notes.
    layer.endless = true;
  } else {
    // Fails on the layer as written, not on the merged copy.
    written.Fail("outside a loop, a layer needs 'decay', 'length' or 'notes'");
  }
  return layer;
}

}  // namespace

std::vector<SoundLayer> ReadLayers(const DataNode& layers, const LayerContext& context) {
  NamedPatterns patterns;
  for (const auto& [name, text] : context.patterns.Members()) {
    // Stored only once parsed, so a pattern can use those above it but neither itself nor later
    // ones.
    Pattern pattern = ReadPattern(text, patterns);
    patterns[name.AsText()] = std::move(pattern);
  }
  std::vector<SoundLayer> result;
  for (const DataNode& layer : layers.Items()) {
    // The layer's place is its seed: two layers scatter differently, and inserting one changes the
    // scatter of those after it.
    result.push_back(ReadLayer(layer, context, patterns, static_cast<uint32_t>(result.size())));
  }
  return result;
}

}  // namespace engine
