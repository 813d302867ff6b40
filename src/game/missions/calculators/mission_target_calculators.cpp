/*
 * Works out what a mission can ask for and how much of it. `IsHaveValidTarget` looks at the
 * player's present progress, stores a part, arena or boss or counts what is left, and says whether
 * the mission can be offered. `CalculateTarget` then turns an amount factor into the number to
 * reach, in several kinds from what the first call stored, so the order matters. Weapon mastery
 * and card upgrades share a picker that favours the highest rarity.
 */
#include "game/missions/calculators/mission_target_calculators.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/random.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/items/modules/reward_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/missions/trackers/boss_trackers.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

// Rarities and the skipMaxed test are read once, here. A part that reaches its top level later
// stays in the list, so callers that mind must test the level themselves.
RarityPartPicker::RarityPartPicker(const std::vector<Ref<QZPartManagerSO>>& managers, bool skipMaxed) {
  for (const Ref<QZPartManagerSO>& manager : managers) {
    if (!manager) continue;
    for (const Ref<QZPartSO>& part : manager->Parts()) {
      if (skipMaxed && part->IsMaxUpgradeLevel()) continue;
      _rarityCache[part->GetItemID()] = part->GetRarityType();
      _allWeaponPart.push_back(part);
    }
  }
  std::stable_sort(_allWeaponPart.begin(), _allWeaponPart.end(), [this](const auto& a, const auto& b) {
    return _rarityCache.at(a->GetItemID()) > _rarityCache.at(b->GetItemID());
  });
}

// Tries one rarity at a time and picks at random within the first that has a candidate: with two
// Epic and five Common candidates, one of the two Epic parts is taken. Null means no part passed
// the test.
Ref<QZPartSO> RarityPartPicker::Pick(const std::function<bool(const QZPartSO&)>& isCandidate) const {
  for (const RarityType rarity : {RarityType::Mythic, RarityType::Legendary, RarityType::Epic, RarityType::Rare,
                                  RarityType::Uncommon, RarityType::Common}) {
    std::vector<Ref<QZPartSO>> candidates;
    for (const Ref<QZPartSO>& part : _allWeaponPart) {
      if (_rarityCache.at(part->GetItemID()) == rarity && isCandidate(*part)) candidates.push_back(part);
    }
    if (!candidates.empty()) return Random().Pick(candidates);
  }
  return nullptr;
}

WeaponMastery_TargetCalculator::WeaponMastery_TargetCalculator(Ref<QZPartManagerSO> front, Ref<QZPartManagerSO> upper)
    : picker_({front, upper}, false) {}

// The part is picked here, not only when the target is worked out: a weapon-mastery mission without a part cannot
// be counted, so without any unlocked front or upper part the kind is not offered.
bool WeaponMastery_TargetCalculator::IsHaveValidTarget() {
  const Ref<QZPartSO> part = picker_.Pick([](const QZPartSO& candidate) { return candidate.IsUnlocked(); });
  _additionalDatas.clear();
  if (part) _additionalDatas.push_back(part);
  return part != nullptr;
}

float WeaponMastery_TargetCalculator::CalculateTarget(float amountFactor, float amountMultiplier) {
  // Picks only when nothing is stored, so a part chosen by an earlier check stays the mission's
  // part.
  if (_additionalDatas.empty()) IsHaveValidTarget();
  return amountFactor * amountMultiplier;
}

float EarnCurrency_ArenaReward_TargetCalculator::CalculateTarget(float amountFactor, float amountMultiplier) {
  const Ref<PvPArenaSO> arena = _highestArena ? _highestArena->value() : nullptr;
  std::shared_ptr<CurrencyRewardModule> module;
  // A won duel pays the arena's reward as it stands: the duel's multiplier is 1.
  if (arena && arena->TryGetReward<CurrencyRewardModule>(
                   module, [this](const CurrencyRewardModule& reward) { return reward.currencyType == currency_; }))
    return amountFactor * amountMultiplier * static_cast<float>(module->amount);
  // Without an arena or a reward in this currency the plain product stands. With factor 5,
  // multiplier 1 and a reward of 200, the branch above gives 1000 instead.
  return amountFactor * amountMultiplier;
}

float EarnCurrency_Count_Gems_TargetCalculator::CalculateTarget(float amountFactor, float amountMultiplier) {
  const Ref<PvPArenaSO> arena = _highestArena ? _highestArena->value() : nullptr;
  const int index = arena ? std::max(arena->index(), 0) : 0;
  // Grows by a tenth, compounded, per arena index: a product of 10 at index 0 becomes 10 * 1.1 *
  // 1.1 = 12.1 at index 2. A negative index counts as 0.
  return amountFactor * amountMultiplier * std::pow(1.1f, static_cast<float>(index));
}

float CardCollection_Any_TargetCalculator::CalculateTarget(float amountFactor, float amountMultiplier) {
  const Ref<GachaPack> pack = _gachaPackManagerSO->GetGachaPackCurrentArena(GachaPackRarity::Classic);
  // The factor counts packs: factor 3, multiplier 1 and a pack of 20 cards make 60. Without a pack
  // the target is 0.
  return amountFactor * amountMultiplier * static_cast<float>(pack ? pack->TotalCardsCount() : 0);
}

bool CardCollection_Specific_TargetCalculator::IsHaveValidTarget() {
  _additionalDatas.clear();
  const auto pack = _gachaPackManagerSO->GetGachaPackCurrentArena(GachaPackRarity::Great).As<QZGachaPack>();
  if (!pack) return false;
  // Looks at the pack's highest droppable rarity alone; when that has no unlockable part, the
  // mission is not offered, and no lower rarity is tried.
  const std::vector<Ref<QZPartSO>> parts = pack->GetAllUnlockablePartByRarity(pack->highestDroppableRarity());
  if (parts.empty()) return false;
  _additionalDatas.push_back(Random().Pick(parts));
  return true;
}

bool ArenaUnlocks_Specific_TargetCalculator::IsHaveValidTarget() {
  _additionalDatas.clear();
  const Ref<PvPArenaSO> highest = _highestArena ? _highestArena->value() : nullptr;
  if (!highest || !_tournament) return false;
  const auto& arenas = _tournament->arenas();
  const int next = highest->index() + 1;
  // The last arena has no next one: with 4 arenas, index 2 gives 3, while index 3 gives 4 and is
  // refused.
  if (next < 1 || next >= static_cast<int>(arenas.size())) return false;
  _additionalDatas.push_back(arenas[next]);
  return true;
}

CardUpgrades_UptoLevel_Specific_TargetCalculator::CardUpgrades_UptoLevel_Specific_TargetCalculator(
    Ref<QZPartManagerSO> front, Ref<QZPartManagerSO> upper, Ref<QZPartManagerSO> body)
    : picker_({front, upper, body}, true) {}

bool CardUpgrades_UptoLevel_Specific_TargetCalculator::IsHaveValidTarget() {
  // The level is tested again because the picker dropped maxed parts only when it was built.
  _selectedWeapon = picker_.Pick([](const QZPartSO& part) {
    return part.IsUnlocked() && part.GetCurrentUpgradeLevel() < part.GetMaxUpgradeLevel();
  });
  if (!_selectedWeapon) _additionalDatas.clear();
  return _selectedWeapon != nullptr;
}

float CardUpgrades_UptoLevel_Specific_TargetCalculator::CalculateTarget(float amountFactor, float) {
  _additionalDatas.clear();
  if (!_selectedWeapon) return 1;
  // The level to reach, with fractions dropped and capped at the part's maximum: level 4 with
  // factor 2.5 gives 6, or 5 when the maximum is 5.
  const int level = std::min(_selectedWeapon->GetMaxUpgradeLevel(),
                             static_cast<int>(std::trunc(_selectedWeapon->GetCurrentUpgradeLevel() + amountFactor)));
  // Part first, then level. The level carries the goal, so the count to reach is just 1.
  _additionalDatas = {Box(_selectedWeapon), Box(level)};
  return 1;
}

namespace {

/// Every boss of every chapter, in chapter and boss order.
std::vector<Ref<BossSO>> AllBosses(const BossMapSO& map) {
  std::vector<Ref<BossSO>> bosses;
  for (const Ref<BossChapterSO>& chapter : map.chapterList) {
    if (!chapter) continue;
    for (const Ref<BossSO>& boss : chapter->bossList) {
      if (boss) bosses.push_back(boss);
    }
  }
  return bosses;
}

// A boss without a chassis counts as unclaimed.
bool IsRobotClaimed(const BossSO& boss) { return boss.chassisSO && boss.chassisSO->IsClaimedRV(); }

}  // namespace

bool BossDefeats_Count_TargetCalculator::IsHaveValidTarget() {
  _currentChapterUndefeatedBoss = _allNextChapterUndefeatedBoss = 0;
  const Ref<BossMapSO> map = BossMapOfFights();
  if (!map || map->chapterList.empty()) return false;
  const int current = map->currentChapterIndex();
  const auto& chapters = map->chapterList;
  // Bosses still to beat: a chapter of 5 with the current boss at index 2 leaves 3. Later chapters
  // count in full.
  if (const Ref<BossChapterSO>& chapter = chapters[current])
    _currentChapterUndefeatedBoss = chapter->bossCount() - chapter->currentBossIndex();
  for (size_t i = static_cast<size_t>(current) + 1; i < chapters.size(); ++i) {
    if (chapters[i]) _allNextChapterUndefeatedBoss += chapters[i]->bossCount();
  }
  return _currentChapterUndefeatedBoss + _allNextChapterUndefeatedBoss > 0;
}

float BossDefeats_Count_TargetCalculator::CalculateTarget(float amountFactor, float) {
  // Never asks for more than are left: factor 20 with 13 bosses remaining gives 13.
  return std::min(amountFactor, static_cast<float>(_currentChapterUndefeatedBoss + _allNextChapterUndefeatedBoss));
}

bool BossDefeats_Specific_TargetCalculator::IsHaveValidTarget() {
  _additionalDatas.clear();
  const Ref<BossMapSO> map = BossMapOfFights();
  if (!map || map->chapterList.empty()) return false;
  const int current = map->currentChapterIndex();
  const auto& chapters = map->chapterList;
  if (const Ref<BossChapterSO>& chapter = chapters[current]) {
    if (const Ref<BossSO> boss = chapter->currentBossSO()) {
      _additionalDatas.push_back(boss);
      return true;
    }
  }
  // The current chapter has no boss to offer, so the first boss of the nearest later chapter that
  // has one stands in.
  for (size_t i = static_cast<size_t>(current) + 1; i < chapters.size(); ++i) {
    if (chapters[i] && chapters[i]->bossCount() >= 1 && chapters[i]->bossList[0]) {
      _additionalDatas.push_back(chapters[i]->bossList[0]);
      return true;
    }
  }
  return false;
}

bool BossClaim_Count_TargetCalculator::IsHaveValidTarget() {
  _unclaimedBossCount = 0;
  const Ref<BossMapSO> map = BossMapOfFights();
  if (!map) return false;
  for (const Ref<BossSO>& boss : AllBosses(*map)) _unclaimedBossCount += !IsRobotClaimed(*boss);
  return _unclaimedBossCount > 0;
}

float BossClaim_Count_TargetCalculator::CalculateTarget(float amountFactor, float) {
  return std::min(amountFactor, static_cast<float>(_unclaimedBossCount));
}

bool BossClaim_Specific_TargetCalculator::IsHaveValidTarget() {
  _unclaimedBosses.clear();
  _additionalDatas.clear();
  const Ref<BossMapSO> map = BossMapOfFights();
  if (!map) return false;
  for (const Ref<BossSO>& boss : AllBosses(*map)) {
    if (!IsRobotClaimed(*boss)) _unclaimedBosses.push_back(boss);
  }
  if (_unclaimedBosses.empty()) return false;
  // Each check draws anew, so a second call can change the mission's boss.
  _additionalDatas.push_back(Random().Pick(_unclaimedBosses));
  return true;
}

}  // namespace qz
