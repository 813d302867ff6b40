/*
 * Wears a prop down by weapon hits, or breaks it at a touch, then shows its splinters and hides
 * them one by one. Damage, touches and forced breaks all end in BreakObject, which does its work
 * once. OnCreate sets up the whole look, default renderers on and broken ones off, and BreakObject
 * turns it round.
 */
#include "game/stage/obstacles/props/obstacle_break.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/hud/health/health_bar_obstacle.h"
#include "game/robot/body/collision_records.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/stage/obstacles/props/hidden_reward.h"
#include "game/stage/obstacles/stage_interaction.h"
#include "game/weapons/colliders/qz_collider.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(ObstacleBreak) {
  FIELD(m_IsCollisionBreak);
  FIELD(_maxHealPoint);
  FIELD(_lifeTime);
  FIELD(_mainCollider);
  FIELD(_mainrig);
  FIELD(_mainMeshObject);
  FIELD(_objectBreak);
  FIELD(_healbarObstaclePrefab);
  FIELD(m_HiddenReward);
  FIELD(m_SplinterMeshRendererDefaults);
  FIELD(m_SplinterMeshRendererBreaks);
  ACTION(ForceBreak);
}

namespace {
constexpr float kSplinterStep = 0.1f;

// Goes from part to chassis to robot and answers false at the first missing link, so a loose part
// does not count as the player's.
bool IsOnLocalRobot(const QZPart* part) {
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  return robot && IsLocalPlayer(*robot);
}
}  // namespace

void ObstacleBreak::OnCreate() {
  GameEventHandler::AddActionEvent(CollisionEventCode::OnPartCollide, this, &ObstacleBreak::HandlePartCollide);
  // A prop that breaks by touch starts with no health, so the first hit that takes damage from it
  // breaks it as well.
  _healPoint = m_IsCollisionBreak ? 0.f : _maxHealPoint;
  if (_healbarObstaclePrefab) {
    const Ref<SceneObject> bar = Instantiate(_healbarObstaclePrefab, object());
    if (const Ref<HealthBarObstacle> health = bar->GetInChildren<HealthBarObstacle>(Inactive::Include)) {
      _healthBarObstacle = health;
      health->SetUp(_objectBreak ? _objectBreak : object());
    }
  }
  if (_objectBreak) _objectBreak->SetActive(false);
  for (const Ref<Renderer>& each : m_SplinterMeshRendererDefaults) {
    if (each) each->SetEnabled(true);
  }
  for (const Ref<Renderer>& each : m_SplinterMeshRendererBreaks) {
    if (each) each->SetEnabled(false);
  }
}

void ObstacleBreak::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CollisionEventCode::OnPartCollide, this, &ObstacleBreak::HandlePartCollide);
}

// A message without its hit, or with an attacker that is no part, is not meant for a prop.
void ObstacleBreak::HandlePartCollide(const EventParams& parameters) {
  const Ref<QZPart> part = QZCollider::PartStriking(parameters, *object());
  if (!part) return;
  if (const Ref<IAttackable> attacker = part->object()->Get<IAttackable>()) ReceiveDamage(*attacker, 0.f);
}

void ObstacleBreak::ReceiveDamage(IAttackable& attacker, float) {
  // This shields only against damage: ForceBreak, and a touch when m_IsCollisionBreak is set, go
  // straight to BreakObject.
  if (_maxHealPoint < 0.f) return;
  _healPoint -= attacker.GetDamage();
  if (_healPoint <= 0.f) BreakObject(&attacker);
  // A hit of 30 on a full 100 leaves 70 and fills the bar to 0.7. A maximum of 0 gets past the
  // first check, so it is kept out of the division here.
  if (_healthBarObstacle && _maxHealPoint > 0.f) _healthBarObstacle->SetFilledAmount(_healPoint / _maxHealPoint);
}

void ObstacleBreak::BreakObject(IAttackable* attacker) {
  if (m_IsHasBreak) return;
  auto* part = dynamic_cast<QZPart*>(attacker);
  if (part) ReportStageInteraction(Ref<QZPart>(part), "BreakableObject");
  // Raised before the effects below, so that a further hit they might cause returns at the top.
  m_IsHasBreak = true;
  PlaySound(SFX::WoodenboxBreak);
  // The attacker may be a weapon's behaviour instead of a part, since HandlePartCollide passes on
  // the IAttackable it finds on the part's object. The robot is then reached through the weapon's
  // own part.
  const auto* weapon = dynamic_cast<PartBehaviour*>(attacker);
  if (IsOnLocalRobot(part) || (weapon && IsOnLocalRobot(weapon->QzPart().get()))) {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) {
      haptics->PlayFlashHaptic(HapticTypes::MediumImpact);
    }
  }
  if (_healthBarObstacle) Destroy(_healthBarObstacle->object());
  _isBroken = true;
  // Frozen before the collider goes, as a free body without one could fall through the ground.
  if (_mainrig) _mainrig->SetKinematic(true);
  if (_mainCollider) _mainCollider->SetEnabled(false);
  if (_objectBreak) _objectBreak->SetActive(true);
  for (const Ref<Renderer>& each : m_SplinterMeshRendererDefaults) {
    if (each) each->SetEnabled(false);
  }
  for (const Ref<Renderer>& each : m_SplinterMeshRendererBreaks) {
    if (each) each->SetEnabled(true);
  }
  if (m_HiddenReward) m_HiddenReward->Spawn(object()->Position(), attacker);
  Start(LifeTimeSplinter());
}

void ObstacleBreak::OnContactEnter(const Contact& contact) {
  if (!m_IsCollisionBreak) return;
  const Ref<SceneObject> other = contact.OtherObject();
  if (!other) return;
  if (const Ref<QZPart> part = other->Get<QZPart>()) {
    BreakObject(part.get());
  } else if (other->Get<PartBehaviour>()) {
    // A weapon's touch is passed on without an attacker, so it makes no report, no haptic and no
    // coin payment.
    BreakObject(nullptr);
  }
}

Routine ObstacleBreak::LifeTimeSplinter() {
  co_await Seconds(_lifeTime);
  // Loops over a copy, because the coroutine pauses between splinters and a change to the member
  // list in that time would break the loop. With five entries and the default _lifeTime, the last
  // one goes after about 2.4 seconds.
  for (const Ref<Renderer>& each : std::vector(m_SplinterMeshRendererBreaks)) {
    if (each) each->object()->SetActive(false);
    co_await Seconds(kSplinterStep);
  }
}

}  // namespace qz
