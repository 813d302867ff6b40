#pragma once

#include <functional>

#include "engine/audio/samples.h"
#include "engine/content/asset.h"
#include "engine/core/reflection/data_node.h"

namespace engine {

/// An effect or a piece of music in content/sounds: a recipe (see docs/sound.md) or a WAV file. Loading a recipe
/// makes no sound yet; that is left to whoever has a device to play it on.
class SoundClip : public Asset {
 public:
  /// Seconds at pitch 1.
  float length() const { return length_; }
  /// Whether it was written to repeat without a seam.
  bool IsSeamless() const { return loop > 0.f; }
  /// Makes the sound when called. It holds all it needs, so it may run on any thread and outlive the clip.
  const std::function<Samples()>& maker() const { return maker_; }

 private:
  ENGINE_TYPE(SoundClip, Asset);
  void AfterRead() override;
  void ReadFile(std::string_view ending, std::string bytes) override;

  DataNode layers;
  DataNode patterns;
  float step = 0.1f;  ///< Seconds of a pattern's step.
  // These four are explained at `Recipe`.
  float loop = 0.f;
  float level = -16.f;
  float reverb = 0.f;
  float room = 0.8f;

  float length_ = 0.f;
  std::function<Samples()> maker_ = [] { return Samples(); };
};

}  // namespace engine
