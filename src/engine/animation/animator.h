#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Where an animator stands in a state.
struct AnimatorStateInfo {
  std::string name;      ///< Empty before the first state is entered.
  float length = 0.f;    ///< Of the clip, in seconds at speed 1.
  float progress = 0.f;  ///< 1 once the clip has played through; a looping clip counts on.
  bool loops = false;
};

ENGINE_ENUM(AnimatorClock, Scaled, Unscaled);

/// Plays a graph of clips on its object and those below, before the game's `OnLateFrame`. Disabling it holds the
/// pose; deactivating its object also sends it back to the first state.
class Animator : public Component {
 public:
  Ref<AnimatorGraph> graph() const { return graph_; }
  /// Starts over, with all parameters at zero.
  void SetGraph(Ref<AnimatorGraph> graph);

  // A parameter that the graph lacks is ignored, and reads as zero.
  void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1.f); }
  void ResetTrigger(std::string_view parameter) { SetFloat(parameter, 0.f); }
  void ResetAllTriggers();
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
  void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  void SetFloat(std::string_view parameter, float value);
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0.f; }
  int GetInt(std::string_view parameter) const { return RoundToInt(GetFloat(parameter)); }
  float GetFloat(std::string_view parameter) const;

  /// Cuts to the start of a state. An unknown state is a logged error.
  void Play(std::string_view state) { FadeTo(state, 0.f); }
  void FadeTo(std::string_view state, float seconds);
  AnimatorStateInfo CurrentState() const;

  float speed = 1.f;  ///< Clips never run backwards: below zero counts as zero.
  AnimatorClock clock = AnimatorClock::Scaled;

 private:
  ENGINE_TYPE(Animator, Component);
  void OnLateFrame() override;
  void OnDisable() override;

  void Enter(int state, float fadeTime);
  void Leave();
  void TakeTransition();
  /// Whether it leads from the current state and its conditions hold, however far the clip has come.
  bool Applies(const AnimatorTransition& transition) const;
  void Advance(float seconds);
  /// Calls the events up to `time_`. Answers false when one of them ended the state.
  bool CallDueEvents(const AnimationClip& clip);
  float Progress() const;
  float Value(int parameter) const;

  Ref<AnimatorGraph> graph_;
  std::vector<float> values_;  ///< Of the parameters; grown when one is set.
  PoseMixer mixer_;
  int state_ = -1;
  int visit_ = 0;  ///< Changes with the state, so that callers of game code notice when it moved the animator on.
  float time_ = 0.f;
  int laps_ = 0;
  size_t nextEvent_ = 0;
  float fadeTime_ = 0.f;
  float fadeElapsed_ = 0.f;
  /// No transition applied in this state with these parameters, nor waited on the clip's progress: until a parameter
  /// is set or the state changes, none will.
  bool settled_ = false;
};

/// Base of the components that act when the `Animator` on their object enters or leaves one state.
class AnimatorBehaviour : public Component {
 public:
  virtual void OnStateEnter(const AnimatorStateInfo& info) {}
  virtual void OnStateExit(const AnimatorStateInfo& info) {}

  std::string state;

 private:
  ENGINE_TYPE(AnimatorBehaviour, Component);
};

}  // namespace engine
