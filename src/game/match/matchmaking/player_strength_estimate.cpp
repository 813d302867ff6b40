// The player's best possible robot, which every computer contestant is sized against.

#include <algorithm>

#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/stats/robot_stats_calculator.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/matchmaking/qz_pvp_match_making_so.h"

namespace qz {

namespace {

// Parts are read at a hypothetical level without being changed. A part at level 3 whose cards
// reach level 5 counts as 5 under MaxScore and as 3 under AvailableScore.
int LevelOf(const QZPartSO& part, ScoreSource source) {
  return source == ScoreSource::AvailableScore ? part.GetCurrentUpgradeLevel() : part.CalMaxReachableUpgradeLevel();
}
float HpOf(const QZPartSO& part, ScoreSource source) { return part.CalHpByLevel(LevelOf(part, source)); }
float AttackOf(const QZPartSO& part, ScoreSource source) { return part.CalAttackByLevel(LevelOf(part, source)); }
float PowerOf(const QZPartSO& part) { return part.GetPower().value; }

int CountSlots(const QZChassisSO& chassis, QZPartType type) {
  return static_cast<int>(
      std::ranges::count_if(chassis.slots, [type](const auto& slot) { return slot.PartType() == type; }));
}

template <class T>
std::vector<Ref<T>> Unlocked(const Ref<QZPartManagerSO>& manager) {
  std::vector<Ref<T>> result;
  if (!manager) return result;
  for (const auto& part : manager->Parts()) {
    // The cast drops entries of other types, and the test on typed must come before IsUnlocked. A
    // missing manager gives an empty list.
    if (const auto typed = part.As<T>(); typed && typed->IsUnlocked()) result.push_back(typed);
  }
  return result;
}

/// The set of uppers and fronts within the power budget with the most attack; the first found wins a tie.
class WeaponSetSearch {
 public:
  // Both lists are held by reference, so they must outlive the search.
  WeaponSetSearch(const std::vector<Ref<QZPartSO>>& uppers, const std::vector<Ref<QZPartSO>>& fronts, float maxPower,
                  ScoreSource source)
      : uppers(uppers), fronts(fronts), maxPower(maxPower), source(source) {}

  std::vector<Ref<QZPartSO>> Find(int upperAmount, int frontAmount) {
    std::vector<Ref<QZPartSO>> current;
    Backtrack(upperAmount, frontAmount, 0, current, 0);
    return optimal;
  }

 private:
  int U() const { return static_cast<int>(uppers.size()); }
  int Count() const { return U() + static_cast<int>(fronts.size()); }

  void Evaluate(const std::vector<Ref<QZPartSO>>& set, float power) {
    if (power > maxPower) return;
    float attack = 0;
    for (const auto& part : set) attack += AttackOf(*part, source);
    // Starting from 0 with a strict comparison, a set without attack is not recorded. If no set
    // has any, the result is empty and the chassis is scored bare.
    if (attack > bestAttack) {
      bestAttack = attack;
      optimal = set;
    }
  }

  // One index runs over both lists, uppers first: with 3 uppers, index 3 is the first front. The
  // two amounts are the slots still open, and the current set is shared by all levels, so each
  // push needs its pop.
  void Backtrack(int upperAmount, int frontAmount, int index, std::vector<Ref<QZPartSO>>& current, float power) {
    if ((upperAmount == 0 && frontAmount == 0) || (frontAmount == 0 && index >= U()) || index >= Count()) {
      Evaluate(current, power);
      return;
    }
    for (int i = index; i < Count(); ++i) {
      const bool isUpper = i < U();
      if ((isUpper && upperAmount < 1) || (!isUpper && frontAmount < 1)) continue;
      const Ref<QZPartSO> candidate = isUpper ? uppers[i] : fronts[i - U()];
      const float next = power + PowerOf(*candidate);
      if (next > maxPower) {
        // This part does not fit, so the set is judged as it stands, and the loop goes on because
        // a later part may be cheaper. With a budget of 10, two upper slots and uppers of power 6,
        // 5, 5 and attack 50, 40, 30, the first is judged alone at 50 and the other two together
        // win with 70.
        Evaluate(current, power);
        continue;
      }
      current.push_back(candidate);
      // Going on from i + 1 keeps one list entry from being taken twice and the same set from
      // being tried in another order.
      Backtrack(upperAmount - (isUpper ? 1 : 0), frontAmount - (isUpper ? 0 : 1), i + 1, current, next);
      current.pop_back();
    }
  }

  const std::vector<Ref<QZPartSO>>& uppers;
  const std::vector<Ref<QZPartSO>>& fronts;
  float maxPower;
  ScoreSource source;
  // Both results carry over between calls of Find, so every chassis needs a search object of its
  // own.
  float bestAttack = 0;
  std::vector<Ref<QZPartSO>> optimal;
};

}  // namespace

float QZPvPMatchMakingSO::FindHighestOverallScore(ScoreSource source, const std::vector<Ref<QZChassisSO>>& chassisList,
                                                  const std::vector<Ref<QZPartSO>>& uppers,
                                                  const std::vector<Ref<QZPartSO>>& fronts) {
  auto ordered = chassisList;
  // Strong chassis come first so that the check below can discard many later ones before the
  // costly search. Power leads, then health, then slots.
  std::ranges::stable_sort(ordered, [source](const Ref<QZChassisSO>& a, const Ref<QZChassisSO>& b) {
    if (PowerOf(*a) != PowerOf(*b)) return PowerOf(*a) > PowerOf(*b);
    if (HpOf(*a, source) != HpOf(*b, source)) return HpOf(*a, source) > HpOf(*b, source);
    return a->GetUpperAndFrontSlotAmount() > b->GetUpperAndFrontSlotAmount();
  });
  float result = 0;
  std::vector<Ref<QZChassisSO>> checkedChassisParts;
  for (const auto& chassis : ordered) {
    // A chassis that an earlier one beats in power, slots and health cannot make a better robot.
    const bool worse = std::ranges::any_of(checkedChassisParts, [&](const Ref<QZChassisSO>& previous) {
      // All three must be at least equal. After a chassis with power 10, 3 slots and health 100,
      // one with 8, 2 and 90 is skipped, while one with 8, 2 and 120 is still searched.
      return PowerOf(*previous) >= PowerOf(*chassis) &&
             previous->GetUpperAndFrontSlotAmount() >= chassis->GetUpperAndFrontSlotAmount() &&
             HpOf(*previous, source) >= HpOf(*chassis, source);
    });
    if (worse) continue;
    checkedChassisParts.push_back(chassis);
    const int u = CountSlots(*chassis, QZPartType::Upper);
    const int f = CountSlots(*chassis, QZPartType::Front);
    const auto set = WeaponSetSearch(uppers, fronts, PowerOf(*chassis), source).Find(u, f);
    std::vector<Ref<QZPartSO>> parts;
    int takenUppers = 0, takenFronts = 0;
    for (const auto& part : set) {
      // The set is split by membership in the two lists and held to the slot counts, with uppers
      // ahead of fronts.
      if (std::ranges::find(uppers, part) != uppers.end() && takenUppers < u) {
        parts.push_back(part);
        ++takenUppers;
      }
    }
    for (const auto& part : set) {
      if (std::ranges::find(fronts, part) != fronts.end() && takenFronts < f) {
        parts.push_back(part);
        ++takenFronts;
      }
    }
    const float score =
        RobotStatsCalculator::CalCombinationStatsScore(source != ScoreSource::AvailableScore, chassis, parts);
    // A strict comparison, so on equal scores the chassis earlier in the sorted order stays.
    // ChooseChassis later reads the slot count of the one kept here.
    if (score > result) {
      result = score;
      bestPlayerChassis = chassis;
    }
  }
  return result;
}

// Returns the best score and leaves the matching chassis in bestPlayerChassis. The isOpponent flag
// goes into the choice of input, whose score source sets the levels at which parts count.
float QZPvPMatchMakingSO::FindPlayerBestChassisScore(Ref<QZPvPArenaSO> arena, bool isOpponent) {
  const ScoreSource source = GetCurrentMatchmakingInput(arena, isOpponent).scoreSource;
  float best = FindHighestOverallScore(source, Unlocked<QZChassisSO>(chassisManagerSO),
                                       Unlocked<QZPartSO>(upperManagerSO), Unlocked<QZPartSO>(frontManagerSO));
  for (const auto& special : Unlocked<QZChassisSO>(specialBotManagerSO)) {
    // Special bots are scored whole, with no weapon search and regardless of the score source. One
    // replaces the assembled robot only with a higher score.
    if (const float score = special->GetTotalStatsScore(); score > best) {
      best = score;
      bestPlayerChassis = special;
    }
  }
  return best;
}

}  // namespace qz
