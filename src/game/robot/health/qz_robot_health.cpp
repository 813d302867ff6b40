// The robot's damage intake, death and healing.
#include "engine/core/math/random.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/items/parts/part_slots.h"
#include "game/match/match_events.h"
#include "game/match/revive/revive_system.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/body/connected_part.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/health/qz_robot_status_vfx.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/skills/active_skill_caster.h"

namespace qz {

// Entry point for a hit on any part: it finds who dealt it, lowers health, then settles kills and
// assists. Because a dead robot is turned away here, IsDead() after SetHealth means that this very
// hit was the lethal one, and a death scores one kill at most.
void QZRobot::HandlePartReceiveDamage(const QZPart::PartDamagedEventData& data) {
  if (isMatchCompleted || IsDead() || isInvincible) return;
  Ref<QZRobot> creditedRobot;
  if (Ref<QZPart> part = data.attacker.As<QZPart>()) {
    if (Ref<QZChassis> chassis = part->RobotChassis(); chassis && chassis->Robot()) {
      creditedRobot = chassis->Robot();
      lastRobotCauseDamageToMe = creditedRobot;
      LastTimeRobotCauseDamageToMe = Time::Now();
    }
  } else if (Ref<qz::ActiveSkillCaster> caster = data.attacker.As<qz::ActiveSkillCaster>();
             caster && caster->mRobot()) {
    // A skill's caster is remembered as the last attacker, but creditedRobot stays empty, so the
    // hit enters neither the kill nor the assist bookkeeping below.
    lastRobotCauseDamageToMe = caster->mRobot();
    LastTimeRobotCauseDamageToMe = Time::Now();
  }
  LastTimeReceiveDamage = Time::Now();
  SetHealth(Health() - data.damageTaken);
  const std::shared_ptr<PlayerKDA> killer = creditedRobot ? creditedRobot->GetPlayerKDA() : nullptr;
  if (IsDead() && creditedRobot) {
    if (killer) killer->AddKill();
    if (m_RecentDamagers) {
      for (const auto& [record, time] : *m_RecentDamagers) {
        // The killer is passed over, since the kill is already theirs. Others earn an assist only
        // if their latest hit is recent enough.
        if (record != killer && Time::Now() - time <= m_AssistWindowSeconds) record->AddAssist();
      }
      m_RecentDamagers->clear();
    }
  } else if (creditedRobot && killer && m_RecentDamagers) {
    // A repeated hit refreshes the time instead of adding an entry. Each damager thus has one
    // entry and gets at most one assist for a death.
    auto found = std::ranges::find(*m_RecentDamagers, killer, &std::pair<std::shared_ptr<PlayerKDA>, float>::first);
    if (found != m_RecentDamagers->end()) {
      found->second = Time::Now();
    } else {
      m_RecentDamagers->emplace_back(killer, Time::Now());
    }
  }
  // Sent for lethal hits too, once health and score are up to date.
  NotifyOnRobotDamaged(data.damageTaken, data.forceTaken, data.attacker);
}

void QZRobot::HandlePartCauseDamage(const QZPart::PartDamagedEventData&) {
  if (!isMatchCompleted) LastTimeCauseDamage = Time::Now();
}

void QZRobot::NotifyOnRobotDamaged(float damage, float force, Ref<Object> attacker) {
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotDamaged, Ref<QZRobot>(this), damage, force, attacker);
}

void QZRobot::HandleHealthChanged() {
  if (Health() > 0.f) {
    // Any health above 0 arms the death handling again, so a revived robot can die a second time.
    deathHandled = false;
    if (robotStatusVFX) {
      if (Health() < MaxHealth() * kSmokeThreshold) robotStatusVFX->EnableVFX(QZRobotStatusVFX::VFXEnum::Smoke);
      if (Health() <= MaxHealth() * kFireThreshold) robotStatusVFX->EnableVFX(QZRobotStatusVFX::VFXEnum::Fire);
    }
    return;
  }
  // Health can be set to 0 again while dead, as by a surrender: that is no second death.
  if (deathHandled) return;
  deathHandled = true;
  Die();
}

// Turns the robot into a wreck: driving stops, the body is thrown up, and car and chassis events
// are dropped. The death is then either announced at once or held back until the revive choice is
// made.
void QZRobot::Die() {
  if (robotStatusVFX) robotStatusVFX->EnableVFX(QZRobotStatusVFX::VFXEnum::Explosion);
  if (chassisInstance) {
    if (Ref<CarPhysics> car = chassisInstance->CarPhysics()) car->SetEnabled(false);
    if (Ref<RigidBody> body = chassisInstance->RobotBaseBody()) {
      // Set before the push, because an impulse is divided by the mass: at mass 1, the upward
      // speed gained equals explodeForce.
      body->SetMass(1.f);
      body->SetDrag(1.f);
      const int sideways = Random().Range(-1, 1);
      const int forward = Random().Range(-1, 1);
      body->AddForce(Vec3(explodeForce * sideways, explodeForce, explodeForce * forward), ForceMode::Impulse);
    }
    UnsubscribeCarEvents();
    chassisInstance->UnsubscribeEvents();
  }
  SetActiveConstraints(false);
  // Only the player is offered a revive; every other robot's death is told at once, so a wrecked boss stays down.
  Ref<ReviveSystem> reviveSystem = ObjectFindCache<ReviveSystem>::Get();
  const bool local = PersonalInfo() && PersonalInfo()->isLocal();
  if (local && reviveSystem && reviveSystem->isAbleToRevive()) {
    // Kept so that OnReviveDecisionMade can unsubscribe from the same system it was added to.
    pendingReviveSystem = reviveSystem;
    // Added before the UI opens, so a decision made during that call is heard as well.
    reviveSystem->onReviveDecisionMade.Add(this, &QZRobot::OnReviveDecisionMade);
    reviveSystem->ShowReviveUI({});
  } else {
    GameEventHandler::Invoke(QZPvPEventCode::OnAnyPlayerDied, Ref<QZRobot>(this));
  }
  // Counted at once, even while the revive choice is still open.
  if (m_PlayerKDA) m_PlayerKDA->AddDeath();
}

void QZRobot::OnReviveDecisionMade(bool isRevive) {
  // Unsubscribing first makes this a one-time answer; the next death subscribes anew.
  if (pendingReviveSystem) pendingReviveSystem->onReviveDecisionMade.Remove(this, &QZRobot::OnReviveDecisionMade);
  pendingReviveSystem = nullptr;
  // Announces the death that Die held back. After an accepted revive, nothing is announced here.
  if (!isRevive) GameEventHandler::Invoke(QZPvPEventCode::OnAnyPlayerDied, Ref<QZRobot>(this));
}

// Healing

void QZRobot::StartHealing(Ref<ParticleEffect> particle, Ref<SceneObject> spannerTemplate, float totalPercent,
                           float ratePercent, float interval) {
  Ref<CarPhysics> car = chassisInstance ? chassisInstance->CarPhysics() : nullptr;
  Ref<SceneObject> holder = car ? car->object() : object();
  // Made once and kept under the car. ShowHealingEffect copies it for the effects it plays.
  if (!healingParticleTemplate && particle) healingParticleTemplate = Instantiate(particle, holder);
  if (!spanner && spannerTemplate) {
    spanner = Instantiate(spannerTemplate, holder);
    spanner->SetActive(false);
    m_SpanerAnimEZ = spanner->Get<VORoviBase>();
  }
  // Healing adds up: a second call while the routine runs only enlarges the amount, and the
  // running routine keeps the rate and interval it was started with.
  m_PendingHealAmount += MaxHealth() * totalPercent;
  if (!healRoutine.IsRunning()) healRoutine = Start(HealOverTime(ratePercent, interval));
}

// Pays the pending amount out in steps. With a maximum of 200, a totalPercent of 0.75 and a
// ratePercent of 0.25, 150 is paid as three steps of 50, with two waits between them. The loop
// ends early if the robot dies.
Routine QZRobot::HealOverTime(float ratePercent, float interval) {
  while (m_PendingHealAmount > 0.f && !IsDead()) {
    const float step = std::min(ratePercent * MaxHealth(), m_PendingHealAmount);
    SetHealth(std::min(Health() + step, MaxHealth()));
    // The whole step is used up even when the maximum cuts the gain short, so healing at full
    // health still runs out.
    m_PendingHealAmount -= step;
    // Leaves before the effect and the wait, as no further step would follow.
    if (m_PendingHealAmount <= 0.f) break;
    ShowHealingEffect();
    co_await Seconds(interval);
  }
  healRoutine = {};
}

void QZRobot::StopHealing() {
  healRoutine.Stop();
  healRoutine = {};
}

// Whatever of the effect is missing is left out; the healing goes on.
void QZRobot::ShowHealingEffect() {
  // Empty references go first, because the loop below calls IsPlaying on each entry unchecked.
  std::erase_if(m_HealingParticles, [](const Ref<ParticleEffect>& each) { return !each; });
  Ref<ParticleEffect> particle;
  for (const Ref<ParticleEffect>& each : m_HealingParticles) {
    if (!each->IsPlaying()) {
      particle = each;
      break;
    }
  }
  Ref<CarPhysics> car = chassisInstance ? chassisInstance->CarPhysics() : nullptr;
  if (!particle && healingParticleTemplate) {
    // A new copy is made only when all existing ones are still playing, so the list grows no
    // larger than the effects that overlap.
    particle = Instantiate(healingParticleTemplate, car ? car->object() : object());
    m_HealingParticles.push_back(particle);
  }
  // The spanner goes to a part other than the body and the wheels, or to a wheel when there is none, counted and then
  // picked in place: healing may start in the middle of a physics step.
  const auto eachCandidate = [&](bool wheels, const auto& visit) {
    for (const Part& entry : partInstances) {
      const QZPartType type = GetPartTypeOfPartSlot(entry.PartSlotType);
      if (wheels ? type != QZPartType::Wheels : type == QZPartType::Body || type == QZPartType::Wheels) continue;
      for (const Ref<QZPart>& part : entry.Parts) {
        if (part) visit(part);
      }
    }
  };
  size_t count = 0;
  bool wheels = false;
  eachCandidate(wheels, [&](const Ref<QZPart>&) { ++count; });
  if (count == 0) {
    wheels = true;
    eachCandidate(wheels, [&](const Ref<QZPart>&) { ++count; });
  }
  if (spanner && count > 0) {
    size_t left = static_cast<size_t>(Random().Index(count));
    Ref<QZPart> chosen;
    eachCandidate(wheels, [&](const Ref<QZPart>& part) {
      // Counts down to the chosen part: with left at 1, the first visit lowers it to 0 and the
      // second is picked. The unsigned counter then wraps to a huge value, so no later part
      // matches.
      if (left-- == 0) chosen = part;
    });
    spanner->SetPosition(chosen->object()->Position() + Vec3(0.f, 0.3f, 0.f));
    spanner->SetActive(true);
  }
  if (particle) {
    particle->object()->SetLocalPosition(kZero);
    particle->Play();
  }
  if (spanner && m_SpanerAnimEZ) {
    // The callbacks run after this method has returned, so they hold their own references instead
    // of `this`, and check them again before use.
    Ref<SceneObject> shown = spanner;
    Ref<VORoviBase> tween = m_SpanerAnimEZ;
    tween->Play([shown, tween] {
      if (tween)
        tween->InversePlay([shown] {
          if (shown) shown->SetActive(false);
        });
    });
  }
}

}  // namespace qz
