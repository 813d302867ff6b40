#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

/// A volume control that sources are routed through. Groups nest.
class MixerGroup : public Asset {
 public:
  /// This many decibels, or fewer, are silence.
  static constexpr float kSilence = -80.f;

  /// What a sound in this group is multiplied by, the groups above included.
  float Gain() const;

 private:
  ENGINE_TYPE(MixerGroup, Asset);
  friend class Mixer;

  Ref<MixerGroup> parent;
  std::string parameter;  ///< The name by which the mixer sets `decibels`.
  float decibels = 0.f;
};

/// Sets the volumes of its groups by their parameter names.
class Mixer : public Asset {
 public:
  /// Both throw when no group has that parameter.
  void SetDecibels(std::string_view parameter, float decibels);
  float Decibels(std::string_view parameter) const;

 private:
  ENGINE_TYPE(Mixer, Asset);
  MixerGroup& GroupOf(std::string_view parameter) const;

  std::vector<Ref<MixerGroup>> groups;
};

}  // namespace engine
