#pragma once

#include "game/framework/state_machine/state_machine.h"
#include "game/stage/navigation/navigation_point.h"

namespace qz {

class AIBotController;
class AIBotStateTransition;
class CarPhysics;
class QZ_AIProfile;
class QZRobot;

/// One state of a computer driver. Its outgoing transitions are tried in the order they are listed, after the state's
/// own update, and the first that decides wins the frame. States live as long as their controller, which sets them
/// up once when it starts.
class AIBotState : public Object {
 public:
  /// Sets up the transitions, then hands the state machine this state's callbacks.
  virtual void InitializeState(Ref<AIBotController> controller);
  virtual void OnStateEnable() {}
  virtual void OnStateDisable() {}
  virtual void OnStateUpdate() {}
  virtual void Log(std::string_view) const {}
  /// Gives a state without an id a fresh one, as authoring tools do.
  void OnValidate();

  const std::string& StateId() const { return stateId; }
  Ref<AIBotController> BotController() const { return botController; }
  Ref<StateMachine::State> LibraryState() const { return state.get(); }
  const std::vector<std::shared_ptr<AIBotStateTransition>>& Transitions() const { return transitions; }

  // Routines of a state run on its controller and end with the controller's.
  RoutineHandle StartStateRoutine(Routine routine) const;
  void StopStateRoutine(const RoutineHandle& routine) const { routine.Stop(); }

 protected:
  // What nearly every state asks of its controller.
  Ref<QZRobot> Robot() const;
  Ref<qz::CarPhysics> Car() const;
  Ref<QZ_AIProfile> Profile() const;
  /// The target when it is still there.
  Ref<INavigationPoint> Target() const;
  /// The target when it is a robot.
  Ref<QZRobot> TargetRobot() const;
  bool IsTargetOpponentRobot() const;
  Vec3 OwnPoint() const;

  std::string stateId;
  std::vector<std::shared_ptr<AIBotStateTransition>> transitions;

 private:
  ENGINE_TYPE(AIBotState, Object);

  Ref<AIBotController> botController;
  /// Made with the state, so that transitions of earlier states can lead to it before it is set up.
  std::shared_ptr<StateMachine::State> state = std::make_shared<StateMachine::State>();
};

/// A way out of a state. `Decide` is asked once a frame while the state is current, and may change the bot (target,
/// radar, car) before it says yes.
class AIBotStateTransition : public Object {
 public:
  virtual bool Decide() = 0;
  virtual void Log(std::string_view) const {}
  virtual std::shared_ptr<StateMachine::Event> GetEventTrigger();
  /// Finds the target state and builds the machine's transition; concrete ones keep the state they read.
  virtual void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller);

  template <class T>
  Ref<T> GetOriginStateAsType() const {
    return originState.As<T>();
  }
  template <class T>
  Ref<T> GetTargetStateAsType() const {
    return targetState.As<T>();
  }
  const std::shared_ptr<StateMachine::State::Transition>& GetTransition() const { return transition; }
  const std::string& TargetStateID() const { return targetStateID; }
  Ref<AIBotState> OriginState() const { return originState; }
  Ref<AIBotController> BotController() const { return botController; }

 protected:
  std::string targetStateID;

 private:
  ENGINE_TYPE(AIBotStateTransition, Object);

  Ref<AIBotState> originState;
  Ref<AIBotState> targetState;
  Ref<AIBotController> botController;
  std::shared_ptr<StateMachine::State::Transition> transition;
};

/// Asks its transition only while the transition's own state is current, so that a state left in a frame asks none
/// of its later transitions.
class AIBotTransitionEvent : public StateMachine::PredicateEvent {
 public:
  AIBotTransitionEvent(Ref<AIBotController> controller, Ref<AIBotStateTransition> transition);
  void Update() override;

 private:
  Ref<AIBotController> botController;
  Ref<AIBotStateTransition> transition;
};

}  // namespace qz
