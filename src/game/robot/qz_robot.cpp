/*
 * Runs one robot: it spawns a chassis and parts from item assets, passes their events on to the
 * rest of the game, and answers questions about stats and combat state. SetInfo supplies the stats
 * and the chassis choice that BuildRobot reads. The chassis is spawned before the parts, because
 * they hang on its mounting points, and a first build then sets skill and health. DestroyRobot
 * takes the body down again, and a null chassisInstance stands for a robot without a body, which
 * many methods check for.
 */
#include "game/robot/qz_robot.h"

#include "engine/animation/constraints.h"
#include "engine/animation/stepping_legs.h"
#include "engine/core/log.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/team/bot_controller.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/items/item_variables.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/revive/revive_system.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/body/connected_part.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/controls/player_controller.h"
#include "game/robot/driving/car_config_so.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/health/qz_robot_status_vfx.h"
#include "game/robot/robot_events.h"
#include "game/skills/active_skill_caster.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/weapons/colliders/qz_collider.h"
#include "game/weapons/part_behaviour.h"

namespace qz {
namespace {

// Shared by the robots of a run. Previews are listed in the first but not in the second; OnCreate
// adds a robot and OnDestroy removes it.
struct RobotLists {
  std::vector<Ref<QZRobot>> all;
  std::vector<Ref<QZRobot>> fighting;
};

}  // namespace

ENGINE_DESCRIBE(QZRobot) {
  FIELD(buildOnStart);
  FIELD(isPreview);
  FIELD(isShowpiece);
  FIELD(explodeForce);
  FIELD(carConfigSO);
  FIELD(currentChassisInUse);
  FIELD(robotStats);
  FIELD(forceAdjustmentAnimCurve);
  FIELD(m_AssistWindowSeconds);
  FIELD(m_TeamId);
  ACTION(BuildRobot);
  ACTION(DestroyRobot);
}

const std::vector<Ref<QZRobot>>& QZRobot::allRobots() { return PerRun<RobotLists>().all; }
const std::vector<Ref<QZRobot>>& QZRobot::allFightingRobots() { return PerRun<RobotLists>().fighting; }

// Without a curve the factor is 1, which leaves a force as it is.
float QZRobot::ForceAdjustment(float ratio) const {
  return forceAdjustmentAnimCurve.empty() ? 1.f : forceAdjustmentAnimCurve.Evaluate(ratio);
}

// Looked up at the first call and kept; while none is found, each call looks again. The namespace
// is spelled out because the method's own name hides the class inside this scope.
Ref<AIBotController> QZRobot::AIBotController() const {
  if (!aiBotController) aiBotController = Get<qz::AIBotController>();
  return aiBotController;
}

Ref<BotController> QZRobot::BotController() const {
  if (!botController) botController = Get<qz::BotController>();
  return botController;
}

// Null without a chassis or without its rigid body. It is the physical body's object, which need
// not be the chassis's own.
Ref<SceneObject> QZRobot::ChassisInstanceTransform() const {
  if (!chassisInstance || !chassisInstance->RobotBaseBody()) return nullptr;
  return chassisInstance->RobotBaseBody()->object();
}

Ref<CombatEffectController> QZRobot::CombatEffectController() const {
  if (!combatEffectController) combatEffectController = Get<qz::CombatEffectController>();
  return combatEffectController;
}

int QZRobot::CombatEffectStatuses() const {
  int statuses = 0;
  if (Ref<qz::CombatEffectController> effects = CombatEffectController()) {
    statuses = static_cast<int>(effects->combatEffectStatuses());
  }
  // Being immobilized is read from the car rather than from the effects, so its flag is merged in
  // here and shows even when the robot has no effect controller.
  if (chassisInstance && chassisInstance->CarPhysics() && chassisInstance->CarPhysics()->IsImmobilized()) {
    statuses |= static_cast<int>(CombatEffectStatuses::Immobilized);
  }
  return statuses;
}

// Lifecycle

void QZRobot::OnCreate() {
  PerRun<RobotLists>().all.push_back(this);
  // A preview stops here: it is not listed as a fighter and subscribes neither to the level nor to
  // combat effects.
  if (isPreview) return;
  levelController = ObjectFindCache<QZLevelController>::Get(false, true);
  PerRun<RobotLists>().fighting.push_back(this);
  if (levelController) levelController->OnRemoveAliveCompetitor.Add(this, &QZRobot::OnRemoveAliveCompetitor);
  if (Ref<qz::CombatEffectController> effects = CombatEffectController()) {
    effects->onEffectApplied.Add(this, &QZRobot::OnEffectApplied);
    effects->onEffectRemoved.Add(this, &QZRobot::OnEffectRemoved);
  }
}

void QZRobot::OnEffectApplied(const std::shared_ptr<CombatEffect>& effect) {
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotEffectApplied, Ref<QZRobot>(this), effect);
}

void QZRobot::OnEffectRemoved(const std::shared_ptr<CombatEffect>& effect) {
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotEffectRemoved, Ref<QZRobot>(this), effect);
}

void QZRobot::OnStart() {
  // Subscribed before the build, so that a health change raised during it is heard.
  OnHealthChanged.Add(this, &QZRobot::OnHealthChangedEvent);
  if (buildOnStart) BuildRobot(true);
  if (!m_PlayerKDA) m_PlayerKDA = std::make_shared<PlayerKDA>(object()->name());
  if (!m_RecentDamagers) {
    // Room for every opponent of a battle, as they are counted when they hit, in the middle of a physics step.
    m_RecentDamagers.emplace().reserve(8);
  }
}

// Replaces the competitor's own hook: a robot that goes away has not left the fight.
void QZRobot::OnDestroy() {
  std::erase(PerRun<RobotLists>().all, Ref<QZRobot>(this));
  std::erase(PerRun<RobotLists>().fighting, Ref<QZRobot>(this));
  // Has to come before DestroyRobot, which sets chassisInstance to null.
  if (chassisInstance) chassisInstance->UnsubscribeEvents();
  DestroyRobot();
  OnHealthChanged.Remove(this, &QZRobot::OnHealthChangedEvent);
  if (levelController) levelController->OnRemoveAliveCompetitor.Remove(this, &QZRobot::OnRemoveAliveCompetitor);
  if (pendingReviveSystem) pendingReviveSystem->onReviveDecisionMade.Remove(this, &QZRobot::OnReviveDecisionMade);
  // Reads the cached field instead of the getter, which could start a new lookup while the object
  // is being torn down. OnCreate has already filled it if it subscribed.
  if (combatEffectController && !isPreview) {
    combatEffectController->onEffectApplied.Remove(this, &QZRobot::OnEffectApplied);
    combatEffectController->onEffectRemoved.Remove(this, &QZRobot::OnEffectRemoved);
  }
}

void QZRobot::OnRemoveAliveCompetitor() {
  // One competitor left, or none, ends the match for this robot.
  if (levelController && levelController->AliveCompetitors().size() <= 1) isMatchCompleted = true;
}

// Building

Ref<QZRobot> QZRobot::BuildRobot(bool isInit) {
  // The old body goes before the new chassis is checked, so a build that fails below leaves the
  // robot without one. The robot itself is returned either way; chassisInstance tells whether
  // there is a body.
  if (chassisInstance) {
    DestroyRobot();
    GameEventHandler::Invoke(RobotStatusEventCode::OnModelDespawned, Ref<QZRobot>(this));
  }
  StopHealing();
  Ref<QZChassisSO> chassisAsset =
      currentChassisInUse ? currentChassisInUse->value().As<QZChassisSO>() : Ref<QZChassisSO>();
  if (!chassisAsset) {
    LogError("Robot {} has no chassis to build", object()->name());
    return this;
  }
  Ref<ModelTemplateItemModule> model = chassisAsset->GetModule<ModelTemplateItemModule>();
  Ref<SceneObject> chassisTemplate = model ? model->GetModelTemplateAsSceneObject() : nullptr;
  Ref<Scene> active = Scenes::Active();
  // In the main scene a special chassis may bring its own preview template, which replaces the
  // usual one. It must pass the same check for a chassis component below.
  if (active && active->name() == "MainScene" && chassisAsset->IsSpecial &&
      chassisAsset->SpecialPreviewChassisTemplate) {
    chassisTemplate = chassisAsset->SpecialPreviewChassisTemplate;
  }
  if (!chassisTemplate || !chassisTemplate->Get<QZChassis>()) {
    LogError("Chassis {} has no template with a chassis", chassisAsset->GetDisplayName());
    return this;
  }
  SpawnChassis(chassisAsset, chassisTemplate, isInit);
  SpawnBotParts(*chassisAsset);
  // Only a first build sets the skill and the maximum health. A rebuild with isInit false keeps
  // what the robot has.
  if (isInit) {
    SetupSkill();
    SetBotHealth();
  }
  // Sent when the chassis and parts are in place, so listeners can look them up at once.
  GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, Ref<QZRobot>(this), ChassisInstanceTransform(),
                           isInit);
  NotifyCompetitorJoined();
  return this;
}

// Puts the chassis under the robot, hands it its asset and settings, and subscribes to its events.
// Expects a template that has a chassis component, which BuildRobot has checked.
void QZRobot::SpawnChassis(Ref<QZChassisSO> chassisAsset, Ref<SceneObject> chassisTemplate, bool isInit) {
  chassisInstance = Instantiate(chassisTemplate, object())->Get<QZChassis>();
  robotStatusVFX = chassisInstance->QzRobotStatusVFX();
  if (Ref<SceneObject> body = ChassisInstanceTransform()) body->SetName(object()->name());
  chassisInstance->object()->SetLayerWithChildren(object()->layer());

  Ref<CarPhysics> car = chassisInstance->CarPhysics();
  if (car) car->Setup(chassisAsset);
  chassisInstance->SetPartSO(chassisAsset);
  chassisInstance->SetResistance(chassisAsset->GetResistance().value);
  SubscribePart(*chassisInstance);
  // A chassis may carry a further damageable part below it, whose hits are to count for this robot
  // too.
  if (Ref<ConnectedPart> connected = chassisInstance->GetInChildren<ConnectedPart>(Inactive::Include)) {
    SubscribePart(*connected);
  }
  if (car) {
    car->carConfigSO = carConfigSO;
    car->SetIsPreview(isPreview);
    if (!isPreview) {
      car->OnCarImmobilized.Add(this, &QZRobot::OnCarImmobilized);
      car->OnCarRecoveredFromImmobilized.Add(this, &QZRobot::OnCarRecoveredFromImmobilized);
    }
  }
  // This path skips SetBotHealth, so the new body is allowed to move and the health handling is
  // run by hand.
  if (!isInit) {
    if (car) car->SetCanMove(true);
    HandleHealthChanged();
  }
  // The chassis is entered as the Body slot, so the list covers the whole robot and not just the
  // mounted parts.
  partInstances.push_back({QZPartSlot::Body, {chassisInstance}});
}

void QZRobot::SpawnBotParts(const QZChassisSO& chassisAsset) {
  for (const BotPartSlot& slot : chassisAsset.slots) {
    if (!slot.PartVariableSO || !slot.PartVariableSO->value()) continue;
    // The empty entry has to exist first, since BuildPart looks it up and returns without spawning
    // when there is none.
    partInstances.push_back({slot.PartSlotType, {}});
    BuildPart(slot.PartSlotType);
    // A walking body reports its legs as its wheels, a pair for each wheel slot.
    if (!chassisAsset.IsSpecial ||
        (slot.PartSlotType != QZPartSlot::Wheels_1 && slot.PartSlotType != QZPartSlot::Wheels_2)) {
      continue;
    }
    Ref<SteppingLegs> legs = GetInChildren<SteppingLegs>(Inactive::Include);
    if (!legs) continue;
    // The first wheel slot takes legs 0 and 1, the second legs 2 and 3. With only three legs, the
    // second slot gets leg 2 alone.
    const size_t first = slot.PartSlotType == QZPartSlot::Wheels_1 ? 0 : 2;
    // Taken after BuildPart and used before the next push_back, which could move the entries and
    // leave the reference dangling.
    Part& entry = partInstances.back();
    entry.Parts.clear();
    for (size_t leg = first; leg < first + 2 && leg < legs->legs.size(); ++leg) {
      // A hip without a part component is given one, so that the leg can be listed like any other
      // part.
      if (legs->legs[leg].hip) entry.Parts.push_back(legs->legs[leg].hip->GetOrAdd<QZPart>());
    }
  }
}

// The pointer is into partInstances and holds only until the list grows or is cleared. Null when
// the slot has no entry.
QZRobot::Part* QZRobot::FindEntry(QZPartSlot slot) {
  for (Part& entry : partInstances) {
    if (entry.PartSlotType == slot) return &entry;
  }
  return nullptr;
}

// Replaces what one slot holds. The old parts are destroyed and the entry emptied before the new
// asset is looked at, so a slot without an asset, template or container ends up empty.
void QZRobot::BuildPart(QZPartSlot slot) {
  Part* entry = FindEntry(slot);
  if (!chassisInstance || !entry) return;
  for (const Ref<QZPart>& part : entry->Parts) {
    if (part) Destroy(part->object());
  }
  entry->Parts.clear();
  // A slot that was emptied, or that the chassis has no points for, keeps nothing and spawns nothing.
  Ref<QZChassisSO> chassisAsset = chassisInstance->ChassisSO();
  Ref<QZPartSO> partAsset;
  if (chassisAsset) {
    for (const BotPartSlot& each : chassisAsset->slots) {
      // There is no break, so if a chassis lists the same slot twice, the later one counts.
      if (each.PartSlotType == slot) partAsset = each.Part();
    }
  }
  const QZChassis::PartContainer* container = chassisInstance->FindContainer(slot);
  Ref<ModelTemplateItemModule> model = partAsset ? partAsset->GetModule<ModelTemplateItemModule>() : nullptr;
  Ref<SceneObject> partTemplate = model ? model->GetModelTemplateAsSceneObject() : nullptr;
  if (!container || !partTemplate) return;

  const bool isLocal = PersonalInfo() && PersonalInfo()->isLocal();
  Ref<IPartStats> slotStats;
  // Stats are set by hand only for robots other than the local player's. A robot without player
  // info counts as not local.
  if (robotStats && !isLocal) {
    if (const Ref<IPartStats>* found = robotStats->statsOfRobot().Find(slot)) slotStats = *found;
  }
  // Each mounting point gets its own copy: a slot with two points spawns two instances and lists
  // two parts.
  for (const Ref<SceneObject>& point : container->Containers) {
    if (!point) continue;
    Ref<SceneObject> instance = Instantiate(partTemplate, point);
    instance->SetLocalPosition(kZero);
    // Every part in the copy, inactive ones included, gets the asset, the resistance and the
    // damage events, though only one part for each copy is listed in the entry below.
    for (const Ref<QZPart>& part : instance->GetAllInChildren<QZPart>(Inactive::Include)) {
      part->SetPartSO(partAsset);
      if (slotStats) part->SetManualRobotStats(slotStats);
      part->SetResistance(partAsset->GetResistance().value);
      SubscribePart(*part);
    }
    instance->SetLayerWithChildren(object()->layer());
    // The part on the copy's root is preferred; failing that, the first one found below it stands
    // for the copy.
    if (Ref<QZPart> root = instance->Get<QZPart>()) {
      entry->Parts.push_back(root);
    } else if (Ref<QZPart> below = instance->GetInChildren<QZPart>(Inactive::Include)) {
      entry->Parts.push_back(below);
    }
    // Parts on a preview are only looked at, so their colliders are switched off.
    if (isPreview) {
      for (const Ref<Collider>& collider : instance->GetAllInChildren<Collider>(Inactive::Include)) {
        collider->SetEnabled(false);
      }
    }
  }
}

// A new body means new mounting points, so the Body slot rebuilds everything and sets skill and
// maximum health again. Any other slot is rebuilt alone, if the chassis has a container for it.
void QZRobot::RebuildPart(QZPartSlot slot) {
  if (!chassisInstance) return;
  if (slot == QZPartSlot::Body) {
    BuildRobot(true);
  } else if (chassisInstance->FindContainer(slot)) {
    BuildPart(slot);
  } else {
    LogError("There's no slot {} on the chassis", EnumName(slot));
  }
}

void QZRobot::SubscribePart(QZPart& part) {
  part.OnPartReceiveDamage.Add(this, &QZRobot::HandlePartReceiveDamage);
  part.OnPartCauseDamage.Add(this, &QZRobot::HandlePartCauseDamage);
}

void QZRobot::UnsubscribeCarEvents() {
  if (!chassisInstance || !chassisInstance->CarPhysics()) return;
  chassisInstance->CarPhysics()->OnCarImmobilized.Remove(this, &QZRobot::OnCarImmobilized);
  chassisInstance->CarPhysics()->OnCarRecoveredFromImmobilized.Remove(this, &QZRobot::OnCarRecoveredFromImmobilized);
}

// Does nothing without a body, so it can be called again, as OnDestroy may do after an earlier
// teardown.
void QZRobot::DestroyRobot() {
  if (!chassisInstance) return;
  UnsubscribeCarEvents();
  // The car can sit on an object other than the chassis's, and is then destroyed separately. The
  // event handlers are taken off first, while the car can still be reached.
  if (Ref<CarPhysics> car = chassisInstance->CarPhysics(); car && car->object() != chassisInstance->object()) {
    Destroy(car->object());
  }
  Destroy(chassisInstance->object());
  for (const Part& entry : partInstances) {
    for (const Ref<QZPart>& part : entry.Parts) {
      if (part) Destroy(part->object());
    }
  }
  partInstances.clear();
  chassisInstance = nullptr;
  robotStatusVFX = nullptr;
}

void QZRobot::OnCarImmobilized() {
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotImmobilized, Ref<QZRobot>(this));
}

void QZRobot::OnCarRecoveredFromImmobilized() {
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotRecoveredFromImmobilized, Ref<QZRobot>(this));
}

void QZRobot::SetupSkill() {
  // Previews cast nothing, and a robot without stats or a chosen skill goes without a caster.
  if (isPreview || !robotStats || !robotStats->skillInUse) return;
  if (Ref<ActiveSkillSO> skill = robotStats->skillInUse->value().As<ActiveSkillSO>()) {
    activeSkillCaster = skill->SetupSkill(this);
  }
}

void QZRobot::SetBotHealth() {
  if (robotStats) SetMaxHealth(robotStats->stats()->GetHealth().value);
}

// Takes name, stats and chassis from the player. It builds nothing, so a body that already stands
// stays as it is until the next BuildRobot.
void QZRobot::SetInfo(Ref<qz::PlayerInfoVariable> info) {
  playerInfoVariable = info;
  std::shared_ptr<PlayerInfo> player = info ? info->value() : nullptr;
  if (player && player->personalInfo) object()->SetName("Robot_" + player->personalInfo->name());
  // For a player of another kind the earlier stats stay, and the chassis below is then taken from
  // those.
  if (auto qzPlayer = player ? player->Cast<QZPlayerInfo>() : nullptr) robotStats = qzPlayer->robotStatsSO;
  if (robotStats) currentChassisInUse = robotStats->chassisInUse;
}

// Here the caller chooses the chassis, which replaces the one from the stats even when null, and
// the robot keeps its name.
void QZRobot::SetInfo(Ref<qz::PlayerInfoVariable> info, Ref<ItemSOVariable> chassisVariable) {
  playerInfoVariable = info;
  std::shared_ptr<PlayerInfo> player = info ? info->value() : nullptr;
  if (auto qzPlayer = player ? player->Cast<QZPlayerInfo>() : nullptr) robotStats = qzPlayer->robotStatsSO;
  currentChassisInUse = chassisVariable;
}

// Stats

namespace {

// Adds one stat over the mounted parts, and the chassis's own if asked. A chassis of 100 with
// parts of 20 and 30 gives 150, or 50 without the chassis; an empty slot adds nothing.
float SumOverSlots(const QZChassisSO& chassis, QZStatID stat, bool withChassis) {
  float sum = withChassis ? chassis.GetStat(stat) : 0.f;
  for (const BotPartSlot& slot : chassis.slots) {
    if (Ref<QZPartSO> part = slot.Part()) sum += part->GetStat(stat);
  }
  return sum;
}

}  // namespace

float QZRobot::GetTotalHealth(const QZChassisSO& chassis) { return SumOverSlots(chassis, QZStatID::Health, true); }
float QZRobot::GetTotalATK(const QZChassisSO& chassis) { return SumOverSlots(chassis, QZStatID::Attack, true); }
float QZRobot::GetAllPartPower(const QZChassisSO& chassis) { return SumOverSlots(chassis, QZStatID::Power, false); }
float QZRobot::GetChassisPower(const QZChassisSO& chassis) { return chassis.GetStat(QZStatID::Power); }

void QZRobot::CalcHighestOverallScore(const std::vector<Ref<QZRobot>>& robots) {
  if (!robotStats) return;
  float highest = 0.f;
  bool first = true;
  for (const Ref<QZRobot>& robot : robots) {
    const float score = robot->RobotStatsSO()->value();
    // The first score is taken whatever its sign, so -5 and -3 give -3 and not the starting 0.
    // Only an empty list gives 0.
    if (first || score > highest) highest = score;
    first = false;
  }
  highestOverallScore = highest;
}

void QZRobot::IgnoreCollision(Ref<QZRobot> other, bool ignore) {
  // Works on whole layers, not on pairs of colliders, so it holds for everything on the two
  // robots' layers.
  if (other) Physics::SetLayersCollide(RobotLayer(), other->RobotLayer(), !ignore);
}

// The first use of a type creates its entry at zero and then counts it as 1.
void QZRobot::ConsumeBooster(PvPBoosterType type) { ++consumedBoosterDictionary[type]; }

int QZRobot::GetNumOfConsumedBoosters(PvPBoosterType type) const {
  // Searches instead of indexing, so that asking about a type adds no entry.
  auto found = consumedBoosterDictionary.find(type);
  return found == consumedBoosterDictionary.end() ? 0 : found->second;
}

int QZRobot::GetTotalNumOfConsumedBoosters() const {
  int total = 0;
  for (const auto& [type, count] : consumedBoosterDictionary) total += count;
  return total;
}

void QZRobot::SetActiveConstraints(bool isActive) {
  for (const Ref<ParentConstraint>& constraint : GetAllInChildren<ParentConstraint>()) constraint->SetEnabled(isActive);
}

void QZRobot::EnabledAllParts(bool isEnable, bool includeInactive) {
  // Stored before it is applied, because ApplyArmedState goes by IsDisarmed() and not by the
  // argument.
  isDisarmed.SetValue(!isEnable);
  ApplyArmedState(includeInactive);
}

void QZRobot::ApplyArmedState(bool includeInactive) {
  const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
  std::vector<Ref<PartBehaviour>> behaviours = GetAllInChildren<PartBehaviour>(inactive);
  std::vector<Ref<QZCollider>> colliders = GetAllInChildren<QZCollider>(inactive);
  // The chassis is searched only when the robot's own children yield neither behaviours nor
  // colliders; one hit of either kind is enough to skip it.
  if (behaviours.empty() && colliders.empty() && chassisInstance) {
    behaviours = chassisInstance->GetAllInChildren<PartBehaviour>(inactive);
    colliders = chassisInstance->GetAllInChildren<QZCollider>(inactive);
  }
  const bool armed = !IsDisarmed();
  for (const Ref<PartBehaviour>& behaviour : behaviours) behaviour->SetEnabled(armed);
  for (const Ref<QZCollider>& collider : colliders) collider->SetEnabled(armed);
}

// Navigation point and combat entity

bool QZRobot::IsRobotReached(QZRobot& robot) {
  // The question goes to the other robot's radar: whether this robot lies in its detection area. A
  // robot without a computer driver reaches nobody.
  Ref<qz::AIBotController> driver = robot.AIBotController();
  return driver && driver->RadarDetector().IsRobotInDetectArea(*this);
}

Vec3 QZRobot::GetTargetPoint() {
  Ref<SceneObject> body = ChassisInstanceTransform();
  // Aims at the physical body, which moves as the robot drives; without one, the robot's own
  // object has to do.
  return body ? body->Position() : object()->Position();
}

// Read from the car's ability to move, so a robot without a chassis or car counts as stunned.
bool QZRobot::IsStunned() const {
  return !(chassisInstance && chassisInstance->CarPhysics() && chassisInstance->CarPhysics()->CanMove());
}

void QZRobot::SetStunned(bool stunned) {
  if (chassisInstance && chassisInstance->CarPhysics()) chassisInstance->CarPhysics()->SetCanMove(!stunned);
}

Ref<RigidBody> QZRobot::CombatRigidBody() const { return chassisInstance ? chassisInstance->RobotBaseBody() : nullptr; }

void QZRobot::OnSlowApplied() {
  if (chassisInstance && chassisInstance->CarPhysics()) chassisInstance->CarPhysics()->ResetAcceleration();
}

// A disarm shows on the car just as a slow does: its acceleration starts again.
void QZRobot::OnDisarmApplied() { OnSlowApplied(); }

void QZRobot::OnStunApplied() {
  OnSlowApplied();
  EnablePlayerControls(false);
}

void QZRobot::OnStunRemoved() { EnablePlayerControls(true); }

void QZRobot::EnablePlayerControls(bool enabled) {
  // The controls belong to the local player, so a stun on any other robot must not switch them
  // off.
  if (!PersonalInfo() || !PersonalInfo()->isLocal()) return;
  if (Ref<PlayerController> controls = ObjectFindCache<PlayerController>::Get()) controls->SetEnabled(enabled);
}

void QZRobot::OnAirborneApplied() {
  // The car must not right itself while it is airborne; OnAirborneRemoved gives that back.
  if (chassisInstance && chassisInstance->CarPhysics()) chassisInstance->CarPhysics()->CanAutoBalance = false;
}

void QZRobot::OnAirborneRemoved() {
  if (chassisInstance && chassisInstance->CarPhysics()) chassisInstance->CarPhysics()->CanAutoBalance = true;
}

}  // namespace qz
