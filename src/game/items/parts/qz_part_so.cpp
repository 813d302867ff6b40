/*
 * Works out a part's kind and stats, and how far its upgrades could go and at what price. The
 * estimates spend no cards and save no level. The coin total builds on the level that the cards
 * allow, whether or not the player has the coins.
 */
#include "game/items/parts/qz_part_so.h"

#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/requirements.h"
#include "game/packs/pool/gacha_pool_manager.h"

namespace qz {

ENGINE_DESCRIBE(QZStats) {
  FIELD(power);
  FIELD(resistance);
  FIELD(turning);
  FIELD(damagePerHitRatio);
}

ENGINE_DESCRIBE(QZPartSO) {
  FIELD(isBossPart);
  FIELD(trophyThreshold);
  FIELD(partManagerSO);
  FIELD(stats);
  FIELD(upgradePath);
  FIELD(partType);
  FIELD(isTransformBot);
  FIELD(transformBotID);
}

// The manager's kind takes precedence; partType counts only for a part without a manager.
QZPartType QZPartSO::PartType() const { return partManagerSO ? partManagerSO->PartType() : partType; }

float QZPartSO::GetStat(QZStatID id) const {
  for (const QZStat<float> stat : {GetHealth(), GetAttack(), GetPower(), GetResistance(), GetTurning()}) {
    if (stat.id == id) return stat.value;
  }
  return 0;
}

int QZPartSO::CalMaxReachableUpgradeLevel() const {
  const int top = GetMaxUpgradeLevel();
  const int current = GetCurrentUpgradeLevel();
  // A level that is simply given has no cap, and no cards to raise it.
  if (current >= top || !TryGetCurrentUpgradeRequirement<Requirement_GachaCard>()) return std::min(current, top);
  int reached = current;
  // A local tally: 10 cards against costs of 4, 5 and 8 raise the level by two and leave 1.
  int cards = GetNumOfCards();
  for (int level = current + 1; level <= top; ++level) {
    const auto cost = TryGetUpgradeRequirementOfLevel<Requirement_GachaCard>(level);
    if (!cost || cards < cost->requiredNumOfCards) continue;
    cards -= cost->requiredNumOfCards;
    ++reached;
  }
  return reached;
}

bool QZPartSO::IsAvailable() const { return GachaPoolManager::IsAvailable(*this); }

int QZPartSO::CalcTotalCoinsToMaxReachableUpgradeLevel() const {
  int coins = 0;
  for (int level = CalMaxReachableUpgradeLevel(); level > GetCurrentUpgradeLevel(); --level) {
    if (const auto cost = TryGetUpgradeRequirementOfLevel<Requirement_Currency>(level)) {
      // Each amount is truncated before it is added, so 10.5 and 10.5 make 20.
      coins += TruncateToInt(cost->requiredAmountOfCurrency);
    }
  }
  return coins;
}

}  // namespace qz
