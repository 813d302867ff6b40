/*
 * Starts, updates and stops a bot's state machine and runs its skill casts beside it. OnStart
 * works out the layer masks and the profile, prepares the states and subscribes; the level-start
 * event then enters the first state, and OnFrame updates the machine and starts CastSkill once the
 * caster is able. A death lets the frame finish, then clears the target and stops machine and
 * routines. A spawned model restarts only a machine that death had stopped. The flags
 * isInitialized, isLevelStarted, isRunning and isStoppedByDeath decide which of these steps may
 * happen.
 */
#include "game/ai/ai_bot_controller.h"

#include <algorithm>

#include "engine/core/math/random.h"
#include "game/ai/qz_ai_profile.h"
#include "game/ai/states/ai_bot_state.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/match_events.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/skills/active_skill_caster.h"

namespace qz {

// The masks, aiProfile and target are not described here: OnStart and the setters supply them at
// run time.
ENGINE_DESCRIBE(AIBotController) {
  FIELD(isEnableLog);
  FIELD(enableLogWithTags);
  FIELD(gapRaycastPointScale);
  FIELD(qzRobot);
  FIELD(radarDetector);
  FIELD(states);
  FIELD(fallbackProfile);
}

void AIBotController::OnCreate() {
  ObjectFindCache<AIBotController>::Add(this);
  if (!qzRobot) qzRobot = Get<QZRobot>();
  // Weapons and casters bind their radars to this one even where it never drives.
  radarDetector.Initialize(this);
}

void AIBotController::OnStart() {
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (robot) allRobotLayers |= LayerMask::Of(robot->RobotLayer());
  }
  const LayerMask own = LayerMask::Of(qzRobot ? qzRobot->RobotLayer() : -1);
  // XOR flips the own layer's bit, which takes it out where the left mask holds it: 0110 ^ 0010
  // gives 0100.
  allLayersIgnoreMyself = Physics::kDefaultLayers ^ own;
  allRobotLayersIgnoreMyself = allRobotLayers ^ own;
  aiProfile = nullptr;
  if (qzRobot && qzRobot->PlayerInfoVariable() && qzRobot->PlayerInfoVariable()->value()) {
    if (const auto bot = std::dynamic_pointer_cast<QZBotInfo>(qzRobot->PlayerInfoVariable()->value())) {
      aiProfile = bot->aiProfile;
    }
  }
  if (!aiProfile) aiProfile = fallbackProfile;
  radarDetector.Initialize(this);
  if (qzRobot) qzRobot->OnHealthChanged.Add(this, &AIBotController::OnHealthChanged);
  std::erase(states, nullptr);  // An empty entry of the authored list drives nothing.
  // CurrentState and FindStateById also use the entries without a null check, so the list must
  // stay free of null from here on.
  for (const auto& state : states) state->InitializeState(this);
  isInitialized = true;
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &AIBotController::StartStateMachine);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &AIBotController::OnModelSpawned);
}

void AIBotController::OnDestroy() {
  ObjectFindCache<AIBotController>::Remove(this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
}

void AIBotController::OnFrame() {
  if (!isRunning || !qzRobot || qzRobot->IsDead()) return;
  stateMachineController.Update();
  const Ref<qz::ActiveSkillCaster> caster = ActiveSkillCaster();
  // CastSkill holds the lock from its start to its end, so later frames do not start a second cast
  // beside it.
  if (!IsLockCastSkill && caster && caster->IsAbleToPerformSkillForAI()) castSkillCoroutine = Start(CastSkill());
}

// Counted after every frame in which it is switched on, running or not.
void AIBotController::OnLateFrame() { ++frameCount; }

Ref<QZChassis> AIBotController::Chassis() const { return qzRobot ? qzRobot->ChassisInstance() : nullptr; }

Ref<CarPhysics> AIBotController::CarPhysics() const {
  const Ref<QZChassis> chassis = Chassis();
  return chassis ? chassis->CarPhysics() : nullptr;
}

Ref<ActiveSkillCaster> AIBotController::ActiveSkillCaster() const {
  return qzRobot ? qzRobot->ActiveSkillCaster() : nullptr;
}

Ref<AIBotState> AIBotController::CurrentState() const {
  const Ref<StateMachine::State> current = stateMachineController.CurrentState();
  if (!current) return nullptr;
  for (const auto& state : states) {
    if (state->LibraryState() == current) return state.get();
  }
  return nullptr;
}

void AIBotController::SetTarget(Ref<INavigationPoint> newTarget) {
  const bool changed = !(newTarget == target);
  target = newTarget;
  if (!changed) return;
  // Target and time are written before the event is raised, so a listener that asks for Target()
  // already gets the new one.
  TotalTimeNotFindPathToTarget = 0.f;
  onTargetChanged.Raise(newTarget);
}

void AIBotController::StartStateMachine() {
  // Recorded even when the next line gives up, because OnModelSpawned asks whether the level has
  // begun.
  isLevelStarted = true;
  if (states.empty() || !isInitialized || !IsEnabled()) return;
  isRunning = true;
  // Lets OnHealthChanged react to the next death.
  isStoppedByDeath = false;
  stateMachineController.Start(states.front()->LibraryState());
}

void AIBotController::StopStateMachine() {
  isRunning = false;
  stateMachineController.Stop();
  StopRoutines();
  radarDetector.CancelTimedEnable();
  castSkillCoroutine = {};
}

Ref<AIBotState> AIBotController::FindStateById(std::string_view id) const {
  for (const auto& state : states) {
    if (state->StateId() == id) return state.get();
  }
  return nullptr;
}

// CastSkill stamps the time just before it performs the skill, so the reaction delay does not
// count as use. A cast at 10 s counts up to and including 13 s, and longer while the caster's
// skill is active.
bool AIBotController::IsUsingSkill() const {
  const Ref<qz::ActiveSkillCaster> caster = ActiveSkillCaster();
  if (!caster) return false;
  if (caster->skillState() == SkillState::Active) return true;
  return Time::Now() - LastTimeCastSkill <= kSkillUseSeconds;
}

void AIBotController::Log(std::string_view, std::string_view tag) const {
  if (!isEnableLog || std::ranges::find(enableLogWithTags, tag) == enableLogWithTags.end()) return;
  // Development builds may print here; shipped play stays quiet.
}

void AIBotController::OnHealthChanged() {
  if (!qzRobot || !qzRobot->IsDead() || isStoppedByDeath) return;
  // Remembers whether this death interrupted a running machine; one that was idle stays idle after
  // a respawn. Until the routine has run, OnFrame already holds still because the robot is dead.
  isStoppedByDeath = isRunning;
  Start(StopAtEndOfFrame());
}

Routine AIBotController::StopAtEndOfFrame() {
  co_await EndOfFrame();
  // The target is cleared first, so its listeners hear of it before the machine stops.
  // StopStateMachine ends the component's routines, this one included, so it has to come last.
  SetTarget(nullptr);
  StopStateMachine();
}

// A robot brought back after a death gets a new body, and drives on from the first state.
void AIBotController::OnModelSpawned(const EventParams& params) {
  if (params.Find<QZRobot>(0) != qzRobot || !qzRobot || qzRobot->IsDead()) return;
  if (!isStoppedByDeath || !isLevelStarted || isRunning) return;
  radarDetector.SetIsEnabled(true);
  // Stopping may have ended CastSkill before it released the lock; left set, the lock would keep
  // OnFrame from starting another cast.
  IsLockCastSkill = false;
  StartStateMachine();
}

Routine AIBotController::CastSkill() {
  IsLockCastSkill = true;
  const float delay = aiProfile ? Random().Range(aiProfile->DelayTimeRangeBeforeCastSkill().minValue(),
                                                 aiProfile->DelayTimeRangeBeforeCastSkill().maxValue())
                                : 0.f;
  co_await Seconds(delay);
  // The caster may have lost its readiness during the delay, so it is asked again, and fetched
  // anew at each check. The lock stays on however long this takes.
  co_await Until([this] {
    const Ref<qz::ActiveSkillCaster> caster = ActiveSkillCaster();
    return caster && caster->IsAbleToPerformSkillForAI();
  });
  LastTimeCastSkill = Time::Now();
  if (const Ref<qz::ActiveSkillCaster> caster = ActiveSkillCaster()) caster->PerformSkill();
  castSkillCoroutine = {};
  IsLockCastSkill = false;
}

}  // namespace qz
