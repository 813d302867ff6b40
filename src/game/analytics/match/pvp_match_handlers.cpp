// The match emitter's reports of arenas, match starts and ends, streaks, battle ranks, kills and milestones.
#include <numeric>

#include "engine/physics/rigid_body.h"

#include "game/ai/qz_ai_profile.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/analytics/emitter_context.h"
#include "game/analytics/families/design_event.h"
#include "game/analytics/families/firebase_event.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/families/progression_event.h"
#include "game/analytics/families/pvp_event.h"
#include "game/analytics/match/pvp_analytics_emitter.h"
#include "game/analytics/match/pvp_battle_interaction.h"
#include "game/analytics/stored_counts.h"
#include "game/boss/battle_bet/battle_bet_arena_variable.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/economy/currency_so.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/mode_variable.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/matchmaking/rps_calculator_so.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/personal_info.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "game/robot/qz_robot.h"
#include "game/skills/active_skill_manager_so.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

using QZAnalyticsEvents::PVPEvent;

namespace {

/// The strength comparison in words, decided from its untranslated state, so that any language gives the same.
int StrengthState(const std::shared_ptr<RPSCalculatorSO::RPSData>& data) {
  // Data that is null or not a QZRPSData has no such state and falls through to 0, which
  // StrengthWord turns into "even".
  if (const auto qz = std::dynamic_pointer_cast<QZRPSCalculatorSO::QZRPSData>(data)) return qz->stateLabelInternal();
  return 0;
}

std::string StrengthWord(int state) { return state > 0 ? "easy" : state < 0 ? "hard" : "even"; }

std::string NameOr(const Ref<ItemSO>& item, std::string_view missing) {
  return item ? item->GetDisplayName() : std::string(missing);
}

}  // namespace

// ---- Arenas and battle mode

void PVPAnalyticsEmitter::OnHighestAchievedMedalsChanged(const ValueDataChanged<float>& change) {
  const float required = static_cast<float>(requiredNumOfMedalsToUnlockVariable->value());
  // Fires on the crossing alone: with 100 required, a change from 90 to 100 reports the unlock,
  // while one from 100 to 120 does not.
  if (change.oldValue < required && change.newValue >= required) PVPEvent::UnlockBattlePvP(AnalyticsManager());
}

void PVPAnalyticsEmitter::HandleNewArenaUnlocked(const EventParams& p) {
  const Ref<PvPArenaSO> arena = p.Find<PvPArenaSO>(0);
  if (!arena) return;
  // One reading serves both events, the end of the arena before and the start of the new one.
  // Unlocking the arena with index 2 reports "Complete" for 1 and "Start" for 2, with the same
  // time.
  const int time = ReadCount(_pprefTotalTimeUnlockPVP_FollowingArena->key());
  PVPEvent::UnlockPVP(AnalyticsManager(), "Complete", arena->index() - 1, time);
  PVPEvent::UnlockPVP(AnalyticsManager(), "Start", arena->index(), time);
  // Cleared only after the reading above, so that the next arena's time starts from 0.
  _pprefTotalTimeUnlockPVP_FollowingArena->SetValue(0);
}

// ---- Per-arena counters and the loadout

namespace {

// The counters are stored under this key, the arena's index directly followed by the mode's name.
// Writers and readers here all go through this function; a changed format would leave the stored
// counts behind and start again.
std::string MatchCountKey(int arenaIndex, Mode mode) { return std::to_string(arenaIndex) + EnumName(mode); }

}  // namespace

void PVPAnalyticsEmitter::SetTotalMatchArena(const Ref<PvPArenaSO>& arena, Mode mode) {
  if (!arena) return;
  const std::string key = MatchCountKey(arena->index(), mode);
  // The first match of an arena and mode stores 1, and each later one adds 1. This has to run
  // before a report reads the count, or the report would miss the match just started.
  Preferences::SetInt(key, Preferences::HasKey(key) ? AddToCount(key, 1) : 1);
}

int PVPAnalyticsEmitter::GetTotalMatch(const Ref<PvPArenaSO>& arena, Mode mode) {
  if (!_tournamentSO) return 0;
  const auto& arenas = _tournamentSO->arenas();
  const auto found = std::ranges::find(arenas, arena);
  // An arena outside the tournament's list is treated as an error and not as a count of 0, so
  // callers must pass one that is on the ladder. Having no tournament at all does give 0.
  if (found == arenas.end()) throw std::runtime_error("The arena is not on the ladder");
  const std::string key = MatchCountKey((*found)->index(), mode);
  // Asking for a count that was never stored also writes it as 1, so this is not a pure read: a
  // following SetTotalMatchArena would take it to 2.
  if (!Preferences::HasKey(key)) {
    Preferences::SetInt(key, 1);
    return 1;
  }
  return ReadCount(key);
}

std::string PVPAnalyticsEmitter::GetBodyName() const {
  const Ref<QZChassisSO> chassis = m_CurrentBodySO->value().As<QZChassisSO>();
  return chassis ? chassis->name() : std::string();
}

std::string PVPAnalyticsEmitter::GetFrontName() const {
  const Ref<QZChassisSO> chassis = m_CurrentBodySO->value().As<QZChassisSO>();
  // A special chassis is reported without separate weapons, so the name is empty even when the
  // front slot still holds an item. GetUpperName follows the same rule.
  if (!chassis || chassis->IsSpecial) return "";
  const Ref<ItemSO> front = m_CurrentFrontSO->value();
  return front ? front->name() : std::string();
}

std::string PVPAnalyticsEmitter::GetUpperName() const {
  const Ref<QZChassisSO> chassis = m_CurrentBodySO->value().As<QZChassisSO>();
  if (!chassis || chassis->IsSpecial) return "";
  std::vector<Ref<ItemSO>> uppers;
  for (const Ref<ItemSO>& upper : {m_CurrentUpper1SO->value(), m_CurrentUpper2SO->value()}) {
    if (upper) uppers.push_back(upper);
  }
  // Sorting makes the result independent of which slot holds which weapon, so the same pair is
  // always reported as one text. The order follows the display names, while the joined text uses
  // the internal ones: display names "Axe" and "Saw" with internal names "w2" and "w1" give
  // "w2-w1".
  std::ranges::stable_sort(uppers, {}, [](const Ref<ItemSO>& item) { return item->GetDisplayName(); });
  std::string names;
  for (const Ref<ItemSO>& upper : uppers) names += (names.empty() ? "" : "-") + upper->GetInternalName();
  return names;
}

std::string PVPAnalyticsEmitter::StageId() const {
  const Ref<QZFightingStage> stage = QZFightingStage::Instance();
  if (!stage) return "";
  std::string id = stage->name();
  // Instances carry this suffix of 7 characters after the name of their source. Each occurrence is
  // cut, so "Stage(Clone)(Clone)" becomes "Stage", and all copies of a stage share one ID.
  for (size_t at; (at = id.find("(Clone)")) != std::string::npos;) id.erase(at, 7);
  return id;
}

int PVPAnalyticsEmitter::LocalPlayerScore(const std::shared_ptr<QZPvPMatch>& match) const {
  const auto player = std::dynamic_pointer_cast<QZPlayerInfo>(match->GetLocalPlayerInfo());
  // A missing player info or missing stats gives 0; otherwise the fraction of the score is cut
  // off, so 120.9 is reported as 120.
  return player && player->robotStatsSO ? static_cast<int>(player->robotStatsSO->value()) : 0;
}

// ---- Match start

void PVPAnalyticsEmitter::CountMatchSecond() { ++_timeAfterEndRound; }

void PVPAnalyticsEmitter::HandleMatchStarted(const EventParams& p) {
  // Cleared before the match is checked, so that an abandoned earlier match can't mark this one
  // even when the handler returns early.
  matchAbandoned = false;
  const auto match = std::dynamic_pointer_cast<QZPvPMatch>(p.Get<std::shared_ptr<PvPMatch>>(0));
  if (!match) return;
  m_PlayerSkillUse = 0;
  m_OpponentSkillUse = 0;
  m_PlayerActiveSkillSO = nullptr;
  const Ref<QZChassisSO> chassis =
      playerRobotStatsSO->chassisInUse ? playerRobotStatsSO->chassisInUse->value().As<QZChassisSO>() : nullptr;

  // The kills are counted per match: HandleReceiveKilled adds to this value and
  // LogMatchCompleteEvent reads it at the end.
  pprefPlayerKillNumber->SetValue(0);
  _timeAfterEndRound = 1;
  // The routine of an earlier match is stopped before a new one is started, since two running
  // together would count every second twice.
  _countTime.Stop();
  CountMatchSecond();
  _countTime = Every(1.f, 1.f, [this] { CountMatchSecond(); });

  const Mode mode = CurrentMode();
  if (mode == Mode::Normal || mode == Mode::Battle) {
    // A failure while checking the skills is logged and goes no further, so the start reports
    // below are still sent.
    try {
      int cards = 0;
      for (const Ref<ItemSO>& skill : m_ActiveSkillManagerSO->items()) cards += skill ? skill->GetNumOfCards() : 0;
      // The event means that the player owns at least one skill card but has no skill equipped.
      // Null entries add nothing to the sum.
      if (cards >= 1 && !m_ActiveSkillManagerSO->currentItemInUse()) {
        QZAnalyticsEvents::DesignEvent::MissedEquipSkillDesignEvent(
            AnalyticsManager(), m_QZTrophyRoadSO->GetHighestAchievedMilestoneNumber());
      }
    } catch (const std::exception& exception) {
      LogException(exception);
      LogError("{}-{}", LogErrorKeyGA::Key, exception.what());
    }
  }

  if (chassis && chassis->IsSpecial) {
    std::string special;
    if (chassis->isTransformBot) {
      int id = 0;
      // Looks for the chassis among the special parts to get its transform ID; if it is not there,
      // the text is "Transformbot0".
      for (const Ref<QZPartSO>& part : m_SpecialPartManager->Parts()) {
        if (part && part->isTransformBot && part == chassis) {
          id = part->transformBotID;
          break;
        }
      }
      special = fmt::format("Transformbot{}", id);
    } else {
      // A boss chassis is named by its place in the default chapter, counted from 1: the third
      // boss gives "Boss3". The 0 remains when there is no map or chapter, or no boss uses this
      // chassis.
      int number = 0;
      const Ref<BossChapterSO> chapter = m_BossMapSO ? m_BossMapSO->GetBossChapterDefault() : nullptr;
      if (chapter) {
        for (int i = 0; i < chapter->bossCount(); ++i) {
          if (chapter->bossList[i] && chapter->bossList[i]->chassisSO == chassis) {
            number = i + 1;
            break;
          }
        }
      }
      special = fmt::format("Boss{}", number);
    }
    PVPEvent::LogPlayWithBoss(AnalyticsManager(), ArenaNumber(), GetNameMode(), special);
  }

  PlayWithFullSlot();
  const int score = LocalPlayerScore(match);

  if (mode == Mode::Battle) {
    const Ref<PvPArenaSO> arena = match->arenaSO();
    // Counting comes first so that the number read next includes this match. Battle matches are
    // counted here because the handler returns before the count for the other modes.
    SetTotalMatchArena(arena, Mode::Battle);
    const int played = arena ? ReadCount(MatchCountKey(arena->index(), Mode::Battle)) : 0;
    // The flag is false at the start of a battle; HandleFinalRoundCompleted raises the same code
    // with true and adds the rank.
    RaiseAnalytics(LogFirebaseEventCode::BattleRoyale, false, played, Driver(), score);
  }

  const int total = AddToCount(_pprefTotalMatch->key(), 1);
  _pprefTotalMatch->SetValue(total);
  // Reports every fifth match over all modes, at 5, 10, 15 and so on. The test for a positive
  // total is needed because 0 is also divisible by 5.
  if (total > 0 && total % 5 == 0) PVPEvent::Match(AnalyticsManager(), total);

  const int mission = GetMissionIDCurrent();
  QZAnalyticsEvents::DesignEvent::BodyUsedDesignEvent(AnalyticsManager(), mission, GetNameMode(), GetBodyName());
  // The slot decides whether the event is sent, and GetFrontName decides its text, so a filled
  // slot under a special chassis sends an empty name.
  if (m_CurrentFrontSO->value()) {
    QZAnalyticsEvents::DesignEvent::FrontWeaponUsedDesignEvent(AnalyticsManager(), mission, GetNameMode(),
                                                               GetFrontName());
  }
  if (m_CurrentUpper1SO->value() || m_CurrentUpper2SO->value()) {
    QZAnalyticsEvents::DesignEvent::UpperWeaponUsedDesignEvent(AnalyticsManager(), mission, GetNameMode(),
                                                               GetUpperName());
  }

  // The rest is not for these two modes: battles were counted and raised above, and boss fights
  // are reported through BossReport.
  if (mode == Mode::Battle || mode == Mode::Boss) return;
  // Must come before the "Start" report, which reads this count through GetTotalMatch.
  SetTotalMatchArena(match->arenaSO(), mode);
  HandleEventMatchSingleMode("Start", match, 0);

  // Kept in a member because HandleEventWinOrLoseSingleMode sends it again at the end, so that the
  // start and the end of a stage carry the same difficulty even if the strengths have changed in
  // between.
  m_DifficultyStage = rpsCalculatorSO ? StrengthWord(StrengthState(rpsCalculatorSO->CalcCurrentRPSValue())) : "even";
  QZAnalyticsEvents::ProgressionEvent::StageProgressionEvent(AnalyticsManager(), "Start", StageId(), m_DifficultyStage,
                                                             0);
  if (playerRobotStatsSO->stats()->GetAttack().value <= 0.f) PVPEvent::PlayWithoutAttack(AnalyticsManager());

  const auto opponent = std::dynamic_pointer_cast<QZPlayerInfo>(match->GetOpponentInfo());
  const float opponentScore = opponent && opponent->robotStatsSO ? opponent->robotStatsSO->value() : 0.f;
  // Compares the two scores of this match directly, unlike the stage difficulty above, which uses
  // the calculator's current comparison. The player's score has already lost its fraction here.
  const std::string difficulty =
      rpsCalculatorSO
          ? StrengthWord(StrengthState(rpsCalculatorSO->CalcRPSValue(static_cast<float>(score), opponentScore)))
          : "easy";
  const Ref<ItemSO> body = m_CurrentBodySO->value();
  const Ref<QZChassisSO> bodyChassis = body.As<QZChassisSO>();
  // An empty weapon slot is sent as the text "null", while a missing body gives an empty text.
  // "special" repeats the body's name only for a special chassis and is "null" for the others.
  QZAnalyticsEvents::FireBaseEvent::LogMiniLevelStarted(
      AnalyticsManager(),
      MakeAnalyticsParameters({{"difficulty", difficulty},
                               {"trophyPoints", static_cast<int>(m_MedalCurrency->value())},
                               {"special", bodyChassis && bodyChassis->IsSpecial ? NameOr(body, "") : "null"},
                               {"body", NameOr(body, "")},
                               {"front", NameOr(m_CurrentFrontSO->value(), "null")},
                               {"upper1", NameOr(m_CurrentUpper1SO->value(), "null")},
                               {"upper2", NameOr(m_CurrentUpper2SO->value(), "null")},
                               {"currentArena", std::to_string(ArenaNumber())},
                               {"driver", Driver()},
                               {"botStrength", score}}));
}

// ---- Final round

void PVPAnalyticsEmitter::HandleFinalRoundCompleted(const EventParams& p) {
  // Stopped before any return, so the clock ends with the round whatever the mode. The value is
  // kept, and the reports below and those of boss fights read it.
  _countTime.Stop();
  const auto match = std::dynamic_pointer_cast<QZPvPMatch>(p.Get<std::shared_ptr<PvPMatch>>(0));
  if (!match) return;
  QZAnalyticsEvents::CharacterUIEvent::LogFeatureUsed(AnalyticsManager(), "DoubleTapReverse",
                                                      totalDoubleTapReverse->value());
  const Mode mode = CurrentMode();
  if (!match->isAbleToComplete() || mode == Mode::Boss) return;

  // Runs a step whose failure must not cost the reports after it: the exception is logged, and the
  // streaks and the completion event still follow.
  const auto guarded = [](auto step) {
    try {
      step();
    } catch (const std::exception& exception) {
      LogException(exception);
      LogError("{}-{}", LogErrorKeyGA::Key, exception.what());
    }
  };
  if (mode == Mode::Battle) {
    guarded([this] { LogSkillUsageBattleUsedDesignEvent(); });
    const Ref<PvPArenaSO> arena = match->arenaSO();
    // Only reads the count, since HandleMatchStarted has already added this match. The report
    // comes before the test for abandoning, so it is also sent for battles that the player left.
    const int played = arena ? ReadCount(MatchCountKey(arena->index(), Mode::Battle)) : 0;
    RaiseAnalytics(LogFirebaseEventCode::BattleRoyale, true, played, match->rankOfMine(), Driver(),
                   LocalPlayerScore(match));
  }
  // Leaving is reported as a failed level but does not lengthen the losing streak; for
  // Mode::Normal, LogMatchCompleteEvent sets both streaks to 0 instead.
  if (matchAbandoned) {
    QZAnalyticsEvents::FireBaseEvent::LogMiniLevelFailed(AnalyticsManager());
    LogMatchCompleteEvent(match, true);
    return;
  }
  const bool won = match->isVictory();
  if (mode == Mode::Normal) {
    if (won) {
      QZAnalyticsEvents::FireBaseEvent::LogMiniLevelCompleted(AnalyticsManager());
      // The first streak grows and the second is reset, so the order of the two arguments carries
      // the result. Battles keep a pair of their own, and neither mode breaks the other's streak.
      UpdatePPrefStreak(pprefWinStreak, pprefLoseStreak, match);
    } else {
      QZAnalyticsEvents::FireBaseEvent::LogMiniLevelFailed(AnalyticsManager());
      UpdatePPrefStreak(pprefLoseStreak, pprefWinStreak, match);
    }
    guarded([this] { LogSkillUsageDuelUsedDesignEvent(); });
  } else if (mode == Mode::Battle) {
    if (won) {
      UpdatePPrefStreak(pprefWinStreakBattleMode, pprefLoseStreakBattleMode, match);
    } else {
      UpdatePPrefStreak(pprefLoseStreakBattleMode, pprefWinStreakBattleMode, match);
    }
  }
  LogMatchCompleteEvent(match, false);
}

void PVPAnalyticsEmitter::UpdatePPrefStreak(const Ref<PPrefIntVariable>& grow, const Ref<PPrefIntVariable>& reset,
                                            const std::shared_ptr<QZPvPMatch>& match) {
  const int streak = AddToCount(grow->key(), 1);
  grow->SetValue(streak);
  reset->SetValue(0);
  // A single win or loss is no streak yet: the first sets 1 and stays silent, the second in a row
  // reports 2.
  if (streak > 1) PVPEvent::Streak(AnalyticsManager(), match->isVictory() ? "Victory" : "Defeated", streak);
}

void PVPAnalyticsEmitter::HandleEventMatchSingleMode(const std::string& status,
                                                     const std::shared_ptr<QZPvPMatch>& match, int time) {
  // HandleMatchStarted calls this for every mode other than battle and boss, so this test keeps
  // the others out of the duel report.
  if (CurrentMode() != Mode::Normal) return;
  const Ref<PvPArenaSO> arena = match->arenaSO();
  PVPEvent::LogSinglePVP(AnalyticsManager(), status, arena->index(), "Placeholder", GetTotalMatch(arena, CurrentMode()),
                         time);
}

// Sends the counterparts of the two "Start" reports of HandleMatchStarted, now with the result and
// the seconds played.
void PVPAnalyticsEmitter::HandleEventWinOrLoseSingleMode(bool won, const std::shared_ptr<QZPvPMatch>& match) {
  const Ref<PvPArenaSO> arena = match->arenaSO();
  PVPEvent::LogSinglePVP(AnalyticsManager(), won ? "Victory" : "Defeated", arena->index(), "Placeholder",
                         GetTotalMatch(arena, CurrentMode()), _timeAfterEndRound);
  QZAnalyticsEvents::ProgressionEvent::StageProgressionEvent(AnalyticsManager(), won ? "Complete" : "Fail", StageId(),
                                                             m_DifficultyStage, _timeAfterEndRound);
}

void PVPAnalyticsEmitter::LogMatchCompleteEvent(const std::shared_ptr<QZPvPMatch>& match, bool abandoned) {
  const Mode mode = CurrentMode();
  const int time = _timeAfterEndRound;
  if (mode == Mode::Battle) {
    const Ref<PvPArenaSO> arena = match->arenaSO();
    const int played = GetTotalMatch(arena, Mode::Battle);
    const int rank = match->rankOfMine();
    if (abandoned) {
      PVPEvent::LogBattleStatus(AnalyticsManager(), "Abandon", arena->index() + 1, "placeHolder", played,
                                static_cast<float>(time));
    } else {
      // A finished battle is filed under the arena of the bet, numbered from 1, and not under the
      // match's own: an index of 2 gives 3, and 0 means that no bet arena is set.
      const Ref<QZPvPArenaSO> bet = m_BattleBetArenaVariable->value();
      PVPEvent::LogBattleStatus(AnalyticsManager(), fmt::format("Top_{}", rank), bet ? bet->index() + 1 : 0,
                                "placeHolder", played, static_cast<float>(time));
      // The share of time near opponents goes out only for battles played to the end; it is 0 when
      // the player's robot never received the counting component.
      PVPEvent::LogBattleInteraction(AnalyticsManager(), arena->index() + 1, rank, played,
                                     _pvpBattleInteraction ? _pvpBattleInteraction->CaculatedPercentInteraction() : 0);
    }
    if (rank == 1) {
      PVPEvent::LogPVPPlayerKillBattleMode(AnalyticsManager(), arena->index(), StageId(),
                                           ReadCount(pprefPlayerKillNumber->key()), time);
    }
  }
  std::string result = "Abandon";
  if (!abandoned) {
    result = match->isVictory() ? "Victory" : "Defeated";
    // Results of duels are sent from here alone, so an abandoned duel produces no "Victory" or
    // "Defeated" report.
    if (mode == Mode::Normal) HandleEventWinOrLoseSingleMode(match->isVictory(), match);
  } else if (mode == Mode::Normal) {
    // Abandoning ends both streaks, so the next win or loss starts again at 1.
    pprefWinStreak->SetValue(0);
    pprefLoseStreak->SetValue(0);
  }
  // The profile exists only for an opponent that is a bot; for another kind of opponent, or a bot
  // without a profile, the event is sent with an empty profile.
  const auto opponent = std::dynamic_pointer_cast<QZBotInfo>(match->GetOpponentInfo());
  const std::string profile = opponent && opponent->aiProfile ? EnumName(opponent->aiProfile->bossType) : "";
  const int state = rpsCalculatorSO ? StrengthState(rpsCalculatorSO->CalcCurrentRPSValue()) : 0;
  PVPEvent::LogAIProfile(AnalyticsManager(), profile,
                         state == 1   ? "PlayerAdvantage"
                         : state == 0 ? "Even"
                                      : "OpponentAdvantage",
                         result);
}

// Only sets the flag. HandleFinalRoundCompleted acts on it later, and the next HandleMatchStarted
// clears it.
void PVPAnalyticsEmitter::HandleMatchAbandoned(const EventParams&) { matchAbandoned = true; }

// ---- Robots

void PVPAnalyticsEmitter::HandleBotModelSpawned(const EventParams& p) {
  if (CurrentMode() != Mode::Battle) return;
  const Ref<QZRobot> robot = p.Find<QZRobot>(0);
  // The chassis body's object carries the robot's driving, and so where it is on the ground.
  const Ref<SceneObject> body = p.Find<SceneObject>(1);
  const Ref<RigidBody> car = body ? body->Get<RigidBody>() : nullptr;
  if (!robot || !car) return;
  const auto personal = robot->PersonalInfo();
  if (personal && personal->isLocal()) {
    // Uses the component already on the body if there is one, because a second one would begin
    // with its own counts at 0.
    _pvpBattleInteraction = body->Get<PVPBattleInteraction>();
    if (!_pvpBattleInteraction) _pvpBattleInteraction = body->Add<PVPBattleInteraction>();
    // Returning here keeps the player's own car off the opponents' list; it would otherwise be at
    // distance 0 and make every second count as near.
    return;
  }
  // Robots of finished matches leave nothing behind them here.
  std::erase_if(_carPhysicOpponents, [](const Ref<Component>& opponent) { return !opponent; });
  // The list grows as robots spawn and is handed over in OnLevelStart.
  _carPhysicOpponents.push_back(car);
}

void PVPAnalyticsEmitter::HandleReceiveKilled(const EventParams& p) {
  const Ref<QZRobot> damaged = p.Find<QZRobot>(0);
  const Ref<Component> attacker = p.Find<Component>(3);
  if (!damaged || !attacker) return;
  // The attacker may be any component within a robot, so the robot is looked up through its
  // parents. Hits that belong to no robot are ignored.
  const Ref<QZRobot> killer = attacker->GetInParents<QZRobot>();
  if (!killer) return;
  const auto personal = killer->PersonalInfo();
  // The player's own robot, whatever its object is called.
  if (!personal || !personal->isLocal() || damaged->Health() > 0.f) return;
  pprefPlayerKillNumber->SetValue(AddToCount(pprefPlayerKillNumber->key(), 1));
}

void PVPAnalyticsEmitter::OnLevelStart() {
  // Written once and then left alone, so the key marks that a level has been started at least
  // once.
  if (!Preferences::HasKey("Key-CallOneTimeStartMiniMission-Start")) {
    Preferences::SetInt("Key-CallOneTimeStartMiniMission-Start", 1);
  }
  // The list is passed by value, so the component works on a copy: robots that spawn after this
  // moment are not measured until the next start.
  if (_pvpBattleInteraction) _pvpBattleInteraction->StartInteraction(_carPhysicOpponents);
}

void PVPAnalyticsEmitter::OnLevelEnd() {
  if (!Preferences::HasKey("Key-CallOneTimeStartMiniMission-Completed")) {
    Preferences::SetInt("Key-CallOneTimeStartMiniMission-Completed", 1);
  }
  // Stopping keeps the seconds counted so far, which LogMatchCompleteEvent needs for its
  // percentage.
  if (_pvpBattleInteraction) _pvpBattleInteraction->StopInterection();
}

// ---- Milestones

void PVPAnalyticsEmitter::OnMilestoneUnlocked(int section, int milestone) {
  const auto found = std::ranges::find_if(milestoneListeners, [&](const auto& entry) {
    return std::get<0>(entry) == section && std::get<1>(entry) == milestone;
  });
  if (found != milestoneListeners.end()) {
    // The listener is removed by the handle held in the entry, so this must happen before the
    // entry is erased, which invalidates the iterator. Once both are gone, this milestone no
    // longer calls back through that handle.
    _trophyRoadSO->ArenaSections()[section].milestones[milestone].OnUnlocked.Remove(std::get<2>(*found));
    milestoneListeners.erase(found);
  }
  const int mission = GetMissionIDCurrent();
  for (const CurrencyType currency :
       {CurrencyType::Standard, CurrencyType::Premium, CurrencyType::RVTicket, CurrencyType::EventTicket}) {
    // Source and sink are stored separately for each mission and currency, under keys that begin
    // like "SaveSource-7-" for mission 7. All four currencies are reported, whatever their
    // amounts.
    const int source = ReadCount(fmt::format("SaveSource-{}-{}", mission, EnumName(currency)));
    const int sink = ReadCount(fmt::format("SaveSink-{}-{}", mission, EnumName(currency)));
    QZAnalyticsEvents::ProgressionEvent::SourceProgressionEvent(AnalyticsManager(), "Start", mission, currency, source);
    QZAnalyticsEvents::ProgressionEvent::SinkProgressionEvent(AnalyticsManager(), "Start", mission, currency, sink);
  }
}

}  // namespace qz
