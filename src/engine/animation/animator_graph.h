#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

ENGINE_ENUM(AnimatorParameterKind, Trigger, Bool, Int, Float);

/// A name as content wrote it, which remembers its line until it has been looked up.
struct AnimatorName {
  bool empty() const { return source.IsNull(); }

  DataNode source;  ///< Null when it was left out.
  int index = -1;
};

/// A test of one parameter: `Jump`, `not Grounded`, `Arena == 2`, `Arena != 2`, `Speed > 0.1` or `Speed < 0.1`.
struct AnimatorCondition {
  enum class Test { Equal, NotEqual, Above, Below };

  bool Holds(float value) const;

  AnimatorName parameter;
  Test test = Test::NotEqual;
  float operand = 0.f;
};

template <>
struct Codec<AnimatorName> {
  static void Read(AnimatorName& name, const DataNode& node, ReadContext&) { name.source = node; }
};

template <>
struct Codec<AnimatorCondition> {
  static void Read(AnimatorCondition& condition, const DataNode& node, ReadContext& context);
};

/// A named clip of a graph. Without a clip, everything stays at rest.
struct AnimatorState {
  ENGINE_RECORD(AnimatorState);

  Ref<AnimationClip> clip;
  float speed = 1.f;
  AnimatorName speedParameter;  ///< A float that multiplies the speed.
  AnimatorName next;            ///< The state that follows once the clip has played through.
};

/// A way into a state, taken as soon as all its conditions hold. It uses up the triggers it tests.
struct AnimatorTransition {
  ENGINE_RECORD(AnimatorTransition);

  AnimatorName from;  ///< Left out: from any state, though only a trigger restarts the current one.
  AnimatorName to;
  std::vector<AnimatorCondition> when;
  float after = 0.f;          ///< The share of the current clip that must have played.
  std::optional<float> fade;  ///< Seconds, in place of the graph's.
};

/// The states of an `Animator` and the ways between them. It starts in the first state. Files are in animators/.
class AnimatorGraph : public Asset {
 public:
  /// These answer -1 for an unknown name.
  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;

  const AnimatorState& State(int index) const { return states.begin()[index].second; }
  const std::string& StateName(int index) const { return states.begin()[index].first; }
  bool IsTrigger(int parameter) const;

  OrderedMap<std::string, AnimatorParameterKind> parameters;  ///< All start at zero.
  OrderedMap<std::string, AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  ///< The first that applies is taken.
  float fade = 0.15f;                           ///< Seconds from one state's pose to the next's.

 private:
  ENGINE_TYPE(AnimatorGraph, Asset);
  void AfterRead() override;
};

}  // namespace engine
