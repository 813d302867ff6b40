#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class SceneObject;

/// Writes clips onto a hierarchy and fades between them. What the current clip does not key returns to the value it
/// had before any clip touched it, and is then left alone.
class PoseMixer {
 public:
  /// Changes to `clip`, which may be empty. A track whose object or component is missing is reported and skipped.
  void Begin(SceneObject& root, Ref<AnimationClip> clip);
  /// Shows the clip at `time`; `fade` runs from 0, the pose at `Begin`, to 1.
  void Apply(float time, float fade);

 private:
  struct Channel {
    Ref<Object> holder;
    AnimatedProperty property;
    Vec4 rest;
    Vec4 from;
    Vec4 shown;
    int track = -1;  ///< In the current clip.
  };

  Channel& ChannelFor(Ref<Object> holder, const AnimatedProperty& property);

  Ref<AnimationClip> clip_;
  std::vector<Channel> channels_;
};

/// The object at a clip's path.
Ref<SceneObject> FindAnimated(SceneObject& root, const std::string& path);

}  // namespace engine
