/*
 * Works out what a part deals and what it takes, and reports the result as events. On a hit, the
 * receiver's ReceiveDamage asks the attacker's GetDamage, takes off its own resistance and raises
 * OnPartReceiveDamage, then OnPartCauseDamage on an attacking QZPart. No health is changed here.
 */
#include "game/robot/body/qz_part.h"

#include "game/items/parts/qz_part_so.h"
#include "game/robot/body/connected_part.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(QZPart) {
  FIELD(damageMultiplier);
  FIELD(resistance);
  FIELD(partSO);
}

void QZPart::OnCreate() { commonGun = Get<IGunVolley>(); }

float QZPart::GetDamage() {
  float attack = 1.f;
  if (Ref<QZChassis> chassis = RobotChassis(); chassis && chassis->Robot()) attack = chassis->Robot()->AtkMultiplier();
  // Manual stats take precedence over the asset, though the hit ratio below still comes from the
  // asset. With neither, the damage is 0 and ReceiveDamage raises nothing.
  if (manualRobotStats) {
    attack *= manualRobotStats->GetAttack().value;
  } else if (partSO) {
    attack *= partSO->GetAttack().value;
  } else {
    attack = 0.f;
  }
  const float hitRatio = partSO ? partSO->stats.damagePerHitRatio : 1.f;
  float damage = attack * hitRatio * DamageMultiplier();
  // The damage is shared among the shots of a volley: 100 with a burst of 2 and a spread of 5
  // gives 10 each.
  if (commonGun) damage /= commonGun->BurstCount() * commonGun->SpreadCount();
  return damage;
}

void QZPart::ReceiveDamage(IAttackable& attacker, float forceTaken) {
  auto* attackerComponent = dynamic_cast<Component*>(&attacker);
  if (attackerComponent && IsSameTeamLayer(*attackerComponent->object(), *object())) return;
  float damage = attacker.GetDamage() * (1.f - Resistance());
  if (damage <= 0.f) return;
  if (auto* twoPhase = dynamic_cast<ConnectedPartTwoPhase*>(&attacker)) {
    if (Ref<IPhaseTwoAttackable> phaseTwo = twoPhase->GetIPhaseTwoAttackable(); phaseTwo && phaseTwo->IsActive()) {
      damage *= phaseTwo->GetPercentDamage();
    }
  }
  // Replaces the whole figure, so neither resistance nor the phase-two share counts.
  if (auto* unresisted = dynamic_cast<IResistanceIgnoringAttackable*>(&attacker))
    damage = unresisted->GetUnresistedDamage();
  const PartDamagedEventData data{this, dynamic_cast<Object*>(&attacker), damage, forceTaken};
  OnPartReceiveDamage.Raise(data);
  if (auto* attackingPart = dynamic_cast<QZPart*>(&attacker)) attackingPart->OnPartCauseDamage.Raise(data);
}

std::string_view QZPart::GetTeamPrefix(std::string_view layerName) {
  if (layerName.starts_with("PlayerPart")) return "PlayerPart";
  if (layerName.starts_with("EnemyPart")) return "EnemyPart";
  return "Unknown";
}

bool QZPart::IsSameTeamLayer(const SceneObject& a, const SceneObject& b) {
  return GetTeamPrefix(LayerName(a.layer())) == GetTeamPrefix(LayerName(b.layer()));
}

}  // namespace qz
