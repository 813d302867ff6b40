/*
 * Runs a pickup in the stage, from its appearance through its collection to its return. OnStart
 * starts Life, which prepares the object and then loops, spawning the booster again once it has
 * been gone long enough. CollectItem takes it away, applies the effect to the robot and starts
 * EndBoost, which later undoes the timed effects. The coroutines and the enable and disable calls
 * share isAbleToCollect and the trigger collider, which a regeneration countdown keeps off until
 * it ends.
 */
#include "game/boosters/booster.h"

#include <numbers>

#include "engine/animation/constraints.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/boosters/booster_manager.h"
#include "game/boosters/booster_vfx.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"
#include "game/stage/obstacles/break_obstacle.h"
#include "game/stage/obstacles/doors/obstacle_trap_door.h"
#include "game/stage/obstacles/props/pulley_anchor.h"
#include "game/stage/obstacles/stage_interaction.h"
#include "game/weapons/boost_fire_rate.h"

namespace qz {

ENGINE_DESCRIBE(LockRotationBooster) { FIELD(IsLock); }

// The config and the model holder are used unchecked by Life and OnFrame, hence REQUIRED; the pad,
// the texts and the timer image may be missing and are tested before use.
ENGINE_DESCRIBE(Booster) {
  FIELD(m_SpanerPrefab);
  FIELD(m_HealingVFX);
  FIELD(m_TotalPercent);
  FIELD(m_SecondsPerPercent);
  FIELD(boosterType);
  FIELD(boosterSpawnEverySecs);
  FIELD(m_PullyAnchor);
  REQUIRED(boosterConfigSO);
  FIELD(consumeBoosterParticleFX);
  REQUIRED(boosterModelHolder);
  FIELD(boosterSpawnerModel);
  FIELD(boosterDescText);
  FIELD(boosterDescDecreaseText);
  FIELD(m_IsHoldLight);
  FIELD(m_BoosterProperty);
  FIELD(m_BoosterGroup);
  FIELD(m_RegeneratesBoosterGroup);
  FIELD(m_IsRegeneration);
  FIELD(m_TimerRegenerationImage);
  FIELD(m_LookAtConstraint);
  FIELD(m_TimerRegeneration);
  FIELD(m_IsEnablePhysics);
  FIELD(m_BoxPhysics);
  FIELD(m_Rigidbody);
  FIELD(m_LockRotationBooster);
}

// Taken once, so that a later lock returns to this pose and not to a tilted one.
void LockRotationBooster::OnStart() { lockedRotation = object()->Rotation(); }

void LockRotationBooster::OnLateFrame() {
  if (IsLock) object()->SetRotation(lockedRotation);
}

namespace {

// Inactive children are included because Life switches the texts off before it fills in their
// words.
void SetTextOf(const Ref<SceneObject>& holder, const std::string& text) {
  if (!holder) return;
  if (const Ref<Text> label = holder->GetInChildren<Text>(Inactive::Include)) label->SetText(text);
}

bool IsWeaponSlot(QZPartSlot slot) {
  return slot == QZPartSlot::Upper_1 || slot == QZPartSlot::Upper_2 || slot == QZPartSlot::Front_1 ||
         slot == QZPartSlot::Front_2;
}

}  // namespace

// The door is looked up before Life starts, because spawning asks IsAbleToCollect, which reads it.
void Booster::OnStart() {
  obstacleTrapDoor = object()->GetInParents<ObstacleTrapDoor>();
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &Booster::OnFinalRoundCompleted);
  Start(Life());
}

void Booster::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &Booster::OnFinalRoundCompleted);
}

// The flag outlasts the hiding: a fire-rate boost that runs out after the final round shows no
// text.
void Booster::OnFinalRoundCompleted() {
  fightOver = true;
  for (const Ref<SceneObject>& text : {boosterDescText, boosterDescDecreaseText}) {
    if (text) text->SetActive(false);
  }
}

// A closed trap door overrules the booster's own flag, so a spawned booster beneath it cannot be
// collected yet.
bool Booster::IsAbleToCollect() {
  if (obstacleTrapDoor && !obstacleTrapDoor->IsOpen()) return false;
  return isAbleToCollect;
}

Routine Booster::Life() {
  if (const Ref<BoosterManager> manager = BoosterManager::Instance()) manager->ReceiveBoosterLink(this);
  if (m_Rigidbody && m_BoxPhysics && m_LockRotationBooster) {
    m_Rigidbody->SetUseGravity(m_IsEnablePhysics);
    m_BoxPhysics->SetEnabled(m_IsEnablePhysics);
    m_BoxPhysics->SetTrigger(false);
    m_LockRotationBooster->IsLock = m_IsEnablePhysics;
  }
  if (m_IsRegeneration && m_LookAtConstraint) {
    if (const Ref<Camera> camera = Camera::Main()) {
      m_LookAtConstraint->AddSource(camera->object(), 1.f);
      m_LookAtConstraint->SetEnabled(true);
    }
  }
  if (!m_IsHoldLight) SetPadShown(m_IsRegeneration);
  if (m_TimerRegenerationImage) m_TimerRegenerationImage->object()->SetActive(false);
  if (boosterDescText) boosterDescText->SetActive(false);
  if (boosterDescDecreaseText) boosterDescDecreaseText->SetActive(false);
  if (const BoosterConfigSO::Booster* entry = boosterConfigSO->GetBooster(boosterType)) {
    SetTextOf(boosterDescText, entry->BoosterDesc());
    SetTextOf(boosterDescDecreaseText, entry->BoosterDescDecrease());
  }
  // Read before the first spawn, since SpawnBooster puts the model back to this point and OnFrame
  // swings it about the same point.
  originBoosterModelLocalPos = boosterModelHolder->LocalPosition();
  while (true) {
    SpawnBooster();
    // Counts from the last collection or DisableBooster call, as both set the time. With 10
    // seconds, a booster taken at 30 returns just after 40.
    co_await Until(
        [this] { return !IsAbleToCollect() && Time::Now() - lastTimeCollectBooster > boosterSpawnEverySecs; });
  }
}

void Booster::OnFrame() {
  // At speed 1 a full swing takes two seconds: at 0.5 s the sine is 1 and the model stands one
  // whole range from its origin.
  const float wave = std::sin(Time::Now() * std::numbers::pi_v<float> * boosterConfigSO->BoosterModelMovingSpeed());
  boosterModelHolder->SetLocalPosition(originBoosterModelLocalPos + boosterConfigSO->BoosterModelMovingRange() * wave);
  // The turn builds on the last rotation, scaled by the frame time; the swing above is worked out
  // from the origin and cannot drift.
  boosterModelHolder->SetLocalRotation(boosterModelHolder->LocalRotation() *
                                       AngleAxis(boosterConfigSO->BoosterModelRotationSpeed() * Time::Delta(), kUp));
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Turned about the camera's own up, the words stay upright on the screen also under a camera that looks
  // straight down, where the world's up gives no roll.
  for (const Ref<SceneObject>& text : {boosterDescText, boosterDescDecreaseText}) {
    if (text && text->IsActive())
      text->SetRotation(LookRotation(text->Position() - camera->object()->Position(), camera->object()->Up()));
  }
}

void Booster::SetPadShown(bool shown) {
  if (boosterSpawnerModel) boosterSpawnerModel->SetActive(shown);
}

void Booster::SetModelShown(bool shown) { boosterModelHolder->SetActive(shown); }

// The refusals come first and leave the booster in place: no robot, a dead one, or healing for a
// robot at full health.
void Booster::CollectItem(Ref<QZRobot> robot) {
  if (!robot) return;
  if (robot->IsDead()) return;
  if (boosterType == PvPBoosterType::Hp && robot->Health() >= robot->MaxHealth()) return;
  if (m_BoosterGroup != BoosterGroup::None) {
    if (const Ref<BoosterManager> manager = BoosterManager::Instance()) manager->CollectBoosterLink(m_BoosterGroup);
  }
  // Marked as taken before the effect is applied, so listeners of OnCollected already find it
  // uncollectable.
  isAbleToCollect = false;
  lastTimeCollectBooster = Time::Now();
  if (!m_IsRegeneration) SetPadShown(false);
  // Comes after the hiding and overrules it: the pad is hidden only for a booster that neither
  // regenerates nor belongs to a group.
  if (m_BoosterGroup != BoosterGroup::None) SetPadShown(true);
  SetModelShown(false);
  if (const BoosterConfigSO::Booster* entry = boosterConfigSO->GetBooster(boosterType)) ApplyBoost(robot, *entry);
  if (consumeBoosterParticleFX) consumeBoosterParticleFX->Restart();
  ShowBoosterDesc(robot);
  NotifyEventBoosterBeingCollected(robot);
  if (m_IsRegeneration) {
    // The old countdown is stopped first, as two at once would both write the timer image and the
    // trigger.
    regeneration.Stop();
    regeneration = Start(RegeneratesItemCR(m_TimerRegeneration, true));
  }
}

// The percent is a fraction: 0.25 multiplies by 1.25. Multiplying lets boosts overlap and end in
// any order: 1.25 and 1.5 make 1.875, and dividing by 1.25 leaves 1.5.
void Booster::ApplyBoost(Ref<QZRobot> robot, const BoosterConfigSO::Booster& entry) {
  const float p = entry.boostPercent;
  switch (boosterType) {
    case PvPBoosterType::Atk:
      robot->SetAtkMultiplier(robot->AtkMultiplier() * (1.f + p));
      OnCollected.Raise();
      break;
    case PvPBoosterType::Hp:
      // m_TotalPercent is held in whole percent, so 50 is passed on as 0.5.
      robot->StartHealing(m_HealingVFX, m_SpanerPrefab, p, m_TotalPercent / 100.f, m_SecondsPerPercent);
      OnCollected.Raise();
      break;
    case PvPBoosterType::Speed:
      if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance()) {
        vfx->PlaySpeedBooster(robot->ChassisInstance());
      }
      robot->SetMovementSpeedMultiplier(robot->MovementSpeedMultiplier() * (1.f + p));
      OnCollected.Raise();
      break;
    case PvPBoosterType::AttackSpeed:
      BoostFireRate(*robot, p, true);
      OnCollected.Raise();
      ReportStageInteraction(robot, "Powerup");
      break;
    case PvPBoosterType::Giant: {
      OnCollected.Raise();
      const float grow = 1.f + p;
      robot->SizeMultiplier *= grow;
      if (const Ref<QZChassis> chassis = robot->ChassisInstance()) {
        chassis->object()->SetLocalScale(chassis->object()->LocalScale() * grow);
        for (const Ref<ParentConstraint>& constraint : chassis->object()->GetAllInChildren<ParentConstraint>()) {
          constraint->object()->SetLocalScale(constraint->object()->LocalScale() * grow);
          // The offset grows with the body, so the constrained object keeps its place in
          // proportion: 0.4 grown by 1.5 becomes 0.6.
          if (!constraint->sources.empty()) constraint->sources[0].offset *= grow;
        }
      }
      for (const QZRobot::Part& slot : robot->PartInstances()) {
        if (!IsWeaponSlot(slot.PartSlotType) || slot.Parts.empty() || !slot.Parts[0]) continue;
        const std::vector<Ref<Joint>> joints = slot.Parts[0]->object()->GetAllInChildren<Joint>(Inactive::Include);
        // The same anchors again, so that the joints take the new scale.
        for (const Ref<Joint>& joint : joints) {
          joint->SetAnchor(joint->anchor());
          joint->SetConnectedAnchor(joint->connectedAnchor());
        }
        // Every joint gets its anchors again, but only the first joint's object is scaled.
        if (!joints.empty()) joints[0]->object()->SetLocalScale(joints[0]->object()->LocalScale() * grow);
      }
      break;
    }
  }
  Start(EndBoost(robot, boosterType, p, entry.duration));
  robot->ConsumeBooster(boosterType);
}

// Takes the type and the percent by value, so the undoing divides by exactly what ApplyBoost
// multiplied by.
Routine Booster::EndBoost(Ref<QZRobot> robot, PvPBoosterType type, float percent, float duration) {
  co_await Seconds(duration);
  // A robot destroyed meanwhile keeps nothing to undo.
  if (!robot) co_return;
  switch (type) {
    case PvPBoosterType::Atk:
      robot->SetAtkMultiplier(robot->AtkMultiplier() / (1.f + percent));
      break;
    case PvPBoosterType::Speed:
      robot->SetMovementSpeedMultiplier(robot->MovementSpeedMultiplier() / (1.f + percent));
      if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance()) {
        vfx->StopSpeedBooster(robot->ChassisInstance());
      }
      break;
    case PvPBoosterType::AttackSpeed:
      BoostFireRate(*robot, percent, false);
      ShowBoosterDescDecrease(robot);
      break;
    // Healing and the giant size end here with nothing undone, so the size stays.
    default:
      break;
  }
}

// Reaches each fire-rate component in the weapon slots, inactive ones too, and gives the stop the
// same percent as the start.
void Booster::BoostFireRate(QZRobot& robot, float percent, bool start) {
  for (const QZRobot::Part& slot : robot.PartInstances()) {
    if (!IsWeaponSlot(slot.PartSlotType)) continue;
    for (const Ref<QZPart>& part : slot.Parts) {
      if (!part) continue;
      for (const Ref<IBoostFireRate>& boost : part->object()->GetAllInChildren<IBoostFireRate>(Inactive::Include)) {
        if (start) {
          boost->BoostSpeedUpFire(percent);
        } else {
          boost->BoostSpeedUpStop(percent);
        }
      }
    }
  }
}

void Booster::ShowBoosterDesc(Ref<QZRobot> robot) {
  if (boosterDescText && !fightOver) Start(HandleTextBooster(boosterDescText, robot));
}

void Booster::ShowBoosterDescDecrease(Ref<QZRobot> robot) {
  if (boosterDescDecreaseText && !fightOver) Start(HandleTextBooster(boosterDescDecreaseText, robot));
}

// Hangs the text 3 units above the robot's base body for one second; without a body it is never
// shown.
Routine Booster::HandleTextBooster(Ref<SceneObject> text, Ref<QZRobot> robot) {
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  const Ref<RigidBody> body = chassis ? chassis->RobotBaseBody() : nullptr;
  if (!body) co_return;
  text->SetActive(true);
  const Ref<PositionConstraint> constraint = text->GetOrAdd<PositionConstraint>();
  constraint->sources.push_back({body->object(), 1.f, Vec3(0.f, 3.f, 0.f)});
  constraint->SetEnabled(true);
  co_await Seconds(1.f);
  // The front source is the oldest. Overlapping runs wait the same second, so they end in the
  // order in which they added theirs.
  if (!constraint->sources.empty()) constraint->sources.erase(constraint->sources.begin());
  text->SetActive(false);
}

// Counts down by frames with the trigger off. Only with spawnAtEnd does it bring the booster back;
// otherwise it just gives the trigger back.
Routine Booster::RegeneratesItemCR(float duration, bool spawnAtEnd) {
  if (m_TimerRegenerationImage) m_TimerRegenerationImage->object()->SetActive(true);
  for (float elapsed = 0.f;; elapsed += Time::Delta()) {
    // Runs from 1 down to 0: 1 second into 4 gives 0.75. A duration of 0 or less gives 0 at once
    // and ends the loop without a wait.
    const float value = duration > 0.f ? std::max(0.f, 1.f - elapsed / duration) : 0.f;
    if (m_TimerRegenerationImage) {
      m_TimerRegenerationImage->object()->SetActive(value > 0.f);
      m_TimerRegenerationImage->SetFillAmount(value);
    }
    if (triggerCollider) triggerCollider->SetEnabled(value <= 0.f);
    if (value <= 0.f) break;
    co_await NextFrame();
  }
  if (spawnAtEnd) {
    // Cleared because SpawnBooster returns early for a collectable booster; Life may have spawned
    // it during the countdown, and the model is to start from its origin again.
    isAbleToCollect = false;
    SpawnBooster();
  }
  if (m_TimerRegenerationImage) m_TimerRegenerationImage->object()->SetActive(false);
}

void Booster::SpawnBooster() {
  if (IsAbleToCollect()) return;
  isAbleToCollect = true;
  SetPadShown(m_IsRegeneration);
  SetModelShown(true);
  boosterModelHolder->SetLocalPosition(originBoosterModelLocalPos);
  boosterModelHolder->SetLocalRotation(kNoRotation);
}

void Booster::EnableBooster() {
  if (triggerCollider) triggerCollider->SetEnabled(true);
  isAbleToCollect = true;
  SetModelShown(true);
  SetPadShown(m_IsRegeneration);
}

void Booster::DisableBooster() {
  regeneration.Stop();
  // Passes false, so this countdown ends without a spawn; EnableBooster or the loop in Life makes
  // the booster collectable again.
  regeneration = Start(RegeneratesItemCR(m_RegeneratesBoosterGroup, false));
  if (triggerCollider) triggerCollider->SetEnabled(false);
  isAbleToCollect = false;
  lastTimeCollectBooster = Time::Now();
  SetModelShown(false);
}

void Booster::EnablePhysics() {
  // The three parts are tested here because TurnPhysicsOn uses them unchecked after its wait.
  if (m_Rigidbody && m_BoxPhysics && m_LockRotationBooster) Start(TurnPhysicsOn());
}

Routine Booster::TurnPhysicsOn() {
  co_await Seconds(0.3f);
  m_Rigidbody->SetUseGravity(true);
  m_BoxPhysics->SetEnabled(true);
  m_BoxPhysics->SetTrigger(false);
  m_LockRotationBooster->IsLock = true;
}

void Booster::DisablePhysics() {
  if (!m_Rigidbody || !m_BoxPhysics || !m_LockRotationBooster) return;
  m_Rigidbody->SetUseGravity(false);
  m_BoxPhysics->SetEnabled(false);
  m_BoxPhysics->SetTrigger(true);
  m_LockRotationBooster->IsLock = false;
}

// An unbroken pulley anchor comes first. Otherwise a booster resting on something breakable
// answers the ground beneath: at height 5 on a crate over ground at 0, the point is at 0, while on
// a solid platform it stays at 5.
Vec3 Booster::GetTargetPoint() {
  if (m_PullyAnchor && !m_PullyAnchor->HasBroken()) return m_PullyAnchor->object()->Position();
  const Vec3 at = object()->Position();
  const auto below = Physics::Raycast(at, -kUp, kInfinity, Physics::kDefaultLayers, Triggers::Ignore);
  const bool onBreakable = below && below->collider && below->collider->object()->Get<IBreakObstacle>();
  if (!onBreakable) return at;
  const auto ground = Physics::Raycast(at, -kUp, kInfinity, LayerMask::Named({"Ground"}), Triggers::Ignore);
  // With no ground below, the booster's own position serves.
  return ground ? ground->point : at;
}

}  // namespace qz
