#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/content/asset.h"
#include "engine/core/math/ease.h"
#include "engine/core/reflection/box.h"

namespace engine {

/// One property over time: `{at: Body/Arm, set: rotation, keys: {0: [0, 0, 0], 0.4: [70, 0, 0]}, ease: OutBack}`.
struct AnimationTrack {
  struct Key {
    float time = 0.f;
    Vec4 value;
  };

  /// Holds the first and last values outside the keys.
  Vec4 Sample(float time) const;

  std::string path;  ///< From the animator's object; empty for that object.
  AnimatedProperty property;
  std::vector<Key> keys;        ///< In order of time; never empty.
  Ease ease = Ease::InOutSine;  ///< From each key to the next.
};

/// An action called as the clip passes a moment: `{time: 1.5, call: Gate.Open}`, optionally `at` a child and `with`
/// an argument.
struct AnimationCue {
  float time = 0.f;
  std::string path;
  const TypeInfo* type = nullptr;
  const ActionInfo* action = nullptr;
  Box argument;
};

template <>
struct Codec<AnimationTrack> {
  static void Read(AnimationTrack& track, const DataNode& node, ReadContext& context);
};

template <>
struct Codec<AnimationCue> {
  static void Read(AnimationCue& cue, const DataNode& node, ReadContext& context);
};

/// Keyed motion, played by an `Animator` on whatever objects lie at the tracks' paths. Files are in animations/.
class AnimationClip : public Asset {
 public:
  /// Seconds: as authored, or else up to the last key or event.
  float length() const { return length_; }
  bool loops() const { return loop_; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  /// In order of time.
  const std::vector<AnimationCue>& events() const { return events_; }

 private:
  ENGINE_TYPE(AnimationClip, Asset);
  void AfterRead() override;

  float length_ = 0.f;
  bool loop_ = false;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationCue> events_;
};

}  // namespace engine
