/*
 * Switches a robot between a car form (State::Idle), which votes to disarm the weapons, and a
 * standing form (State::Attack), which takes that vote back. OnFrame scans for another robot and,
 * once one has been present or absent long enough, calls Transform, which sets up the new form and
 * starts the routines that finish the change. The current form, the disarm vote and the speed flag
 * sit in a tracker on the robot's object, so a rebuilt body carries on from them. Previews loop
 * through PreviewSequence, and OnHealthChanged breaks the body apart at death.
 */
#include "game/robot/transformer/body_transformer.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/animation/stepping_legs.h"
#include "engine/core/math/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/match_events.h"
#include "game/match/qz_sound_utility.h"
#include "game/match/watch/pvp_slow_motion.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/driving/gravity_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_behaviour.h"
#include "game/weapons/rockets/rocket_artillery_behaviour.h"
#include "game/weapons/rockets/rocket_artillery_config_so.h"

namespace qz {

ENGINE_DESCRIBE(BodyTransformerConfigSO) {
  FIELD(m_DefaultState);
  FIELD(m_UpdateMode);
  FIELD(m_IsAbleToTransform);
  FIELD(m_MaxSlowMotionTimes);
  FIELD(m_MaxCinematicCameraFocusTimes);
  FIELD(m_IdleToAttackTransformationDuration);
  FIELD(m_AttackToIdleTransformationDuration);
  FIELD(m_IdleTransformationRange);
  FIELD(m_AttackTransformationRange);
  FIELD(m_IdleToAttackTimeThreshold);
  FIELD(m_AttackToIdleTimeThreshold);
  FIELD(m_AttackStateSpeed);
  FIELD(m_ExplodeForceMultiplier);
  FIELD(m_TimeScale);
  FIELD(m_JumpStrength);
  FIELD(m_MaxJumpStrength);
  FIELD(m_JumpAngle);
  FIELD(m_WeaponPreviewCycleTimes);
  FIELD(m_IdleCenterOfMassOffset);
  FIELD(m_AttackCenterOfMassOffset);
  FIELD(m_IdleAnimClip);
  FIELD(m_AttackAnimClip);
  FIELD(m_IdleToAttackAnimClip);
  FIELD(m_AttackToIdleAnimClip);
}
ENGINE_DESCRIBE(BodyTransformerStateTracker) {}
ENGINE_DESCRIBE(BodyTransformer::BoneParentConstraint) {
  FIELD(m_IsFrontWheel);
  FIELD(m_Source);
  FIELD(m_Targets);
}
ENGINE_DESCRIBE(BodyTransformer) {
  FIELD(m_ConfigSO);
  FIELD(m_RadarDetector);
  FIELD(m_Animator);
  FIELD(m_Chassis);
  FIELD(m_LegsAnimator);
  FIELD(m_BodyCollider);
  FIELD(m_IdleCollider);
  FIELD(m_AttackCollider);
  FIELD(m_DetachedPartColliders);
  FIELD(m_BoneConstraints);
  FIELD(m_IdleStateVFXs);
  FIELD(m_AttackStateVFXs);
  FIELD(m_IdleParentConstraintSources);
  FIELD(m_AttackParentConstraintSources);
  FIELD(m_ParentConstraints);
}

namespace {
constexpr float kFullCircle = 360.f;
constexpr float kTransformSoundDelay = 0.167f;

// The relative term is smaller than any nonzero value it is compared with, so in effect this is
// true only below about 9.4e-38. A duration of 0.001 still counts as a timed change.
bool IsApproximatelyZero(float value) {
  return std::abs(value) < std::max(0.000001f * std::abs(value), std::numeric_limits<float>::min() * 8.f);
}

}  // namespace

// State tracker

void BodyTransformerStateTracker::Initialize(const BodyTransformerConfigSO& config) {
  // The tracker outlives the body, and each new body calls this. Only the first call fills the
  // slow-motion budget, so a rebuild doesn't refill it.
  if (initialized) return;
  initialized = true;
  slowMotionTimes = config.maxSlowMotionTimes();
}

// Wheel bones

void BodyTransformer::BoneParentConstraint::Init() {
  if (m_Targets.empty() || !m_Targets[0]) return;
  if (m_IsFrontWheel) {
    // The pivot sits exactly on the old parent and takes the steering, so that the wheel below it
    // carries only the driver's own rotation and height.
    const Ref<SceneObject> pivot = SceneObject::Create("wheel_front.l_pivot", m_Targets[0]->Parent());
    pivot->SetLocalPosition(kZero);
    pivot->SetLocalRotation(kNoRotation);
    pivot->SetLocalScale(kOne);
    m_Targets[0]->SetParent(pivot);
    m_FrontWheelPivot = pivot;
  }
  m_OriginLocalPositions.clear();
  m_OriginLocalRotations.clear();
  // Recorded after the reparenting, since the updates write poses local to the final parent. An
  // empty target still gets an entry, which keeps the lists' indexes in step.
  for (const Ref<SceneObject>& target : m_Targets) {
    m_OriginLocalPositions.push_back(target ? target->LocalPosition() : kZero);
    m_OriginLocalRotations.push_back(target ? target->LocalRotation() : kNoRotation);
  }
}

void BodyTransformer::BoneParentConstraint::UpdatePositionAndRotation() {
  if (!m_Source || m_Source->ChildCount() == 0) return;
  const Ref<SceneObject> driver = m_Source->Child(0);
  const Vec3 axis = m_IsFrontWheel ? Vec3(0.f, -1.f, 0.f) : Vec3(-1.f, 0.f, 0.f);
  // Each update starts from the rest pose, so offsets don't pile up over frames. A driver at local
  // height 20 moves a front wheel 0.2 along negative Y and another wheel 0.2 along negative X.
  for (size_t i = 0; i < m_Targets.size() && i < m_OriginLocalPositions.size(); ++i) {
    if (!m_Targets[i]) continue;
    m_Targets[i]->SetLocalPosition(m_OriginLocalPositions[i] + driver->LocalPosition().y / 100.f * axis);
    m_Targets[i]->SetLocalRotation(m_OriginLocalRotations[i] * driver->LocalRotation());
  }
  if (m_IsFrontWheel && m_FrontWheelPivot) {
    m_FrontWheelPivot->SetLocalRotation(AngleAxis(-m_Source->LocalEuler().y, kUp));
  }
}

// Transformer

BodyTransformer::State BodyTransformer::currentState() const {
  return m_StateTracker ? m_StateTracker->currentState : State::Idle;
}

bool BodyTransformer::IsSoundEnabled() const { return QZSoundUtility::IsOnSound() || isForceSoundEnabled; }

Vec3 BodyTransformer::GetCenterOfMassOffset() const {
  if (!m_StateTracker || !m_ConfigSO) return kZero;
  return currentState() == State::Attack ? m_ConfigSO->attackCenterOfMassOffset()
                                         : m_ConfigSO->idleCenterOfMassOffset();
}

bool BodyTransformer::IsDead() const { return m_Robot && m_Robot->IsDead(); }

// Waits on the same clock as the animator, so that arming and the end event stay in step with the
// animation when the time scale changes.
Wait BodyTransformer::Delay(float seconds) const {
  return m_ConfigSO && m_ConfigSO->updateMode() == AnimatorClock::Unscaled ? RealSeconds(seconds) : Seconds(seconds);
}

void BodyTransformer::OnStart() {
  if (!m_ConfigSO || !m_Chassis) return;
  m_Robot = m_Chassis->Robot();
  if (!m_Robot) return;
  m_Robot->OnHealthChanged.Add(this, &BodyTransformer::OnHealthChanged);
  if (!m_Robot->IsPreview()) m_SlowMotion = ObjectFindCache<PvPSlowMotion>::Get();
  if (m_Animator) m_Animator->clock = m_ConfigSO->updateMode();
  m_RadarDetector.Initialize(m_Robot->AIBotController(), m_ConfigSO->idleTransformationRange(), kFullCircle);
  m_RadarDetector.MaxRadius = m_ConfigSO->idleTransformationRange();
  m_RadarDetector.MaxAngle = kFullCircle;
  m_RadarDetector.SetIsEnabled(!m_Robot->IsPreview());
  // An earlier body of this robot may have left its tracker, which is then reused. It must exist
  // before the first Transform, which does nothing without it.
  m_StateTracker = m_Robot->object()->Get<StateTracker>();
  if (!m_StateTracker) m_StateTracker = m_Robot->object()->Add<StateTracker>();
  m_StateTracker->Initialize(*m_ConfigSO);
  for (BoneParentConstraint& bone : m_BoneConstraints) bone.Init();
  if (m_Robot->IsPreview()) {
    PreviewTransformationSequence();
  } else {
    Transform(m_ConfigSO->defaultState(), 0.f);
  }
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &BodyTransformer::OnLevelStart);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &BodyTransformer::OnLevelEnded);
}

void BodyTransformer::OnDestroy() {
  if (m_Robot) m_Robot->OnHealthChanged.RemoveAll(this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this, &BodyTransformer::OnLevelStart);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this, &BodyTransformer::OnLevelEnded);
}

void BodyTransformer::OnLevelStart() {
  if (m_StateTracker) m_StateTracker->isAbleToTransform = true;
}

void BodyTransformer::OnLevelEnded() {
  if (m_StateTracker) m_StateTracker->isAbleToTransform = false;
}

Ref<QZRobot> BodyTransformer::ScanNearestRobot() {
  if (!m_Chassis || !m_Chassis->RobotBaseBody()) return nullptr;
  // From the body rather than a driver's car: the player's robot has no driver. Its own robot is skipped by name.
  const SceneObject& body = *m_Chassis->RobotBaseBody()->object();
  const Ref<QZRobot> own[] = {m_Robot};
  Ref<QZRobot> found;
  m_RadarDetector.TryScanRobotInDetectArea(body.Position(), body.Forward(), found, own);
  return found;
}

// The early returns leave both timers as they are, so a pause or an immobilized car freezes the
// count and doesn't restart it.
void BodyTransformer::OnFrame() {
  if (!m_Robot || !m_StateTracker || !m_ConfigSO || IsDead()) return;
  const Ref<CarPhysics> car = m_Chassis ? m_Chassis->CarPhysics() : nullptr;
  if (car && car->IsImmobilized()) return;
  if (!m_ConfigSO->isAbleToTransform() || !m_StateTracker->isAbleToTransform) return;
  if (m_IsTransformationInProgress || Time::Scale() <= 0.f) return;
  const bool found = static_cast<bool>(ScanNearestRobot());
  // The condition for a change must hold without a break: one frame that contradicts it sets the
  // timer back to zero. With a threshold of 0.5 and frames of 0.2 seconds, the sums 0.2 and 0.4
  // fall short, and 0.6 on the third frame starts the change.
  if (currentState() == State::Attack) {
    if (found) {
      m_AttackToIdleAccumulatedTime = 0.f;
    } else if ((m_AttackToIdleAccumulatedTime += Time::Delta()) >= m_ConfigSO->attackToIdleTimeThreshold()) {
      Transform(State::Idle, m_ConfigSO->attackToIdleTransformationDuration());
    }
  } else {
    if (!found) {
      m_IdleToAttackAccumulatedTime = 0.f;
    } else if ((m_IdleToAttackAccumulatedTime += Time::Delta()) >= m_ConfigSO->idleToAttackTimeThreshold()) {
      Transform(State::Attack, m_ConfigSO->idleToAttackTransformationDuration());
    }
  }
}

void BodyTransformer::OnLateFrame() {
  // Transform changes the state at its start, so the wheel bones are released as soon as standing
  // up begins and driven again as soon as folding down begins.
  if (!m_Robot || IsDead() || currentState() != State::Idle) return;
  for (BoneParentConstraint& bone : m_BoneConstraints) bone.UpdatePositionAndRotation();
}

// Arming takes back only the vote of the car form. If a status effect still holds another, the
// weapons stay off until that one goes too.
void BodyTransformer::SetArmed(bool armed) {
  if (!m_Robot || !m_StateTracker) return;
  // The car form keeps one vote, whichever body cast it, so that no number of changes or deaths leaves two.
  if (!armed && !m_StateTracker->holdsDisarmVote) {
    m_StateTracker->holdsDisarmVote = true;
    m_Robot->EnabledAllParts(false, false);
  } else if (armed && m_StateTracker->holdsDisarmVote) {
    m_StateTracker->holdsDisarmVote = false;
    m_Robot->EnabledAllParts(true, false);
  } else {
    // No vote changes hands, but a newly built body has new weapons, which must be brought in line
    // with the votes already held.
    m_Robot->ApplyArmedState(false);
  }
}

void BodyTransformer::SetAttackSpeed(bool attack) {
  // A factor of 0 stands for no speed change in the attack form, and leaving here also keeps the
  // division below from dividing by zero.
  if (!m_Robot || !m_StateTracker || !m_ConfigSO || m_ConfigSO->attackStateSpeed() == 0.f) return;
  // Undone by the body that finds it, also when the body that applied it died standing.
  if (attack == m_StateTracker->isAttackSpeedApplied) return;
  m_StateTracker->isAttackSpeedApplied = attack;
  const float factor = m_ConfigSO->attackStateSpeed();
  const float speed = m_Robot->MovementSpeedMultiplier();
  // Multiplying and dividing leaves other changes in place. With a factor of 1.5, a multiplier of
  // 1 becomes 1.5; if a slow halves it to 0.75 meanwhile, dividing gives 0.5, which is the slow
  // alone.
  m_Robot->SetMovementSpeedMultiplier(attack ? speed * factor : speed / factor);
}

void BodyTransformer::RaiseStarted(float duration) {
  // Set before the event goes out, so listeners already meet the new state. While it is set,
  // OnFrame starts no other change.
  m_IsTransformationInProgress = true;
  GameEventHandler::Invoke(BodyTransformerEventCode::OnTransformationStarted, Ref<BodyTransformer>(this), duration);
}

void BodyTransformer::RaiseEnded(float duration) {
  m_IsTransformationInProgress = false;
  GameEventHandler::Invoke(BodyTransformerEventCode::OnTransformationEnded, Ref<BodyTransformer>(this), duration);
}

void BodyTransformer::Transform(State state, float duration) {
  if (!m_Robot || !m_StateTracker || !m_ConfigSO) return;
  const bool attack = state == State::Attack;
  bool slowMotion = false;
  // Decided before currentState is overwritten, because only a change from Idle counts. With a
  // budget of 2, the local player's first two stand-ups qualify; the count then drops below zero,
  // which the test treats like zero.
  if (!m_Robot->IsPreview() && IsLocalPlayer(*m_Robot) && m_StateTracker->currentState == State::Idle && attack) {
    slowMotion = m_StateTracker->slowMotionTimes > 0;
    --m_StateTracker->slowMotionTimes;
  }
  m_StateTracker->currentState = state;
  m_IdleToAttackAccumulatedTime = m_AttackToIdleAccumulatedTime = 0.f;
  SetAttackSpeed(attack);
  if (m_Animator) m_Animator->SetBool("IsAttacking", attack);
  for (const Ref<ParticleEffect>& effect : m_IdleStateVFXs) {
    if (!effect) continue;
    if (attack)
      effect->Stop();
    else
      effect->Play();
  }
  for (const Ref<ParticleEffect>& effect : m_AttackStateVFXs) {
    if (!effect) continue;
    if (attack)
      effect->Play();
    else
      effect->Stop();
  }
  const std::vector<Ref<SceneObject>>& sources =
      attack ? m_AttackParentConstraintSources : m_IdleParentConstraintSources;
  for (size_t i = 0; i < m_ParentConstraints.size() && i < sources.size(); ++i) {
    if (!m_ParentConstraints[i] || !sources[i]) continue;
    for (ConstraintSource& source : m_ParentConstraints[i]->sources) source.offset = sources[i]->LocalPosition();
  }
  if (const Ref<BoxCollider> form = attack ? m_AttackCollider : m_IdleCollider; form && m_BodyCollider) {
    m_BodyCollider->SetSize(form->size());
    m_BodyCollider->SetCenter(form->center());
  }
  // Each form has its own range. If attack were set to 15 and idle to 10, a robot 12 away would
  // keep a standing robot up but not raise a car, which avoids flicker at the border.
  m_RadarDetector.MaxRadius = attack ? m_ConfigSO->attackTransformationRange() : m_ConfigSO->idleTransformationRange();

  // The instant path puts the animator straight into the final state and raises both events within
  // one call. It also keeps zero away from the division by duration further down.
  if (IsApproximatelyZero(duration)) {
    RaiseStarted(duration);
    if (m_Animator) m_Animator->Play(attack ? "Anim_AttackState" : "Anim_IdleState");
    if (m_LegsAnimator) m_LegsAnimator->SetEnabled(attack);
    SetArmed(attack);
    RaiseEnded(duration);
    return;
  }
  RaiseStarted(duration);
  if (slowMotion && m_SlowMotion) {
    m_SlowMotion->StopSloMo();
    m_SlowMotion->StartSloMoTransformer(m_ConfigSO->timeScale());
  }
  if (m_Animator) {
    // Fits the clip to the duration: a clip of 2 seconds over a change of 0.5 gives a speed of 4.
    const float length = attack ? m_ConfigSO->idleToAttackAnimClipLength() : m_ConfigSO->attackToIdleAnimClipLength();
    m_Animator->SetFloat("TransformationSpeed", length / duration);
  }
  if (attack) {
    if (slowMotion && m_Chassis && m_Chassis->RobotBaseBody()) {
      const Ref<RigidBody> body = m_Chassis->RobotBaseBody();
      Vec3 direction = body->Rotation() * AngleAxis(m_ConfigSO->jumpAngle(), kRight) * kUp;
      direction = Length(direction) > 1e-5f ? Normalized(direction) : kZero;
      // The jump grows with the speed at hand and replaces the velocity. At speed 10, strength 1.5
      // and a cap of 12, the result is 12, not 15; a robot at rest gets no jump.
      const float speed =
          std::min(Length(body->Velocity()) * m_ConfigSO->jumpStrength(), m_ConfigSO->maxJumpStrength());
      body->SetVelocity(direction * speed);
    }
    Start(AfterStandingUp(duration, slowMotion));
  } else {
    if (m_LegsAnimator) m_LegsAnimator->SetEnabled(false);
    // Folding down disarms at its start, while standing up arms only at its end, so the car form's
    // vote holds while the body is moving.
    SetArmed(false);
  }
  // Runs apart from AfterStandingUp, so the in-progress flag is cleared and the end event raised
  // even if that one stops early for a dead robot.
  Start(EndTransformation(duration));
  if (IsSoundEnabled()) {
    if (attack) PlaySound(SFX::TFM_TransformStartUp);
    Start(TransformSound(state));
  }
  // The orb gun of the front slot shows its booster only in the form that fires it.
  for (const QZRobot::Part& entry : m_Robot->PartInstances()) {
    if (entry.PartSlotType != QZPartSlot::Front_1 || entry.Parts.empty() || !entry.Parts[0]) continue;
    if (const auto gun = entry.Parts[0]->object()->Get<RuzazorezuLazerGunBehaviour>()) gun->HandleFakeVisualBooster();
    break;
  }
}

Routine BodyTransformer::AfterStandingUp(float duration, bool slowMotion) {
  co_await Delay(duration);
  // Comes before the check for death, because the slow motion has to end even if the robot died on
  // the way up.
  if (slowMotion && m_SlowMotion) m_SlowMotion->StopSloMoTransformer(m_ConfigSO->timeScale());
  // A robot that died while standing up gets neither its legs nor its weapons back.
  if (m_Robot && !m_Robot->IsPreview() && m_Robot->IsDead()) co_return;
  if (m_LegsAnimator) m_LegsAnimator->SetEnabled(true);
  SetArmed(true);
}

Routine BodyTransformer::EndTransformation(float duration) {
  co_await Delay(duration);
  RaiseEnded(duration);
}

Routine BodyTransformer::TransformSound(State state) {
  co_await Seconds(kTransformSoundDelay);
  PlaySound(state == State::Attack ? SFX::TFM_TransformRobot : SFX::TFM_TransformCar);
}

void BodyTransformer::OnHealthChanged(const Competitor::HealthChangedEventData& data) {
  // Only a health of 0 or less goes on. A maximum of 0 or less is skipped, so a robot without a
  // maximum isn't taken for a dead one.
  if (data.MaxHealth <= 0.f || data.CurrentHealth > 0.f) return;
  // The animators go first, so that they can't hold the loose pieces in a pose. Clearing the
  // references lets the null checks elsewhere skip them.
  if (m_Animator) {
    DestroyComponent(m_Animator);
    m_Animator = nullptr;
  }
  if (m_LegsAnimator) {
    DestroyComponent(m_LegsAnimator);
    m_LegsAnimator = nullptr;
  }
  const Ref<RigidBody> base = m_Chassis ? m_Chassis->RobotBaseBody() : nullptr;
  const Ref<GravityPhysics> baseGravity = base ? base->object()->Get<GravityPhysics>() : nullptr;
  const float force =
      (m_Robot ? m_Robot->ExplodeForce() : 0.f) * (m_ConfigSO ? m_ConfigSO->explodeForceMultiplier() : 1.f);
  for (const Ref<Collider>& piece : m_DetachedPartColliders) {
    if (!piece) continue;
    piece->SetEnabled(true);
    const float a = Random().Range(-1.f, 1.f), b = Random().Range(-1.f, 1.f);
    Ref<RigidBody> body = piece->object()->Get<RigidBody>();
    if (!body) body = piece->object()->Add<RigidBody>();
    // An impulse changes speed by force over mass, so the mass has to be set before AddForce: 200
    // on a mass of 50 adds 4 upwards.
    if (base) body->SetMass(base->mass());
    piece->object()->SetParent(nullptr);
    body->AddForce(Vec3(a * force, force, b * force), ForceMode::Impulse);
    Ref<GravityPhysics> gravity = piece->object()->Get<GravityPhysics>();
    if (!gravity) gravity = piece->object()->Add<GravityPhysics>();
    if (baseGravity) gravity->carConfigSO = baseGravity->carConfigSO;
  }
}

// Preview

void BodyTransformer::PreviewTransformationSequence() {
  // Stops the running loop first, so that two don't drive the same body.
  previewRoutine.Stop();
  previewRoutine = Start(PreviewSequence());
}

Routine BodyTransformer::PreviewSequence() {
  if (!m_Robot || !m_ConfigSO) co_return;
  // Shown armed: every vote to disarm goes.
  while (m_Robot->IsDisarmed()) m_Robot->SetDisarmed(false);
  // The loop above has removed the car form's vote with the rest, so the flag must go too.
  // Otherwise the Transform to Idle below would take the vote as still cast and leave the weapons
  // on.
  if (m_StateTracker) m_StateTracker->holdsDisarmVote = false;
  std::vector<Ref<RocketArtilleryBehaviour>> rockets =
      object()->GetAllInChildren<RocketArtilleryBehaviour>(Inactive::Include);
  const Ref<RuzazorezuLazerGunBehaviour> laser =
      object()->GetInChildren<RuzazorezuLazerGunBehaviour>(Inactive::Include);
  Transform(State::Idle, 0.f);
  co_await Seconds(1.5f);
  while (true) {
    const float standUp = m_ConfigSO->idleToAttackTransformationDuration();
    Transform(State::Attack, standUp);
    co_await Seconds(standUp);
    for (int cycle = 0; cycle < m_ConfigSO->weaponPreviewCycleTimes(); ++cycle) {
      // Launchers destroyed since the last cycle drop out, so that neither the calls nor
      // rockets[0] below reach an empty reference.
      std::erase_if(rockets, [](const Ref<RocketArtilleryBehaviour>& each) { return !each; });
      for (const Ref<RocketArtilleryBehaviour>& rocket : rockets) rocket->Fire(true);
      if (!rockets.empty() && rockets[0]->ConfigSO()) {
        // One wait covers all launchers and is taken from the first: a FireRate of 0.2 and 6
        // bullets give 1.2 seconds.
        co_await Seconds(rockets[0]->ConfigSO()->FireRate() * static_cast<float>(rockets[0]->MaxBulletSize()));
      }
      if (laser) co_await laser->Fire_CR(true);
    }
    co_await Seconds(1.f);
    const float foldDown = m_ConfigSO->attackToIdleTransformationDuration();
    Transform(State::Idle, foldDown);
    // Waits out the change before the rest, so that the next stand-up doesn't begin in the middle
    // of folding down.
    co_await Seconds(foldDown);
    co_await Seconds(1.5f);
  }
}

}  // namespace qz
