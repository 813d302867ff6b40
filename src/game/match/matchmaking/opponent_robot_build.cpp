// The robot of one computer contestant: its look and its made-up statistics.

#include <algorithm>
#include <cmath>

#include "game/cheats/test_match_making_so.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/mode_variable.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/matchmaking/manual_part_stats.h"
#include "game/match/matchmaking/qz_pvp_match_making_so.h"
#include "game/progression/identity/player_info.h"

namespace qz {

namespace {

/// The chosen look of one robot.
struct Build {
  Ref<QZChassisSO> chassis;
  // Parts and slots pair up by position: FitParts puts uppers[i] into upperSlots[i], and likewise
  // for the other two kinds.
  std::vector<BotPartSlot> wheelSlots, upperSlots, frontSlots;
  std::vector<Ref<QZPartSO>> wheels, uppers, fronts;

  // The chassis is read at once, so callers check it for null first.
  explicit Build(Ref<QZChassisSO> chosen) : chassis(chosen) {
    for (const auto& slot : chassis->slots) {
      if (slot.PartType() == QZPartType::Wheels) wheelSlots.push_back(slot);
      if (slot.PartType() == QZPartType::Upper) upperSlots.push_back(slot);
      if (slot.PartType() == QZPartType::Front) frontSlots.push_back(slot);
    }
    // Each wheel slot takes the attached wheel at its place, or the last one.
    const auto& attached = chassis->attachedWheels;
    // Two attached wheels on four slots give wheels 0, 1, 1, 1. The test for an empty list also
    // keeps size() - 1 from wrapping around.
    for (size_t i = 0; i < wheelSlots.size() && !attached.empty(); ++i) {
      wheels.push_back(attached[std::min(i, attached.size() - 1)]);
    }
  }

  /// The parts that the chassis's own slots hold, as transforming and special bots come.
  void TakeFittedParts() {
    // An empty slot adds nothing, so the list may be shorter than the slots; FitParts clears the
    // slots left over.
    for (const auto& slot : upperSlots) {
      if (const auto part = slot.Part()) uppers.push_back(part);
    }
    for (const auto& slot : frontSlots) {
      if (const auto part = slot.Part()) fronts.push_back(part);
    }
  }

  Ref<QZRobotStatsSO> Stats(float target, bool isFakeStats) const {
    return QZPvPMatchMakingSO::CreateOpponentRobotStats(chassis, wheels, wheelSlots, uppers, upperSlots, fronts, target,
                                                        frontSlots, isFakeStats);
  }
};

// Judged by attack at the part's current level; a null part is no weapon.
bool IsWeapon(const Ref<QZPartSO>& part) { return part && part->CalCurrentAttack() > 0; }

template <class T>
Ref<T> AnyOf(const std::vector<Ref<T>>& list) {
  // An empty list has to leave before the draw, since there is no index to draw. Callers take null
  // as "nothing to choose from".
  if (list.empty()) return nullptr;
  return list[RandomHelper::RandomRange(0, static_cast<int>(list.size()))];
}

/// Fills the slots of one kind from the pool within the power left; the first part must be a weapon while the robot
/// has none.
void PickParts(const std::vector<Ref<QZPartSO>>& pool, size_t slotCount, float& remainChassisPower, bool& hasWeaponPart,
               std::vector<Ref<QZPartSO>>& picked) {
  for (size_t slot = 0; slot < slotCount; ++slot) {
    std::vector<Ref<QZPartSO>> candidates;
    for (const auto& part : pool) {
      // The budget shrinks with each pick: with 10 left, a part of power 4 leaves 6, after which a
      // part of 6 still fits and one of 7 does not.
      if (!part || part->GetPower().value > remainChassisPower) continue;
      if (std::ranges::find(picked, part) != picked.end()) continue;
      if (!hasWeaponPart && !IsWeapon(part)) continue;
      candidates.push_back(part);
    }
    // Without a pick, neither the power left nor the weapon flag changes, so the remaining slots
    // would find no candidates either. They stay unfilled.
    if (candidates.empty()) return;
    const auto part = AnyOf(candidates);
    remainChassisPower -= part->GetPower().value;
    picked.push_back(part);
    // Once one weapon is in, later picks may be parts without attack. The flag belongs to the
    // caller, so it carries over from uppers to fronts.
    hasWeaponPart = hasWeaponPart || IsWeapon(part);
  }
}

std::vector<Ref<QZPartSO>> WithoutLockedBossParts(const std::vector<Ref<QZPartSO>>& pool) {
  std::vector<Ref<QZPartSO>> result;
  for (const auto& part : pool) {
    if (part && (!part->isBossPart || part->IsUnlocked())) result.push_back(part);
  }
  return result;
}

/// Fits the parts into the copy's slots of one kind, in order, and empties every slot beyond them, so that no part of
/// the shared chassis stays on at its own level.
void FitParts(const Ref<QZChassisSO>& copy, const std::vector<BotPartSlot>& slots,
              const std::vector<Ref<QZPartSO>>& parts, const std::function<float(const Ref<QZPartSO>&)>& attackOf,
              const ManualPartStats* skinSource, OrderedMap<QZPartSlot, std::shared_ptr<IPartStats>>& statsOfRobot) {
  for (size_t i = 0; i < slots.size(); ++i) {
    // The slots passed in come from the source chassis, so the copy's own slot is looked up by its
    // slot type. Writing through the passed slot would bypass the copy.
    const auto target = std::ranges::find(copy->slots, slots[i].PartSlotType, &BotPartSlot::PartSlotType);
    if (target == copy->slots.end() || !target->PartVariableSO) continue;
    if (i >= parts.size()) {
      target->PartVariableSO->SetValue(nullptr);
      continue;
    }
    const auto& part = parts[i];
    // Health is 0 here because the chassis stats carry the health of the whole robot. Every entry
    // of parts that gets a slot must be non-null, as its resistance is read.
    auto stats =
        std::make_shared<ManualPartStats>(0.f, attackOf(part), part->GetResistance().value, part, 0, skinSource);
    // The copy has to be read before the next line moves the pointer away.
    target->PartVariableSO->SetValue(stats->partSO);
    statsOfRobot[slots[i].PartSlotType] = std::move(stats);
  }
}

}  // namespace

// A call that returns true also records the meeting, even when no out pointer is given, so this is
// not a question to ask twice for one contestant. The out pointer is cleared first and stays null
// on every refusal.
bool QZPvPMatchMakingSO::IsMeetTransformBotCondition(Ref<QZPvPArenaSO> arena, Ref<QZChassisSO>* transformBotSO) {
  if (transformBotSO) *transformBotSO = nullptr;
  if (!arena || arena->TransformBots().empty()) return false;
  const int total = m_TotalNumOfMatches ? m_TotalNumOfMatches->value() : 0;
  const int met = m_MeetTransformBotAtMatch ? m_MeetTransformBotAtMatch->value() : 0;
  // With a gap of 10 and the last meeting recorded at match 12, totals up to 21 are refused and 22
  // goes on to the draw.
  if (total - met < m_MeetTransformBotNumberOfMatch) return false;
  if (Random().Value() > m_ChooseTransformBotForOpponentPercent) return false;
  // Recorded after the draw has passed, so a failed draw does not restart the gap and the next
  // call may try again.
  if (m_MeetTransformBotAtMatch) m_MeetTransformBotAtMatch->SetValue(total);
  if (transformBotSO) *transformBotSO = AnyOf(arena->TransformBots());
  return true;
}

// Picks a chassis whose number of upper and front slots is near that of bestPlayerChassis, which
// the search for the player's best robot sets. The result is null if the arena's pool is empty,
// and BuildRobotForOpponent then returns null as well.
Ref<QZChassisSO> QZPvPMatchMakingSO::ChooseChassis(Ref<QZPvPArenaSO> arena) {
  const auto& pool = arena->ChassisParts();
  const auto slotsOf = [](const Ref<QZChassisSO>& chassis) { return chassis->GetUpperAndFrontSlotAmount(); };
  const auto with = [&](const std::vector<Ref<QZChassisSO>>& list, auto accepts) {
    std::vector<Ref<QZChassisSO>> result;
    for (const auto& chassis : list) {
      if (chassis && accepts(slotsOf(chassis))) result.push_back(chassis);
    }
    return result;
  };
  if (Random().Value() <= m_ChooseChassisIrregularlyForOpponentPercent) return AnyOf(pool);

  // No best chassis gives 0, which matches neither rule below. The base list then stays empty and
  // the choice falls through to the whole pool.
  const int f = bestPlayerChassis ? bestPlayerChassis->GetUpperAndFrontSlotAmount() : 0;
  std::vector<Ref<QZChassisSO>> base;
  if (f == 1) base = with(pool, [](int n) { return n == 1 || n == 2; });
  if (f == 2 || f == 3) base = with(pool, [](int n) { return n == 2 || n == 3; });
  // Starting from the base keeps it whole for a one-slot player past the first matches, where no
  // narrowing applies.
  std::vector<Ref<QZChassisSO>> narrowed = base;
  if (arena->index() != 0 || arena->totalNumOfPlayedMatches() > 4) {
    if (f >= 2) {
      // For a player with 3 slots and a pool with slot counts 1, 2, 2 and 3, the base is 2, 2 and
      // 3. A draw of 0.5 narrows it to the two chassis with 2 slots, and a draw of 0.95 to the one
      // with 3.
      const int wanted = Random().Value() <= 0.9f ? 2 : 3;
      narrowed = with(base, [wanted](int n) { return n == wanted; });
    }
  } else {
    narrowed = with(base, [](int n) { return n == 1; });
  }
  // The wanted slot count may be absent from the pool, so the choice widens step by step: narrowed
  // list, base list, whole pool.
  if (!narrowed.empty()) return AnyOf(narrowed);
  if (!base.empty()) return AnyOf(base);
  // No chassis of the pool fits the rule: any of the pool still makes a robot for the contestant.
  return AnyOf(pool);
}

Ref<QZRobotStatsSO> QZPvPMatchMakingSO::FindRobotForOpponent(Ref<QZPvPArenaSO> arena, int attempt, float* scoreDiff,
                                                             bool isOpponent) {
  const auto stats = BuildRobotForOpponent(arena, attempt, scoreDiff, isOpponent);
  // Replaced on every call, also with null when no robot was built, so it describes the latest
  // robot and not an earlier one.
  m_ManualRobotChassisStatsOfOpponent = stats ? std::dynamic_pointer_cast<ManualChassisStats>(stats->stats()) : nullptr;
  return stats;
}

// Tries the sources in a fixed order and returns the first that yields a robot: scripted bot,
// transforming bot, special bot, then one assembled from the arena's pools. The attempt number is
// not used.
Ref<QZRobotStatsSO> QZPvPMatchMakingSO::BuildRobotForOpponent(Ref<QZPvPArenaSO> arena, int, float* scoreDiff,
                                                              bool isOpponent) {
  if (!arena) return nullptr;
  // Computed before the source is known, because every branch below sizes its robot to this
  // target.
  const float target = CalcTargetStrength(arena, isOpponent, scoreDiff);

  const ScriptedBot* scripted = nullptr;
  if (chosenMode() == Mode::Battle) {
    const auto& battles = arena->BattleScriptedBots();
    const int index = arena->BattleScriptedBotsIndex();
    // An index past the list means that the scripted bots are used up, and the contestant goes on
    // to the draws below. So does a scripted entry without a chassis.
    if (index >= 0 && index < static_cast<int>(battles.size()) && battleBotIndex >= 0 &&
        battleBotIndex < static_cast<int>(battles[index].bots.size())) {
      scripted = &battles[index].bots[battleBotIndex];
    }
  } else if (chosenMode() == Mode::Normal) {
    const auto& bots = arena->ScriptedBots();
    const int index = arena->ScriptedBotsIndex();
    if (index >= 0 && index < static_cast<int>(bots.size())) scripted = &bots[index];
  }
  if (scripted && scripted->chassisSO) {
    Build build(scripted->chassisSO);
    // The slot checks keep surplus parts out. CreateOpponentRobotStats splits the attack over all
    // weapons in the lists, so a weapon without a slot would take a share that no fitted part
    // carries.
    if (!build.upperSlots.empty() && scripted->upper_1) build.uppers.push_back(scripted->upper_1);
    if (build.upperSlots.size() >= 2 && scripted->upper_2) build.uppers.push_back(scripted->upper_2);
    if (!build.frontSlots.empty() && scripted->front) build.fronts.push_back(scripted->front);
    return build.Stats(target, true);
  }

  // Asked after the scripted bots, so a scripted match does not use up a meeting.
  if (Ref<QZChassisSO> transformer; IsMeetTransformBotCondition(arena, &transformer) && transformer) {
    Build build(transformer);
    build.TakeFittedParts();
    // Sized to the target like every other contestant: at its own level a transformer was a third of a late arena's
    // robots and several times an early one's, whichever side it joined.
    return build.Stats(target, true);
  }

  if (Random().Value() <= m_ChooseBossForOpponentPercent) {
    std::vector<Ref<QZChassisSO>> specials;
    for (const auto& bot : arena->SpecialBots()) {
      if (!bot || !bot->IsUnlocked()) continue;
      const float score = bot->GetTotalStatsScore();
      // The bot's own score decides whether it is eligible, and its statistics are then made up
      // for the target anyway. With a target of 1000 and an offset of 0.1, scores strictly between
      // 900 and 1100 qualify.
      if (score > target * (1 - m_ChooseBossScoreOffsetPercent) &&
          score < target * (1 + m_ChooseBossScoreOffsetPercent)) {
        specials.push_back(bot);
      }
    }
    if (const auto special = AnyOf(specials)) {
      Build build(special);
      build.TakeFittedParts();
      return build.Stats(target, true);
    }
  }

  const auto chassis = ChooseChassis(arena);
  if (!chassis) return nullptr;
  Build build(chassis);
  // One budget and one weapon flag serve both kinds. Uppers draw first; if none of them is an
  // affordable weapon, their slots stay empty and the first front has to be the weapon.
  float remainChassisPower = chassis->GetPower().value;
  bool hasWeaponPart = false;
  if (!build.upperSlots.empty()) {
    PickParts(WithoutLockedBossParts(arena->UpperParts()), build.upperSlots.size(), remainChassisPower, hasWeaponPart,
              build.uppers);
  }
  if (!build.frontSlots.empty()) {
    PickParts(WithoutLockedBossParts(arena->FrontParts()), build.frontSlots.size(), remainChassisPower, hasWeaponPart,
              build.fronts);
  }
  return build.Stats(target, true);
}

std::shared_ptr<QZPlayerInfo> QZPvPMatchMakingSO::FindOpponent(Ref<PvPArenaSO>, const TestMatchMakingSO& test) {
  const ScriptedBot& written = test.enemyScriptedBot;
  Ref<QZRobotStatsSO> stats;
  if (written.chassisSO) {
    Build build(written.chassisSO);
    if (!build.upperSlots.empty() && written.upper_1) build.uppers.push_back(written.upper_1);
    if (build.upperSlots.size() >= 2 && written.upper_2) build.uppers.push_back(written.upper_2);
    if (!build.frontSlots.empty() && written.front) build.fronts.push_back(written.front);
    // With isFakeStats off, the score passed here has no effect and the parts keep their own
    // values.
    stats = build.Stats(test.GetPlayerScore() * test.scoreMultiplier, test.isFakeStats);
  } else {
    LogError("The test settings name no chassis for the opponent");
  }
  // Without a chassis the bot is still created, with null stats.
  return std::make_shared<QZBotInfo>(GetRandomPersonalInfo(), stats, test._AIProfile);
}

Ref<QZRobotStatsSO> QZPvPMatchMakingSO::CreateOpponentRobotStats(
    Ref<QZChassisSO> chassis, std::vector<Ref<QZPartSO>> wheels, const std::vector<BotPartSlot>& wheelSlots,
    std::vector<Ref<QZPartSO>> uppers, const std::vector<BotPartSlot>& upperSlots, std::vector<Ref<QZPartSO>> fronts,
    float statsScore, const std::vector<BotPartSlot>& frontSlots, bool isFakeStats) {
  if (!chassis) return nullptr;
  const int weapons =
      static_cast<int>(std::ranges::count_if(uppers, IsWeapon) + std::ranges::count_if(fronts, IsWeapon));
  float hp = 0, attack = 0, weaponAttack = 0;
  if (isFakeStats) {
    // The factor r, from 0.6 to 1.2, shifts the balance at equal strength: since health works out
    // as 10 r c, a larger r means more health and less attack.
    const float r = RandomHelper::RandomRange(6.f, 12.f) * 0.1f;
    // A negative, infinite or NaN score becomes 0, so the square root stays defined.
    const float target = std::isfinite(statsScore) ? std::max(statsScore, 0.f) : 0.f;
    const float c = std::sqrt(target / r);
    if (c > 5) {
      // These values satisfy hp * (attack + 5) * 0.1 = target. For a target of 900 and r = 1, c is
      // 30, health 300 and attack 25, and 300 * 30 * 0.1 is 900 again.
      hp = target / (c * 0.1f);
      attack = c - 5;
    } else {
      // Below a score of 25 r the balance would ask for negative attack: all of the strength goes into health.
      hp = target / 0.5f;
      attack = 0;
    }
    hp = std::max(hp, 1.f);  // A robot with no health would be dead on arrival.
    // An attack of 25 over two weapons gives 12.5 each. Without weapons nothing is divided, though
    // the chassis stats still hold the full attack.
    weaponAttack = weapons > 0 ? attack / static_cast<float>(weapons) : 0.f;
  } else {
    // Real values are summed at the current levels of chassis, uppers and fronts; wheels add
    // nothing.
    hp = chassis->CalCurrentHp();
    attack = chassis->CalCurrentAttack();
    for (const auto& list : {uppers, fronts}) {
      for (const auto& part : list) {
        hp += part->CalCurrentHp();
        attack += part->CalCurrentAttack();
      }
    }
  }

  // Has to come first: it makes the chassis copy that the parts are fitted into, and the wheels
  // take their skin place from it.
  auto chassisStats = std::make_shared<ManualChassisStats>(hp, attack, 0.f, chassis, 0);
  const auto copy = chassisStats->partSO.As<QZChassisSO>();
  OrderedMap<QZPartSlot, std::shared_ptr<IPartStats>> statsOfRobot;
  const auto weaponAttackOf = [&](const Ref<QZPartSO>& part) {
    if (!isFakeStats) return part->CalCurrentAttack();
    return IsWeapon(part) ? weaponAttack : 0.f;
  };
  FitParts(copy, upperSlots, uppers, weaponAttackOf, nullptr, statsOfRobot);
  FitParts(copy, frontSlots, fronts, weaponAttackOf, nullptr, statsOfRobot);
  FitParts(copy, wheelSlots, wheels, [](const Ref<QZPartSO>&) { return 0.f; }, chassisStats.get(), statsOfRobot);

  const auto result = CreateAsset<QZRobotStatsSO>();
  result->isMadeForOneMatch = true;
  // A fresh variable for each robot, so that setting its chassis does not touch another robot's.
  result->chassisInUse = CreateAsset<ItemSOVariable>();
  result->chassisInUse->SetValue(copy);
  result->skillInUse = CreateAsset<ItemSOVariable>();
  result->SetStats(chassisStats);
  result->SetStatsOfRobot(std::move(statsOfRobot));
  return result;
}

}  // namespace qz
