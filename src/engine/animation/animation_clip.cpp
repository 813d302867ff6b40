/*
 * Reads animation clips from data and samples their tracks. Reading does the checking and sorting,
 * so Sample and AfterRead can rely on every track having at least one key, in order of time. A
 * track or cue resolves its property or action by name here, which makes a wrong name fail on
 * loading and not during play.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/core/reflection/describe.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Rejects misspelt keys, which would otherwise be ignored without a word.
void AllowOnly(const DataNode& node, const std::vector<std::string>& names) {
  for (const auto& [key, value] : node.Members()) {
    const std::string& name = key.AsText();
    if (std::ranges::count(names, name) == 0) key.Fail("unknown field '" + name + "'" + SuggestNearest(name, names));
  }
}

float ReadTime(const DataNode& node) {
  const float time = node.AsFloat();
  if (time < 0.f) node.Fail("a time cannot be negative");
  return time;
}

}  // namespace

Vec4 AnimationTrack::Sample(float time) const {
  // Finds the first key later than time. With keys at 0, 1 and 2, time 1 gives the key at 2 as
  // next and the one at 1 as previous. Previous is thus never later than time and next always is,
  // so the span divided by below cannot be zero, even with two keys at one time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // Before the first key its value holds, and after the last key the last value does.
  if (next == keys.begin()) return next->value;
  const Key& previous = *(next - 1);
  if (next == keys.end() || property.IsSwitch()) return previous.value;
  // Unclamped, so an ease that goes outside 0 to 1 carries the value past its keys.
  return LerpUnclamped(previous.value, next->value, ApplyEase(ease, InverseLerp(previous.time, next->time, time)));
}

void Codec<AnimationTrack>::Read(AnimationTrack& track, const DataNode& node, ReadContext& context) {
  AllowOnly(node, {"at", "set", "keys", "ease"});
  if (const DataNode* path = node.Find("at")) track.path = path->AsText();
  if (const DataNode* ease = node.Find("ease")) ReadValue(track.ease, *ease, context);
  // Must come before the keys, whose values are read in the property's format.
  track.property = AnimatedProperty::Parse(node.At("set"));
  for (const auto& [time, value] : node.At("keys").Members()) {
    track.keys.push_back({ReadTime(time), track.property.ReadKey(value, context)});
  }
  if (track.keys.empty()) node.Fail("a track needs at least one key");
  // Stable, so of two keys at the same time the one written later wins from that moment on, which
  // makes a jump.
  std::ranges::stable_sort(track.keys, {}, &AnimationTrack::Key::time);
}

void Codec<AnimationCue>::Read(AnimationCue& cue, const DataNode& node, ReadContext& context) {
  AllowOnly(node, {"time", "at", "call", "with"});
  cue.time = ReadTime(node.At("time"));
  if (const DataNode* path = node.Find("at")) cue.path = path->AsText();

  const DataNode& call = node.At("call");
  const std::vector<std::string_view> names = Split(call.AsText(), '.');
  // Exactly one dot is allowed: both Action and A.B.Action are refused.
  if (names.size() != 2) call.Fail("expected Type.Action");
  cue.type = &TypeInfo::Named(DataNode::Text(std::string(names[0])).PlacedAt(call), TypeOf<Component>());
  cue.action = cue.type->FindAction(names[1]);
  if (!cue.action) call.Fail(fmt::format("{} has no action '{}'", names[0], names[1]));
  if (cue.action->readArgument) {
    cue.argument = cue.action->readArgument(node.At("with"), context);
  } else if (node.Find("with")) {
    call.Fail("this action takes no argument");
  }
}

ENGINE_DESCRIBE(AnimationClip) {
  FOLDER("animations");
  FIELD_AS(length_, "length");
  FIELD_AS(loop_, "loop");
  FIELD_AS(tracks_, "tracks");
  FIELD_AS(events_, "events");
}

// Sorting first makes the last event the latest. A length that is missing, zero or negative
// becomes the time of the last event or key: with an event at 0.5 and a final key at 1.2, it is
// 1.2.
void AnimationClip::AfterRead() {
  std::ranges::stable_sort(events_, {}, &AnimationCue::time);
  if (length_ > 0.f) return;
  length_ = events_.empty() ? 0.f : events_.back().time;
  for (const AnimationTrack& track : tracks_) length_ = std::max(length_, track.keys.back().time);
}

}  // namespace engine
