/*
 * Runs a graph of clips as a state machine, once per late frame. OnLateFrame enters the first
 * state if there is none, lets TakeTransition change state, and then has Advance move the clip's
 * time, write the pose through the mixer and call the events that came due. Behaviours and events
 * are game code that may play another state, swap the graph or disable the animator in the middle
 * of this. So visit_ is bumped at each such change, and the code compares it, or state_ and
 * graph_, again after such calls before it goes on.
 */
#include "engine/animation/animator.h"

#include <span>

#include "engine/core/guard.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/scene/late_order.h"

namespace engine {
namespace {

void Notify(const Animator& animator, void (AnimatorBehaviour::*callback)(const AnimatorStateInfo&),
            const AnimatorStateInfo& info) {
  // The handle is tested in each round, as an earlier callback may have destroyed a later
  // behaviour.
  for (const Ref<AnimatorBehaviour>& behaviour : animator.GetAll<AnimatorBehaviour>()) {
    if (behaviour && behaviour->state == info.name) Guard([&] { (*behaviour.*callback)(info); });
  }
}

}  // namespace

ENGINE_DESCRIBE(AnimatorBehaviour) { REQUIRED(state); }

ENGINE_DESCRIBE(Animator) {
  ORDER(late_order::kAnimators);
  SHORT_FORM(graph);
  FIELD_AS(graph_, "graph");
  FIELD(speed);
  FIELD(clock);
  ACTION(Play);
  ACTION(SetTrigger);
}

void Animator::SetGraph(Ref<AnimatorGraph> graph) {
  // Leaves while the old graph is still set, since the exit notice reads the state's name and clip
  // from it.
  Leave();
  graph_ = graph;
  values_.clear();
  settled_ = false;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  const int index = graph_ ? graph_->FindParameter(parameter) : -1;
  // NaN and infinity are dropped along with unknown names, so conditions and speeds only ever see
  // finite numbers.
  if (index < 0 || !std::isfinite(value)) return;
  values_.resize(graph_->parameters.size());
  values_[index] = value;
  settled_ = false;
}

float Animator::GetFloat(std::string_view parameter) const {
  return graph_ ? Value(graph_->FindParameter(parameter)) : 0.f;
}

float Animator::Value(int parameter) const {
  // values_ stays empty until the first parameter is set, so a valid index can lie past its end;
  // that reads as zero.
  return parameter >= 0 && parameter < std::ssize(values_) ? values_[parameter] : 0.f;
}

void Animator::ResetAllTriggers() {
  for (int parameter = 0; parameter < std::ssize(values_); ++parameter) {
    if (graph_->IsTrigger(parameter)) values_[parameter] = 0.f;
  }
  settled_ = false;
}

void Animator::FadeTo(std::string_view state, float seconds) {
  const int index = graph_ ? graph_->FindState(state) : -1;
  if (index < 0) return LogError("{}: the animator has no state '{}'", object()->Path(), state);
  Enter(index, seconds);
}

// With a looping clip of 2 seconds, one lap done and time_ at 0.5, progress is 1 + 0.5 / 2 = 1.25.
AnimatorStateInfo Animator::CurrentState() const {
  if (state_ < 0) return {};
  const Ref<AnimationClip> clip = graph_->State(state_).clip;
  return {graph_->StateName(state_), clip ? clip->length() : 0.f, Progress(), clip && clip->loops()};
}

float Animator::Progress() const {
  const Ref<AnimationClip> clip = graph_->State(state_).clip;
  // A state without a clip, or with one of no length, counts as played through, so its `next` is
  // followed without a wait.
  return clip && clip->length() > 0.f ? laps_ + time_ / clip->length() : 1.f;
}

void Animator::OnDisable() {
  // The state is dropped without an exit notice. If only the component was disabled, state_ and
  // time_ stay, and the clip resumes where it stopped.
  if (!object() || !object()->IsActive()) state_ = -1;
  ++visit_;
  settled_ = false;
}

void Animator::Leave() {
  if (state_ < 0) return;
  // Taken first, because CurrentState is empty once state_ is -1. The state is cleared before the
  // notice so that a behaviour that plays another state does not leave this one twice.
  const AnimatorStateInfo left = CurrentState();
  state_ = -1;
  ++visit_;
  settled_ = false;
  Notify(*this, &AnimatorBehaviour::OnStateExit, left);
}

void Animator::Enter(int state, float fadeTime) {
  const Ref<AnimatorGraph> graph = graph_;
  Leave();
  if (!IsAlive() || state_ >= 0 || graph != graph_) return;  // An exit behaviour had other plans.
  state_ = state;
  ++visit_;
  settled_ = false;
  time_ = fadeElapsed_ = 0.f;
  laps_ = 0;
  nextEvent_ = 0;
  fadeTime_ = fadeTime;
  // All fields are set and the mixer has begun before the enter notice, so a behaviour may itself
  // call Play from there.
  mixer_.Begin(*object(), graph_->State(state).clip);
  Notify(*this, &AnimatorBehaviour::OnStateEnter, CurrentState());
}

void Animator::OnLateFrame() {
  if (!graph_ || graph_->states.empty()) return;
  if (state_ < 0) Enter(0, 0.f);
  // IsRunning and state_ are tested again before each step, since the notices sent by the one
  // before may have disabled the animator or left the state.
  if (IsRunning() && state_ >= 0) TakeTransition();
  const float seconds = clock == AnimatorClock::Scaled ? Time::Delta() : Time::RealDelta();
  if (IsRunning() && state_ >= 0) Advance(seconds * std::max(speed, 0.f));
}

bool Animator::Applies(const AnimatorTransition& transition) const {
  if (transition.from.empty() && transition.to.index == state_) {
    const auto isTrigger = [this](const AnimatorCondition& each) { return graph_->IsTrigger(each.parameter.index); };
    // Without this, a transition from any state whose Bool stays true would restart its own target
    // every frame. An empty `when` holds no trigger either, so it is refused too.
    if (std::ranges::none_of(transition.when, isTrigger)) return false;
  }
  const auto holds = [this](const AnimatorCondition& each) { return each.Holds(Value(each.parameter.index)); };
  return (transition.from.empty() || transition.from.index == state_) && std::ranges::all_of(transition.when, holds);
}

void Animator::TakeTransition() {
  // The conditions go before the clip's progress: most transitions wait on a trigger that is not set.
  bool waiting = false;
  // When settled, the loop gets an empty span and costs nothing; `next` below is still tested each
  // frame.
  for (const AnimatorTransition& transition : settled_ ? std::span<const AnimatorTransition>() : graph_->transitions) {
    if (!Applies(transition)) continue;
    if (Progress() < transition.after) {
      waiting = true;
      continue;
    }
    for (const AnimatorCondition& condition : transition.when) {
      const int parameter = condition.parameter.index;
      // The value is tested first because `not Jump` can hold while values_ is still too short to
      // be indexed.
      if (graph_->IsTrigger(parameter) && Value(parameter) != 0.f) values_[parameter] = 0.f;
    }
    return Enter(transition.to.index, transition.fade.value_or(graph_->fade));
  }
  // Progress changes without any parameter being set, so a transition that waits on it keeps the
  // state unsettled.
  settled_ = !waiting;
  const AnimatorName& next = graph_->State(state_).next;
  if (!next.empty() && Progress() >= 1.f) Enter(next.index, graph_->fade);
}

void Animator::Advance(float seconds) {
  const AnimatorState& state = graph_->State(state_);
  const float factor = state.speedParameter.empty() ? 1.f : Value(state.speedParameter.index);
  const Ref<AnimationClip> clip = state.clip;
  const float length = clip ? clip->length() : 0.f;
  // The fade runs on the animator's seconds; the state's own speed does not stretch it.
  fadeElapsed_ += seconds;
  // With a looping clip of 2 seconds, time_ 1.5 and a step of 1, reached is 2.5. The pose is shown
  // at 0.5, while time_ first stops at 2 so that the events left in this lap are called. Then
  // laps_ grows by 1, time_ becomes 0.5, and the new lap's events up to 0.5 follow.
  const float reached = time_ + seconds * std::max(state.speed * factor, 0.f);
  const bool wraps = reached >= length && length > 0.f && clip->loops();
  const float shownTime = wraps ? std::fmod(reached, length) : std::min(reached, length);

  // Events see the pose of their frame.
  const int visit = visit_;
  time_ = std::min(reached, length);
  // A fade time of zero gives 1 at once and is never divided by.
  mixer_.Apply(shownTime, fadeElapsed_ < fadeTime_ ? ApplyEase(Ease::InOutSine, fadeElapsed_ / fadeTime_) : 1.f);
  if (visit != visit_ || !clip || !CallDueEvents(*clip) || !wraps) return;
  laps_ += FloorToInt(reached / length);
  time_ = shownTime;
  nextEvent_ = 0;
  CallDueEvents(*clip);
}

bool Animator::CallDueEvents(const AnimationClip& clip) {
  const int visit = visit_;
  while (visit == visit_ && nextEvent_ < clip.events().size() && clip.events()[nextEvent_].time <= time_) {
    // Counted up before the call: an event that restarts the state resets nextEvent_ to 0, and
    // that must stand.
    const AnimationCue& cue = clip.events()[nextEvent_++];
    const Ref<SceneObject> target = FindAnimated(*object(), cue.path);
    if (const Ref<Object> receiver = target ? FindComponentOfType(*target, *cue.type) : nullptr) {
      Guard([&] { cue.action->call(*receiver, cue.argument); });
    } else {
      LogError("{}: clip '{}' finds no {} to call at '{}'", object()->Path(), clip.name(), cue.type->name, cue.path);
    }
  }
  return visit == visit_;
}

}  // namespace engine
