/*
 * Runs the life of a walking bomb from patrol to blast. OnFrame steers it while it is enabled: it
 * scans and walks until prey is found, then chases it until AttackTarget takes over and writes the
 * position itself. Turns, leap, lifetime and delayed blast are routines that run beside OnFrame
 * and keep in step with it through the m_Is flags. The leap, a touch during it and the end of the
 * lifetime all lead to Explode, which works once. InitData must come before EnableBehavior, whose
 * lifetime countdown reads the values it copies.
 */
#include "game/skills/summons/scorpion_behavior.h"

#include <cmath>
#include <set>

#include "engine/animation/stepping_legs.h"
#include "engine/core/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/skills/scorpion_bots_skill.h"
#include "game/skills/summons/summon_targets.h"
#include "game/stage/terrain/moving_ground.h"

namespace qz {

namespace {

constexpr float kPi = 3.14159265f;

Ref<QZChassis> ChassisOf(const SceneObject& object) {
  const Ref<QZPart> part = object.Get<QZPart>();
  return part ? part->RobotChassis() : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(ScorpionBehavior) {
  FIELD(m_WallLayer);
  FIELD(m_GroundLayer);
  FIELD(m_RobotLayer);
  REQUIRED(m_Model);
  REQUIRED(m_PointHead);
  REQUIRED(m_Rigidbody);
  REQUIRED(m_Collider);
  FIELD(m_ExplosionVFX);
  FIELD(m_WarningLight);
  FIELD(m_LegsAnimator);
  FIELD(m_AttackDelay);
}

void ScorpionBehavior::InitData(Ref<QZRobot> robot, Ref<ActiveSkillScorpionBotsSO> asset) {
  m_MainRobot = robot;
  m_AttackDelayTime = m_AttackDelay;
  m_DamagePercent = asset->m_DamagePercent;
  m_MoveSpeed = asset->m_MoveSpeed;
  m_LifeTime = asset->m_LifeTime;
  m_RayDistanceWall = asset->m_RayDistanceWall;
  m_FromDampingTime = asset->m_FromDampingTime;
  m_ToDampingTime = asset->m_ToDampingTime;
  m_DetectionRadius = asset->m_DetectionRadius;
  m_MinDictanceAttack = asset->m_MinDictanceAttack;
  m_TimeWarning = asset->m_TimeWarning;
  m_JumpHeight = asset->m_JumpHeight;
  m_JumpDuration = asset->m_JumpDuration;
  m_ZoneExplode = asset->m_ZoneExplode;
  object()->SetLayerWithChildren(robot->RobotLayer());
  m_TimeDelayStart = 0.5f;
}

void ScorpionBehavior::DisableBehavior() {
  m_IsEnable = false;
  m_Rigidbody->SetUseGravity(false);
  m_Collider->SetEnabled(false);
  if (m_LegsAnimator) m_LegsAnimator->SetEnabled(false);
}

void ScorpionBehavior::EnableBehavior() {
  m_IsEnable = true;
  m_Rigidbody->SetUseGravity(true);
  m_Collider->SetEnabled(true);
  if (m_LegsAnimator) m_LegsAnimator->SetEnabled(true);
  // The throw calls this every frame of its last part; one life is counted.
  if (!m_LifeStarted) {
    m_LifeStarted = true;
    Start(ActiveLifeTime());
  }
}

float ScorpionBehavior::GetUnresistedDamage() {
  // The share is in percent: 5 of an owner with 2000 maximum health makes 100. Without an owner it
  // comes to nothing.
  return m_MainRobot ? m_MainRobot->MaxHealth() * m_DamagePercent / 100.f : 0.f;
}

bool ScorpionBehavior::IsEnemyPart(const SceneObject& other, bool requireCar) const {
  const Ref<QZChassis> chassis = ChassisOf(other);
  return chassis && IsPrey(*chassis, requireCar);
}

// An unowned scorpion takes any robot for prey, unlike IsSummonEnemy, which then finds none. With
// requireCar set, a chassis that has no car is passed over.
bool ScorpionBehavior::IsPrey(const QZChassis& chassis, bool requireCar) const {
  const Ref<QZRobot> robot = chassis.Robot();
  if (!robot || robot == m_MainRobot || (requireCar && !chassis.CarPhysics())) return false;
  // Teammates are no prey.
  return !m_MainRobot || robot->TeamId() != m_MainRobot->TeamId();
}

void ScorpionBehavior::OnFrame() {
  if (!m_IsEnable || m_IsExplode) return;
  m_TimeDelayStart -= Time::Delta();
  if (m_TimeDelayStart > 0.f || m_IsAttacking) return;
  // A target once found is kept without another search, even if it leaves the detection radius;
  // only when its car is gone does the patrol below start looking again.
  if (m_IsRobotDetected && m_NearestCarPhysics) {
    FollowingTarget();
    return;
  }
  DetectRobot();
  MoveForward();
  CheckWallAndReflect();
}

void ScorpionBehavior::DetectRobot() {
  const Ref<QZChassis> nearest =
      NearestPrey(object()->Position(), m_DetectionRadius, m_RobotLayer,
                  [this](const QZChassis& chassis) { return IsPrey(chassis, true) && !chassis.Robot()->IsDead(); });
  m_NearestCarPhysics = nearest ? nearest->CarPhysics() : nullptr;
  m_IsRobotDetected = nearest != nullptr;
}

void ScorpionBehavior::MoveForward() {
  if (m_IsDamping || m_IsRobotDetected || m_IsAttacking) return;
  object()->SetPosition(object()->Position() + object()->Forward() * (m_MoveSpeed * Time::Delta()));
}

void ScorpionBehavior::CheckWallAndReflect() {
  const Vec3 forward = object()->Forward();
  const Vec3 head = m_PointHead->Position();
  if (const auto hit = Physics::Raycast(head, forward, m_RayDistanceWall, m_WallLayer, Triggers::Ignore)) {
    // The heading bounces off like a ball: (0.7, 0, 0.7) against a wall with normal (-1, 0, 0)
    // becomes (-0.7, 0, 0.7).
    const Vec3 reflected = Reflect(forward, hit->normal);
    TurnTo(Length(reflected) > 1e-5f ? Normalized(reflected) : kZero);
    return;
  }
  if (!Physics::Raycast(head + forward, -kUp, 5.f, m_GroundLayer, Triggers::Ignore)) TurnTo(-forward);
}

void ScorpionBehavior::TurnTo(Vec3 heading) {
  if (Length(heading) < 1e-5f) return;
  m_TargetDirection = heading;
  m_DampingTimer = Random().Range(m_FromDampingTime, m_ToDampingTime);
  m_IsDamping = true;
  Start(Turn(object()->Rotation(), LookRotation(heading), m_DampingTimer));
}

// A turn can begin while an earlier one runs, so m_Turns counts them and only the last to end lets
// MoveForward go on. A duration of zero skips the loop and snaps to the new rotation without
// dividing.
Routine ScorpionBehavior::Turn(Quat from, Quat to, float duration) {
  ++m_Turns;
  for (float elapsed = 0.f; elapsed < duration; elapsed += Time::Delta()) {
    object()->SetRotation(Slerp(from, to, elapsed / duration));
    co_await NextFrame();
  }
  object()->SetRotation(to);
  if (--m_Turns == 0) m_IsDamping = false;
}

void ScorpionBehavior::FollowingTarget() {
  if (!m_NearestCarPhysics) return;
  const Vec3 toward = m_NearestCarPhysics->object()->Position() - object()->Position();
  const float d = Length(toward);
  if (d > m_MinDictanceAttack) {
    const Vec3 direction = toward / d;
    object()->SetPosition(object()->Position() + direction * (m_MoveSpeed * Time::Delta()));
    object()->SetRotation(LookRotation(direction));
    // Any frame out of striking distance rearms the delay, so the leap comes only after an
    // unbroken stay, 0.3 s by default.
    m_AttackDelayTime = m_AttackDelay;
    return;
  }
  m_AttackDelayTime -= Time::Delta();
  if (m_AttackDelayTime <= 0.f) Start(AttackTarget());
}

Routine ScorpionBehavior::AttackTarget() {
  // Kinematic, so that gravity and pushes do not fight the positions written below.
  m_Rigidbody->SetKinematic(true);
  m_IsAttacking = true;
  const Vec3 start = object()->Position();
  const Vec3 euler = ToEuler(object()->Rotation());
  tween::Rotate(object(), Vec3(-45.f, euler.y, euler.z), 0.2f);
  for (float elapsed = 0.f; elapsed < m_JumpDuration && m_NearestCarPhysics; elapsed += Time::Delta()) {
    const float t = elapsed / m_JumpDuration;
    const float ox = Random().Range(-0.5f, 0.5f);
    const float oz = Random().Range(-0.5f, 0.5f);
    const Vec3 car = m_NearestCarPhysics->object()->Position();
    const Vec3 aim{car.x + ox, car.y, car.z + oz};
    // A straight line to the car's present place plus a sine arch: with a height of 2, t = 0.25
    // lifts it by 1.41, t = 0.5 by the full 2, and t near 1 brings it back to the line.
    object()->SetPosition(start + (aim - start) * Clamp01(t) + kUp * (m_JumpHeight * std::sin(t * kPi)));
    co_await NextFrame();
  }
  if (m_IsExplode) co_return;
  Warn();
  co_await Seconds(m_TimeWarning);
  Explode();
}

void ScorpionBehavior::Warn() {
  PlaySound(SFX::BombBotTicking);
  if (m_WarningLight) tween::PunchScale(m_WarningLight, Vec3(0.8f), 0.5f, 6, 1.f).Loops(4);
}

Routine ScorpionBehavior::ActiveLifeTime() {
  for (float left = m_LifeTime; left > 0.f; left -= Time::Delta()) {
    if (m_IsExplode) co_return;
    // Ticking starts in the last half second, or later if the warning time is shorter. A scorpion
    // in its leap gets its warning from AttackTarget.
    if (left <= 0.5f && left <= m_TimeWarning && !m_IsAttacking && !m_SoundCallOneTime) {
      m_SoundCallOneTime = true;
      Warn();
    }
    co_await NextFrame();
  }
  // A leap under way outlives the lifetime, since AttackTarget brings on the blast itself.
  if (!m_IsAttacking) {
    DisableBehavior();
    Explode();
  }
}

void ScorpionBehavior::OnContactEnter(const Contact& contact) {
  if (!m_IsAttacking || m_IsExplode) return;
  const Ref<SceneObject> other = contact.OtherObject();
  if (!other || !IsEnemyPart(*other, false)) return;
  DisableBehavior();
  // Hung on the car it was chasing, which need not be the one it touched, the bomb rides along
  // until the blast.
  if (m_NearestCarPhysics) object()->SetParent(m_NearestCarPhysics->object());
  Start(ExplodeLater(0.5f));
}

void ScorpionBehavior::OnTriggerEnter(Ref<Collider> other) {
  const Ref<MovingGround> ground = other ? other->object()->GetInParents<MovingGround>() : nullptr;
  if (ground && ground->MovingRoot()) object()->SetParent(ground->MovingRoot());
}

void ScorpionBehavior::OnTriggerExit(Ref<Collider> other) {
  const Ref<MovingGround> ground = other ? other->object()->GetInParents<MovingGround>() : nullptr;
  if (ground) object()->SetParent(ground->object()->Parent());
}

Routine ScorpionBehavior::ExplodeLater(float seconds) {
  co_await Seconds(seconds);
  Explode();
}

void ScorpionBehavior::Explode() {
  if (m_IsExplode) return;
  // Set before anything else: several routines can be waiting to call Explode, and the flag makes
  // one blast of them.
  m_IsExplode = true;
  DisableBehavior();
  if (m_ExplosionVFX) m_ExplosionVFX->Play();
  if (QZSoundUtility::IsOnSound()) PlaySound(SFX::Landmine);
  // Each enemy robot in reach is hurt once, however many of its colliders the blast meets.
  const auto isPrey = [this](const QZChassis& chassis) { return IsPrey(chassis, false); };
  // All layers are searched, not just m_RobotLayer as in detection, and robots without a car are
  // hurt too; IsPrey still spares the owner and its team.
  for (const Ref<QZChassis>& chassis : PreyInSphere(object()->Position(), m_ZoneExplode, LayerMask::All(), isPrey)) {
    chassis->ReceiveDamage(*this, 0.f);
  }
  m_Model->SetActive(false);
  // Spent and unseen, it goes once its blast has faded: a rebuilt robot's next cast no longer knows of it.
  Destroy(object(), 3.f);
}

}  // namespace qz
