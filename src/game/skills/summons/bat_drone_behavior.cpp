/*
 * Flies one drone from activation to its end: it hovers over its owner's car, shoots at nearby
 * prey, and finishes with a burst or a climb out of sight. Activate copies the tuning and starts
 * the life timer, while OnStart starts the wobble and the firing loop. OnFrame picks the prey and
 * then steers, and the firing loop shoots at whatever prey was picked last. Once the drone is
 * self-destructing or has burst, OnFrame stands still and the firing loop ends, which leaves the
 * object's tweens to the closing move.
 */
#include "game/skills/summons/bat_drone_behavior.h"

#include <algorithm>

#include "engine/core/math/noise.h"
#include "engine/core/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/skills/bat_drones_skill.h"
#include "game/skills/summons/lazer_beam_behavior.h"
#include "game/skills/summons/summon_targets.h"

namespace qz {

namespace {

constexpr float kGlideSeconds = 0.15f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kStaggerSeconds = 0.2f;  ///< Between the drones of a swarm, by index.
constexpr float kBurstSeconds = 2.f;     ///< How long the burst's effect needs.

// Below 1e-5 a vector has no usable direction and dividing by its length could blow up, so callers
// get zero and read it as "no direction".
Vec3 UnitOrZero(Vec3 v) { return Length(v) < 1e-5f ? kZero : v / Length(v); }

// Null while the robot lacks a chassis or the chassis lacks its car physics, so callers check the
// result before use.
Ref<SceneObject> CarOf(const QZRobot& robot) {
  const Ref<QZChassis> chassis = robot.ChassisInstance();
  const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
  return car ? car->object() : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(BatDroneBehavior) {
  FIELD(m_Models);
  REQUIRED(m_LazerBeamBehavior);
  FIELD(m_DestructVFX);
  FIELD(m_Trail);
  FIELD(m_ObstacleMask);
}

// With 1000 health, 5 percent a second and a shot each 0.5 seconds, the drone owes 50 damage a
// second over 2 shots, so a bolt deals 25. The interval is in seconds; m_FireRate is passed for
// it.
float BatDroneBehavior::BoltDamage(float ownerMaxHealth, float percentPerSecond, float fireInterval) {
  return percentPerSecond / 100.f * ownerMaxHealth / (1.f / fireInterval);
}

// A second call is ignored. The asset must be there, but the robot may be null: the drone then has
// no car to follow, finds no prey and deals no damage, yet still expires.
void BatDroneBehavior::Activate(Ref<QZRobot> robot, Ref<ActiveSkillBatDroneSO> asset, int index) {
  if (m_IsActive) return;
  m_IsActive = true;
  m_OwnerRobot = robot;
  m_ActiveSkillBatDroneSO = asset;
  // The car is looked up once, so following and prey search work from this same object for the
  // drone's whole life.
  m_Owner = robot ? CarOf(*robot) : nullptr;
  m_FollowHeightOffset = asset->m_FollowHeightOffset;
  m_SeparationRadius = asset->m_SeparationRadiusDrone;
  m_AvoidanceStrength = asset->m_AvoidanceStrength;
  m_AttackZone = asset->m_AttackZone;
  m_ZoneExplode = asset->m_ZoneExplode;
  m_RobotLayerMask = asset->m_RobotLayermask;
  m_ExpiresDuratuon = asset->m_ExpiresDuration;
  m_FireRate = asset->m_FireRate;
  m_DamagePerHitRatio = asset->m_DamagePerHitRatio;
  m_DamageLazerMaxHealthPercent = asset->m_DamageLazerMaxHealthPercent;
  m_DamageExplosionMaxHealthPercent = asset->m_DamageExplosionMaxHealthPercent;
  m_DroneIndex = index;
  if (m_Trail) {
    m_Trail->object()->SetActive(true);
    m_Trail->Play();
  }
  // Started after the copies above, because the routine waits for m_ExpiresDuratuon.
  Start(ExpiresCR());
}

void BatDroneBehavior::OnStart() {
  UpdateRandomWaveParameters();
  Start(UpdateWaveOffset());
  // The loop returns for good if it finds the drone inactive, so Activate has to come before its
  // first run.
  Start(FireLasers());
  m_RandomWaveOffset = Random().Range(0.f, 10.f);
}

void BatDroneBehavior::OnDestroy() { DestroyBolts(); }

void BatDroneBehavior::DestroyBolts() {
  // Bolts fly without a parent; they end with the drone that keeps them.
  for (const Ref<LazerBeamBehavior>& bolt : m_LazerBeamPools) {
    if (bolt) Destroy(bolt->object());
  }
  // Emptied so that a second call finds nothing: FlyUpAndDisappear clears the bolts early and
  // OnDestroy calls this again.
  m_LazerBeamPools.clear();
}

// Jumps to another place in the noise after 2 to 5 seconds, again and again, so the wobble does
// not settle into one smooth drift.
Routine BatDroneBehavior::UpdateWaveOffset() {
  while (true) {
    co_await Seconds(Random().Range(2.f, 5.f));
    m_RandomWaveOffset = Random().Range(0.f, 10.f);
  }
}

void BatDroneBehavior::UpdateRandomWaveParameters() {
  m_RandomWaveSpeed = Random().Range(0.1f, 0.5f);
  m_RandomWaveStrengthX = Random().Range(0.1f, 0.5f);
  m_RandomWaveStrengthY = Random().Range(0.1f, 0.5f);
  m_RandomWaveStrengthZ = Random().Range(0.1f, 0.5f);
}

void BatDroneBehavior::OnFrame() {
  // FollowTarget kills the object's tweens, so letting it run on would cancel the dive or the
  // climb in its next frame. The last prey found also stays in place for ExpiresCR.
  if (m_IsSelfDestructing || m_HasExplosion) return;
  DetectRobot();
  if (m_IsActive && m_Owner) FollowTarget(*m_Owner);
}

// Prey is chosen afresh on each call, measured from the owner's car and not from the drone.
// Clearing it first drops a robot that died or left the zone.
void BatDroneBehavior::DetectRobot() {
  m_OpponentNearestRobot = nullptr;
  if (!m_Owner) return;
  const Ref<QZChassis> nearest =
      NearestPrey(m_Owner->Position(), m_AttackZone, m_RobotLayerMask, [this](const QZChassis& chassis) {
        return !chassis.Robot()->IsDead() && IsSummonEnemy(m_OwnerRobot, *chassis.Robot());
      });
  m_OpponentNearestRobot = nearest ? nearest->Robot() : nullptr;
}

bool BatDroneBehavior::IsObstacleInPath(Vec3 targetPoint, Vec3& avoidance) const {
  avoidance = kZero;
  const Vec3 toward = targetPoint - object()->Position();
  const float distance = Length(toward);
  if (distance < 1e-5f) return false;
  const Vec3 direction = toward / distance;
  if (!Physics::Raycast(object()->Position(), direction, distance, m_ObstacleMask, Triggers::Ignore)) return false;
  // The sidestep is level and at right angles to the path: heading (0, 0, 1) crossed with up gives
  // (-1, 0, 0). For a path straight up or down it is zero, although an obstacle is still reported.
  avoidance = UnitOrZero(Cross(direction, kUp));
  return true;
}

// Adds one unit push away from each neighbour and scales the sum back to length one, so distance
// inside the radius does not matter and two neighbours on opposite sides cancel out.
Vec3 BatDroneBehavior::AvoidOtherDrones() const {
  const int layer = LayerOf("Drone");
  if (layer < 0) return kZero;
  const Vec3 here = object()->Position();
  Vec3 push = kZero;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(here, m_SeparationRadius, LayerMask::Of(layer))) {
    if (!collider || collider->object() == object()) continue;
    push += UnitOrZero(here - collider->object()->Position());
  }
  return UnitOrZero(push);
}

void BatDroneBehavior::FollowTarget(const SceneObject& target) {
  Vec3 hover = target.Position() + kUp * m_FollowHeightOffset;
  Vec3 avoidance;
  if (IsObstacleInPath(hover, avoidance)) hover += avoidance * m_AvoidanceStrength;
  const Vec3 separation = AvoidOtherDrones();
  const float t = Time::Now() + m_RandomWaveOffset;
  const float nx = PerlinNoise(t * m_RandomWaveSpeed, 0.f);
  const float ny = PerlinNoise(0.f, t * m_RandomWaveSpeed);
  const float nz = PerlinNoise(t * m_RandomWaveSpeed, t * 0.5f);
  // A glide lasts 0.15 seconds, longer than a usual frame, so without this the earlier glides
  // would add to the new one. It also ends the last turn.
  tween::Kill(object());
  m_TimeResetMovePath -= Time::Delta();
  // The timer begins at zero, so the first call already rolls new parameters; later rolls come
  // after 0.1 to 5 seconds.
  if (m_TimeResetMovePath <= 0.f) {
    UpdateRandomWaveParameters();
    m_TimeResetMovePath = Random().Range(0.1f, 5.f);
  }
  // Taking 0.5 off the noise lets the wobble go both ways: a sample of 0.9 with strength 0.5
  // shifts the goal by 0.2 units.
  const Vec3 destination = hover + separation +
                           Vec3((nx - 0.5f) * m_RandomWaveStrengthX, (ny - 0.5f) * m_RandomWaveStrengthY,
                                (nz - 0.5f) * m_RandomWaveStrengthZ);
  // Each frame starts a short glide halfway there.
  tween::Move(object(), (destination - object()->Position()) * 0.5f, kGlideSeconds)
      .Relative()
      .Ease(Ease::Linear)
      .Update(TweenUpdate::Physics);
  const Vec3 heading = UnitOrZero(destination - object()->Position());
  // With prey, the heading is the shots' to choose.
  if (heading != kZero && !m_OpponentNearestRobot) {
    tween::Rotate(object(), LookRotation(heading), kTurnSeconds).Ease(Ease::OutSine).Update(TweenUpdate::Physics);
  }
}

Routine BatDroneBehavior::FireLasers() {
  bool staggered = false;
  while (true) {
    if (!m_IsActive || m_IsSelfDestructing || m_HasExplosion) co_return;
    if (!m_OpponentNearestRobot) {
      m_IsAttacking = false;
      staggered = false;
      co_await NextFrame();
      continue;
    }
    // The wait is paid once for each spell with prey, and again after the prey was lost. Drone 0
    // fires at once and drone 3 after 0.6 seconds, so a swarm does not shoot in one volley.
    if (!staggered) {
      co_await Seconds(m_DroneIndex * kStaggerSeconds);
      staggered = true;
    }
    m_IsAttacking = true;
    // The prey may have changed or gone during the stagger wait; FireLaser accepts null and does
    // nothing.
    FireLaser(m_OpponentNearestRobot);
    co_await Seconds(m_FireRate);
    co_await NextFrame();
  }
}

void BatDroneBehavior::FireLaser(Ref<QZRobot> target) {
  const Ref<SceneObject> car = target ? CarOf(*target) : nullptr;
  if (!car) return;
  const Vec3 toward = car->Position() - object()->Position();
  // Turning the drone is the aiming: the bolt takes over this rotation below and flies straight
  // along it.
  if (Length(toward) > 1e-5f) object()->SetRotation(LookRotation(toward));
  PlaySound(SFX::BlackKnight2_DroneLaserShot);
  Ref<LazerBeamBehavior> bolt;
  // A bolt that has hit or run out of time is used again, and a new one is made only when none is
  // idle. With three seconds of flight and a shot each 0.5 seconds, the pool settles at about six.
  for (const Ref<LazerBeamBehavior>& pooled : m_LazerBeamPools) {
    if (pooled && !pooled->IsActive()) {
      bolt = pooled;
      break;
    }
  }
  if (!bolt) {
    bolt = Instantiate(m_LazerBeamBehavior, object()->Position(), object()->Rotation());
    m_LazerBeamPools.push_back(bolt);
  }
  const float damage =
      m_OwnerRobot ? BoltDamage(m_OwnerRobot->MaxHealth(), m_DamageLazerMaxHealthPercent, m_FireRate) : 0.f;
  // Placed and turned before EnableMissile switches the collider on, so a reused bolt cannot
  // strike at the spot where it last stopped.
  bolt->object()->SetPosition(object()->Position());
  bolt->object()->SetRotation(object()->Rotation());
  bolt->object()->SetActive(true);
  bolt->EnableMissile(m_OwnerRobot, damage);
}

void BatDroneBehavior::OnTriggerEnter(Ref<Collider> other) {
  if (m_HasExplosion || !other) return;
  // Only a part's own collider counts: a robot's sensors and flame volumes reach far beyond its body.
  const Ref<QZPart> part = other->object()->Get<QZPart>();
  const Ref<QZRobot> robot = part ? PartRobot(*part) : nullptr;
  // Contact counts during the dive too, so this may burst the drone before DiveAt gets to its own
  // Explode, which then returns at once.
  if (robot && IsSummonEnemy(m_OwnerRobot, *robot)) Explode();
}

// Hides the drone but does not destroy it. After a burst by contact the life timer still runs, and
// the dive or climb that it starts removes the object.
void BatDroneBehavior::Explode() {
  if (m_HasExplosion) return;
  PlaySound(SFX::BlackKnight2_DroneExplode);
  m_HasExplosion = true;
  for (const Ref<Renderer>& model : m_Models) {
    if (model) model->SetEnabled(false);
  }
  if (m_Trail) m_Trail->Stop();
  if (m_DestructVFX) m_DestructVFX->Play();
  if (m_LazerBeamBehavior) m_LazerBeamBehavior->object()->SetActive(false);
  // Set before anyone is hurt, because GetDamage hands out this value. An owner with 800 health
  // and a share of 25 percent gives 200.
  m_DamageExplosion = m_OwnerRobot ? m_OwnerRobot->MaxHealth() * m_DamageExplosionMaxHealthPercent / 100.f : 0.f;
  // Each enemy robot in reach is hurt once, however many of its colliders the burst meets and wherever it stands.
  const auto isPrey = [this](const QZChassis& chassis) { return IsSummonEnemy(m_OwnerRobot, *chassis.Robot()); };
  for (const Ref<QZChassis>& chassis : PreyInSphere(object()->Position(), m_ZoneExplode, LayerMask::All(), isPrey)) {
    chassis->ReceiveDamage(*this, 0.f);
  }
}

Routine BatDroneBehavior::ExpiresCR() {
  co_await Seconds(m_ExpiresDuratuon);
  // Raised before the tweens are killed, so that OnFrame starts no new glide over the closing
  // move.
  m_IsSelfDestructing = true;
  tween::Kill(object());
  if (m_OpponentNearestRobot) {
    Start(DiveAt(m_OpponentNearestRobot));
  } else {
    FlyUpAndDisappear();
  }
}

// Pulls back 7 units, waits its turn by index, arcs over two raised points and drops onto the car.
Routine BatDroneBehavior::DiveAt(Ref<QZRobot> target) {
  co_await tween::Move(object(), -object()->Forward() * 7.f, 0.15f).Relative().Ease(Ease::OutQuad);
  co_await Seconds(m_DroneIndex * kStaggerSeconds);
  const Ref<SceneObject> car = target ? CarOf(*target) : nullptr;
  // With the prey gone it would hang in the air for good; it flies off as a drone without prey does.
  if (!car) {
    FlyUpAndDisappear();
    co_return;
  }
  const float ry1 = Random().Range(2.f, 5.f);
  const float ry2 = Random().Range(1.f, 4.f);
  const float rx1 = Random().Range(-2.f, 2.f);
  const float rx2 = Random().Range(-1.5f, 1.5f);
  const Vec3 p = object()->Position();
  const Vec3 q = car->Position();
  // The points lie 30 and 60 percent of the way and are lifted. From height 5 to a car at height
  // 0, a lift of 3 puts the first at 5 - 1.5 + 3 = 6.5, so the drone rises before it falls.
  const Vec3 a = p + (q - p) * 0.3f + Vec3(rx1, ry1, 0.f);
  const Vec3 b = p + (q - p) * 0.6f + Vec3(rx2, ry2, 0.f);
  tween::FaceTowards(object(), q, 0.2f);
  co_await tween::Path(object(), {a, b}, 0.15f).Ease(Ease::InOutSine);
  // The car may have gone during the arc. If not, the last move reads its position anew, since it
  // may have driven away from q.
  if (!car) {
    FlyUpAndDisappear();
    co_return;
  }
  co_await tween::Move(object(), car->Position(), 0.1f).Ease(Ease::InOutSine);
  Explode();
  // Its life is over and it is unseen: it goes once its burst has faded, also when its robot was rebuilt meanwhile and
  // no cast will clear it.
  Destroy(object(), kBurstSeconds);
}

void BatDroneBehavior::FlyUpAndDisappear() {
  DestroyBolts();
  const float height = Random().Range(30.f, 50.f);
  const float duration = Random().Range(1.f, 2.f);
  const float yaw = Random().Range(360.f, 1080.f);
  tween::Move(object(), kUp * height, duration).Relative().Ease(Ease::InCubic).OnComplete(this, [this] {
    Destroy(object());
  });
  // The spin covers one to three full turns, so it needs the mode that does not shorten the angle
  // to less than a turn.
  tween::Rotate(object(), Vec3(0.f, yaw, 0.f), duration, RotateMode::Beyond360).Ease(Ease::Linear);
}

}  // namespace qz
