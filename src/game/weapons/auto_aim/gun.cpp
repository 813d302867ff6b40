/*
 * Aims a computer robot's gun on every frame and fires it from a routine with its own clock. The
 * two sides meet in `hasValidTargetInAim`: the frame step sets it while the radar gives an
 * opponent with a clear line to its chassis, and the routine reads it at each tick. Start-up finds
 * the robot first, because the radar's driver comes from it.
 */
#include "game/weapons/auto_aim/gun.h"

#include <numbers>

#include "engine/core/math/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/ai/ai_bot_controller.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/auto_aim/bullet.h"

namespace qz {

ENGINE_DESCRIBE(Gun) {
  FIELD(fireRate);
  FIELD(speed);
  FIELD(attackDamage);
  FIELD(autoAimRadius);
  FIELD(autoAimAngel);
  REQUIRED(gunTransform);
  REQUIRED(bulletStartPoint);
  REQUIRED(bulletPrefab);
  FIELD(useRandomConeDirection);
  FIELD(coneLength);
  FIELD(coneInnerRadius);
  FIELD(coneOuterRadius);
  FIELD(m_LayerObstacle);
}

void Gun::OnStart() {
  m_Robot = GetInParents<QZRobot>();
  // The player's robot carries a computer driver too, switched off: only a computer robot aims.
  const Ref<AIBotController> driver =
      m_Robot && !IsLocalPlayer(*m_Robot) ? m_Robot->AIBotController() : Ref<AIBotController>();
  hasDriver = static_cast<bool>(driver);
  radarDetector.Initialize(driver, autoAimRadius, autoAimAngel, false);
  Start(FireRoutine());
}

void Gun::OnFrame() {
  // Only a computer driver has a radar to aim with.
  if (!hasDriver || !gunTransform || !bulletStartPoint) return;
  Ref<QZRobot> opponent;
  if (!m_Robot || m_Robot->IsDead() || !radarDetector.TryScanOpponentRobotInDetectArea(opponent)) opponent = nullptr;
  const Ref<SceneObject> car = opponent ? opponent->ChassisInstanceTransform() : nullptr;
  // The clear line is tested to the chassis, though the barrel turns to the opponent's target
  // point. An obstacle in between drops the target in the same frame.
  if (car && !Physics::Linecast(bulletStartPoint->Position(), car->Position(), m_LayerObstacle, Triggers::Ignore)) {
    gunTransform->SetRotation(LookRotation(opponent->GetTargetPoint() - gunTransform->Position(), kUp));
    hasValidTargetInAim = true;
    return;
  }
  hasValidTargetInAim = false;
  ResetBarrel();
}

void Gun::ResetBarrel() {
  // A barrel already at rest starts no tween, as this runs on every frame without a target.
  if (!gunTransform || gunTransform->LocalRotation() == kNoRotation) return;
  tween::RotateLocal(gunTransform, kNoRotation, 0.3f);
}

Routine Gun::FireRoutine() {
  while (true) {
    // The wait comes first, so the earliest shot is one `fireRate` after the start.
    co_await Seconds(fireRate);
    if (!m_Robot || m_Robot->IsDead()) {
      ResetBarrel();
    } else if (hasValidTargetInAim && !m_Robot->IsDisarmed()) {
      Fire();
    }
  }
}

void Gun::Fire() {
  if (!bulletPrefab || !bulletStartPoint) return;
  Vec3 direction = bulletStartPoint->Forward();
  if (useRandomConeDirection) {
    const float r = Random().Range(coneInnerRadius, coneOuterRadius);
    const float theta = Random().Range(0.f, 2.f * std::numbers::pi_v<float>);
    // With length 2 and radii 0 to 1, a shot strays by at most atan(1/2), about 27 degrees; r = 0
    // goes straight ahead.
    direction =
        bulletStartPoint->DirectionToWorld(Normalized(Vec3(r * std::cos(theta), r * std::sin(theta), coneLength)));
  }
  const Ref<Bullet> bullet = Instantiate(bulletPrefab);
  bullet->object()->SetPosition(bulletStartPoint->Position());
  bullet->object()->SetRotation(LookRotation(direction, kUp));
  bullet->Launch(this, direction * speed);
}

}  // namespace qz
