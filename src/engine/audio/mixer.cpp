/*
 * Turns decibels set on nested groups into one factor for a sound. A mixer finds a group by its
 * parameter name to read or set its level, and the gain is worked out anew from the chain of
 * parents at each call, so a change needs no passing on.
 */
#include "engine/audio/mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(MixerGroup) {
  FOLDER("mixer");
  FIELD(parent);
  FIELD(parameter);
  FIELD(decibels);
}

ENGINE_DESCRIBE(Mixer) {
  builder.type.folder = "mixer";  // Shared with the groups, so its file says `is: Mixer`.
  REQUIRED(groups);
}

float MixerGroup::Gain() const {
  constexpr int kDeepest = 16;  // Ends the walk should content make a ring of parents.
  constexpr float kLoudest = 20.f;
  float total = 0.f;
  const MixerGroup* group = this;
  for (int depth = 0; group && depth < kDeepest; ++depth, group = group->parent.get()) {
    // One silent group silences everything below it, whatever the others add. Written as a
    // negation so that not-a-number is silent too.
    if (!(group->decibels > kSilence)) return 0.f;
    total += group->decibels;
  }
  // Decibels add where factors multiply: -6 in a group at -14 makes -20, a factor of 0.1. The cap
  // of 20 allows at most 10.
  return std::pow(10.f, std::min(total, kLoudest) / 20.f);
}

void Mixer::SetDecibels(std::string_view parameter, float decibels) { GroupOf(parameter).decibels = decibels; }

float Mixer::Decibels(std::string_view parameter) const { return GroupOf(parameter).decibels; }

MixerGroup& Mixer::GroupOf(std::string_view parameter) const {
  for (const Ref<MixerGroup>& group : groups) {
    // When several groups share a parameter, the first one listed answers.
    if (group->parameter == parameter) return *group;
  }
  throw std::runtime_error(fmt::format("the mixer '{}' has no parameter '{}'", name(), parameter));
}

}  // namespace engine
