/*
 * Blends clips on the objects below a root. Each animated property has a channel that remembers
 * its value at rest, where the fade began and what was last shown. Begin points the channels at a
 * new clip's tracks, and Apply samples, fades and writes them.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

Ref<SceneObject> FindAnimated(SceneObject& root, const std::string& path) {
  return path.empty() ? Ref(&root) : root.FindChild(path);
}

void PoseMixer::Begin(SceneObject& root, Ref<AnimationClip> clip) {
  clip_ = clip;
  for (Channel& channel : channels_) {
    // Fades start from what was last shown, not from the old clip's keys, so a fade cut short at 4
    // on its way to 10 goes on from 4 without a jump.
    channel.from = channel.shown;
    channel.track = -1;
  }
  if (!clip) return;
  for (size_t index = 0; index < clip->tracks().size(); ++index) {
    const AnimationTrack& track = clip->tracks()[index];
    const Ref<SceneObject> object = FindAnimated(root, track.path);
    if (const Ref<Object> holder = object ? track.property.HolderOn(*object) : nullptr) {
      ChannelFor(holder, track.property).track = static_cast<int>(index);
    } else {
      LogWarning("{}: clip '{}' finds no {} at '{}'", root.Path(), clip->name(), track.property.name(), track.path);
    }
  }
}

PoseMixer::Channel& PoseMixer::ChannelFor(Ref<Object> holder, const AnimatedProperty& property) {
  for (Channel& channel : channels_) {
    if (channel.holder == holder && channel.property.name() == property.name()) return channel;
  }
  // Rest is read only when the channel is made; a later clip that finds the channel keeps it. The
  // returned reference holds until the next channel is added.
  const Vec4 rest = property.Get(*holder);
  return channels_.emplace_back(holder, property, rest, rest, rest);
}

void PoseMixer::Apply(float time, float fade) {
  // By index: activating an object runs its callbacks, which may begin another clip.
  for (size_t index = 0; index < channels_.size(); ++index) {
    Channel& channel = channels_[index];
    if (!channel.holder) continue;
    const Vec4 keyed = channel.track < 0 ? channel.rest : clip_->tracks()[channel.track].Sample(time);
    channel.shown = channel.property.Fade(channel.from, keyed, fade);
    channel.property.Set(*channel.holder, channel.shown);
  }
  // Channels without a track have just been written at rest, so they can go, and other code may
  // set those properties again.
  if (fade >= 1.f) std::erase_if(channels_, [](const Channel& channel) { return channel.track < 0; });
}

}  // namespace engine
