/*
 * Prepares a sound's length and a function that makes its samples, from either a recipe or a WAV
 * file. A recipe is checked and measured here but synthesised only when the function is called; a
 * WAV file is decoded at once.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/synth/layer_reader.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/audio/wav.h"
#include "engine/content/content.h"
#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(SoundClip) {
  FOLDER("sounds");
  FILE_ENDING(".wav");
  FIELD(layers);
  FIELD(patterns);
  FIELD(step);
  FIELD(loop);
  FIELD(level);
  FIELD(reverb);
  FIELD(room);
}

void SoundClip::AfterRead() {
  constexpr float kLongest = 180.f;
  // Having no layers but already a length means that the file reader has set both length and
  // maker.
  if (layers.IsNull() && length_ > 0.f) return;  // A WAV file.
  const auto require = [this](bool condition, std::string_view rule) {
    if (!condition) throw std::runtime_error(fmt::format("in the sound '{}', {}", name(), rule));
  };
  // The ranges are written as what must hold, so not-a-number fails them as well.
  require(!layers.Items().empty(), "there must be at least one layer");
  require(step >= 0.01f && step <= 10.f, "'step' must be from 0.01 to 10 seconds");
  require(loop == 0.f || (loop >= 0.05f && loop <= kLongest), "'loop' must be from 0.05 to 180 seconds");
  require(level >= -80.f && level <= 0.f, "'level' must be from -80 to 0 decibels");
  require(reverb >= 0.f && reverb <= 1.f, "'reverb' must be from 0 to 1");
  require(room >= 0.1f && room <= 10.f, "'room' must be from 0.1 to 10 seconds");

  const LayerContext context{Content::ParseFile("instruments.yaml"), patterns, step, loop};
  Recipe recipe{ReadLayers(layers, context), loop, level, reverb, room};
  // The length is taken before the recipe moves into the maker, and an overlong sound is refused
  // before it gets one.
  length_ = LengthOf(recipe);
  require(length_ <= kLongest, "the end must come within 180 seconds");
  maker_ = [recipe = std::move(recipe)] { return Synthesise(recipe); };
}

void SoundClip::ReadFile(std::string_view ending, std::string bytes) {
  // Copies of the maker share these decoded samples, which live as long as the last of them; each
  // call returns a copy of its own.
  auto samples = std::make_shared<const Samples>(DecodeWav(bytes));
  length_ = samples->Seconds();
  maker_ = [samples] { return *samples; };
}

}  // namespace engine
