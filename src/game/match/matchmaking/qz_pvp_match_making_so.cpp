/*
 * Makes computer contestants out of a driving style, an identity and a robot, and retries until
 * one has a robot and passes the caller's filter. While an arena's hard-coded matches last, the
 * strength factor and style come from its tiers; after that they come from a profile table picked
 * through a decoding number. CalcTargetStrength turns the factor into a target score based on the
 * player's own. For a battle, SetupForBattleMode has to run first and battleBotIndex has to be set
 * before each search. Match events later advance the tier indexes and the skill streaks that are
 * stored in shared variables.
 */
#include "game/match/matchmaking/qz_pvp_match_making_so.h"

#include <algorithm>

#include "game/ai/qz_ai_profile.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/helpers/list_ext.h"
#include "game/home/mode_variable.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/items/parts/stats/robot_stats_calculator.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/matchmaking/manual_part_stats.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/robot/qz_robot.h"
#include "game/skills/active_skill_caster.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPMatchMakingSO) {
  FIELD(m_ChooseBossForOpponentPercent);
  FIELD(m_ChooseTransformBotForOpponentPercent);
  FIELD(m_MeetTransformBotNumberOfMatch);
  FIELD(m_ChooseChassisIrregularlyForOpponentPercent);
  FIELD(m_ChooseBossScoreOffsetPercent);
  FIELD(m_SearchingDurationBattleMode);
  FIELD(decreaseSkillUsageRateThreshold);
  FIELD(decreaseSkillUsageRateAmount);
  FIELD(increaseSkillUsageRateThreshold);
  FIELD(increaseSkillUsageRateAmount);
  FIELD(m_MatchConditionStarterPack);
  FIELD(m_WinTheFirstConditionStarterPack);
  FIELD(m_MeetTransformBotAtMatch);
  FIELD(m_TotalNumOfMatches);
  REQUIRED(m_CurrentChosenModeVariable);
  FIELD(m_LocalPlayerRobotStatsSO);
  REQUIRED(m_PlayerDatabaseSO);
  FIELD(m_MatchmakingDecodingNumber);
  FIELD(m_MatchmakingDecodingNumber_Battle);
  FIELD(chassisManagerSO);
  FIELD(upperManagerSO);
  FIELD(frontManagerSO);
  FIELD(wheelManagerSO);
  FIELD(specialBotManagerSO);
  FIELD(overallScoreClamps);
  FIELD(numOfHardCodedMatches);
  FIELD(requiredTrophiesToUnlockActiveSkillVar);
  FIELD(highestAchievedTrophyVar);
  FIELD(skillUseStreakCount);
  FIELD(noSkillUseStreakCount);
  FIELD(arenaInputs);
  FIELD(defaultMatchmakingInput);
  FIELD(defaultBattleMatchmakingInput);
}

void QZPvPMatchMakingSO::OnEnable() {
  Base::OnEnable();
  // Each handler added here is removed in OnDisable with the same event and method, so the two
  // lists must change together.
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &QZPvPMatchMakingSO::HandleFinalRoundComplete);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &QZPvPMatchMakingSO::HandleMatchStarted);
}

void QZPvPMatchMakingSO::OnDisable() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &QZPvPMatchMakingSO::HandleFinalRoundComplete);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this, &QZPvPMatchMakingSO::HandleMatchStarted);
  Base::OnDisable();
}

Mode QZPvPMatchMakingSO::chosenMode() const {
  // Without a mode variable the search behaves as for a duel.
  return m_CurrentChosenModeVariable ? m_CurrentChosenModeVariable->value() : Mode::Normal;
}

// The search

std::shared_ptr<PersonalInfo> QZPvPMatchMakingSO::GetRandomPersonalInfo() {
  return m_PlayerDatabaseSO->GetRandomBotInfo();
}

std::shared_ptr<QZPlayerInfo> QZPvPMatchMakingSO::FindCandidate(Ref<PvPArenaSO> arena, const Accepts& accepts,
                                                                bool isOpponent) {
  const auto qzArena = arena.As<QZPvPArenaSO>();
  std::shared_ptr<QZBotInfo> last;
  // Whatever goes wrong, the search ends: after the last attempt the last candidate is taken, with or without a robot.
  for (int attempt = 0; attempt <= MaxAttempt; ++attempt) {
    // The style and identity are drawn anew on each attempt, so a refused candidate is replaced
    // whole rather than patched.
    const auto profile = GetRandomAIProfile(qzArena, isOpponent);
    const auto identity = GetRandomPersonalInfo();
    float scoreDiff = 0;
    const auto stats = FindRobotForOpponent(qzArena, attempt, &scoreDiff, isOpponent);
    last = std::make_shared<QZBotInfo>(identity, stats, profile);
    if (!stats) continue;
    // The filter sees only candidates that have a robot. With MaxAttempt at 100 there are up to
    // 101 attempts, and the last one overrules the filter: a battle may then repeat an avatar
    // rather than leave a place empty.
    if (!accepts || accepts(*last) || attempt >= MaxAttempt) return last;
  }
  // Reached only when the last attempt itself gave no robot, so the contestant returned here
  // carries null stats.
  LogError("No computer contestant with a robot after {} attempts in {}", MaxAttempt + 1,
           arena ? arena->name() : std::string("no arena"));
  return last;
}

std::shared_ptr<QZPlayerInfo> QZPvPMatchMakingSO::FindOpponent(Ref<PvPArenaSO> arena, Accepts accepts) {
  return FindCandidate(arena, accepts, true);
}

std::shared_ptr<QZPlayerInfo> QZPvPMatchMakingSO::FindTeammate(Ref<PvPArenaSO> arena, Accepts accepts) {
  return FindCandidate(arena, accepts, false);
}

Routine QZPvPMatchMakingSO::FindOpponent_CR(Ref<PvPArenaSO> arena, Found found, Accepts accepts) {
  if (chosenMode() == Mode::Normal) {
    // The base routine calls the virtual FindOpponent, so a duel's opponent is still made by
    // FindCandidate; only the fixed search time comes from the base.
    co_await PvPMatchmakingSO::FindOpponent_CR(arena, std::move(found), std::move(accepts));
    co_return;
  }
  auto opponent = FindOpponent(arena, accepts);
  // An upper bound of 5 waits between 1 and 5 seconds, while one below 1 is raised to 1.
  co_await Seconds(RandomHelper::RandomRange(1.f, std::max(1.f, m_SearchingDurationBattleMode)));
  if (found) found(opponent);
}

Routine QZPvPMatchMakingSO::FindBattleContestant_CR(Ref<PvPArenaSO> arena, Found first, Found second, Accepts accepts,
                                                    bool isOpponent) {
  // Searched before the first wait, while battleBotIndex still stands for this contestant; a
  // search after the wait could read the index of a later one.
  auto contestant = FindCandidate(arena, accepts, isOpponent);
  // Reversed bounds (the default upper bound is 0) wait the lower one.
  const float wait = RandomHelper::RandomRange(1.f, std::max(1.f, m_SearchingDurationBattleMode));
  // Called before the wait so that the caller can record the contestant and have later searches
  // filter against it.
  if (first) first(contestant);
  co_await Seconds(wait);
  if (second) second(contestant);
}

Routine QZPvPMatchMakingSO::FindOpponent_CR(Ref<PvPArenaSO> arena, Found first, Found second, Accepts accepts) {
  if (chosenMode() == Mode::Normal) {
    // In a duel `first` is called after the full search time and `second` is not called.
    co_await PvPMatchmakingSO::FindOpponent_CR(arena, std::move(first), std::move(accepts));
  } else {
    co_await FindBattleContestant_CR(arena, std::move(first), std::move(second), std::move(accepts), true);
  }
}

Routine QZPvPMatchMakingSO::FindTeammate_CR(Ref<PvPArenaSO> arena, Found first, Found second, Accepts accepts) {
  // Outside a battle there are no teammates, and neither callback is called.
  if (chosenMode() != Mode::Battle) co_return;
  co_await FindBattleContestant_CR(arena, std::move(first), std::move(second), std::move(accepts), false);
}

// Inputs and tiers

const ArenaMatchmakingInputs* QZPvPMatchMakingSO::InputsOf(const Ref<QZPvPArenaSO>& arena) const {
  // The result points into arenaInputs, so it must not be kept across a change to that list. Null
  // means the arena has no entry, and GetCurrentMatchmakingRawInput then turns to the defaults.
  const auto found = std::ranges::find(arenaInputs, arena, &ArenaMatchmakingInputs::arena);
  return found == arenaInputs.end() ? nullptr : &*found;
}

MatchmakingRawInput QZPvPMatchMakingSO::GetCurrentMatchmakingRawInput(Ref<QZPvPArenaSO> arena, bool isOpponent) const {
  const auto* inputs = InputsOf(arena);
  const bool battle = chosenMode() == Mode::Battle;
  const auto* own =
      inputs ? (battle ? &inputs->MatchmakingInputArr2D_Battle : &inputs->MatchmakingInputArr2D_Normal) : nullptr;
  const auto& fallback = battle && !defaultBattleMatchmakingInput.emptyConditionList.empty()
                             ? defaultBattleMatchmakingInput
                             : defaultMatchmakingInput;
  // An arena's own data counts only if its opponents' empty-condition list has entries; the battle
  // default above is judged in the same way before the general one is used.
  const auto& data = own && !own->emptyConditionList.empty() ? *own : fallback;
  // The order is part of the decoding below: the tens digit, after 10 is taken off, indexes this
  // array.
  const std::vector<MatchmakingRawInput>* rows[] = {
      isOpponent ? &data.lostConditionList : &data.lostConditionListTeammate,
      isOpponent ? &data.upgradeConditionList : &data.upgradeConditionListTeammate,
      isOpponent ? &data.winConditionList : &data.winConditionListTeammate,
      isOpponent ? &data.emptyConditionList : &data.emptyConditionListTeammate,
  };
  const auto& number = battle ? m_MatchmakingDecodingNumber_Battle : m_MatchmakingDecodingNumber;
  // A number of 23 gives k = 13, which is row 1, the upgrade condition, entry 3. A number of 0
  // gives -10 and one of 50 gives row 4; both fall through to the first entry of the empty
  // condition, as does an entry beyond the end of its row.
  const int k = (number ? number->value() : 0) - 10;
  if (k >= 0 && k / 10 < 4 && k % 10 < static_cast<int>(rows[k / 10]->size())) return (*rows[k / 10])[k % 10];
  // The data was chosen by the opponents' list, so the teammates' list can still be empty here.
  if (rows[3]->empty()) {
    LogError("{} has no input for its empty condition", arena ? arena->name() : std::string("No arena"));
    return {};
  }
  return rows[3]->front();
}

MatchmakingInput QZPvPMatchMakingSO::GetCurrentMatchmakingInput(Ref<QZPvPArenaSO> arena, bool isOpponent) const {
  const auto raw = GetCurrentMatchmakingRawInput(arena, isOpponent);
  const bool early = m_TotalNumOfMatches && m_TotalNumOfMatches->value() < numOfHardCodedMatches;
  // The first matches overall replace only the score source; the profile table still follows the
  // raw input. This count is separate from the arena's own count of hard-coded matches.
  return {early ? ScoreSource::AvailableScore : raw.scoreSource, FindProfileTableFromSource(raw.profileSource, arena)};
}

MatchmakingProfileTable* QZPvPMatchMakingSO::FindProfileTableFromSource(ProfileSource profileSource,
                                                                        Ref<QZPvPArenaSO> arena) const {
  // Callers take a null table as no profile: GetScoreDiff then answers 1 and GetRandomAIProfile
  // null.
  if (!arena) return nullptr;
  const bool battle = chosenMode() == Mode::Battle;
  switch (profileSource) {
    case ProfileSource::Normal:
      return battle ? &arena->profileTableNormal_Battle() : &arena->profileTableNormal();
    case ProfileSource::UserBias:
      return battle ? &arena->profileTablePlayerBias_Battle() : &arena->profileTablePlayerBias();
    case ProfileSource::OpponentBias:
      return battle ? &arena->profileTableOpponentBias_Battle() : &arena->profileTableOpponentBias();
  }
  return nullptr;
}

bool QZPvPMatchMakingSO::IsInHardCodedMatch(Ref<QZPvPArenaSO> arena, const PvPTier** tier) const {
  // Cleared first so that a caller who gets false is not left with an old tier.
  if (tier) *tier = nullptr;
  const auto* inputs = InputsOf(arena);
  if (!inputs) return false;
  const PvPTier* found = nullptr;
  // A low match count is not enough: the tier index must also be within the list. With two tiers
  // and index 2 the answer is false, and the profile tables are used.
  if (chosenMode() == Mode::Normal && arena->totalNumOfPlayedMatches_Normal() < arena->NumOfHardCodedMatches()) {
    const auto& tiers = inputs->HardCodedInput.Tiers;
    const int index = arena->CurrentTierIndex();
    if (index >= 0 && index < static_cast<int>(tiers.size())) found = &tiers[index];
  } else if (chosenMode() == Mode::Battle &&
             arena->totalNumOfPlayedMatches_Battle() < arena->NumOfHardCodedMatchesBattle()) {
    const auto& battles = inputs->HardCodedBattleInput;
    const int index = arena->CurrentBattleTierIndex();
    if (index >= 0 && index < static_cast<int>(battles.size()) && !battles[index].Tiers.empty()) {
      // A battle's tier depends on the contestant too, so the result can change with
      // battleBotIndex.
      found = &battles[index].GetPvPBattleTier(battleBotIndex).PvPTier;
    }
  }
  if (!found) return false;
  if (tier) *tier = found;
  return true;
}

float QZPvPMatchMakingSO::GetScoreDiff(Ref<QZPvPArenaSO> arena, bool isOpponent) const {
  const PvPTier* tier = nullptr;
  if (IsInHardCodedMatch(arena, &tier)) {
    return RandomHelper::RandomRange(tier->ScoreDiffRange.minValue(), tier->ScoreDiffRange.maxValue());
  }
  const auto* table = GetCurrentMatchmakingInput(arena, isOpponent).profileTable;
  // A factor of 1 sizes the contestant to the reference score itself.
  return table ? table->GetRandomScoreDiff() : 1.f;
}

Ref<QZ_AIProfile> QZPvPMatchMakingSO::GetRandomAIProfile(Ref<QZPvPArenaSO> arena, bool isOpponent) const {
  const PvPTier* tier = nullptr;
  if (IsInHardCodedMatch(arena, &tier)) return tier->AIProfile;
  const auto* table = GetCurrentMatchmakingInput(arena, isOpponent).profileTable;
  return table ? table->GetRandomAIProfile() : nullptr;
}

void QZPvPMatchMakingSO::SetupForBattleMode(Ref<QZPvPArenaSO> arena, int numOfBots) {
  // Reset before the check below, which looks up a battle tier by this index.
  battleBotIndex = 0;
  m_BattleBotScoreList.clear();
  // The list stays empty in a hard-coded battle, where CalcTargetStrength draws from the tiers
  // instead.
  if (IsInHardCodedMatch(arena, nullptr)) return;
  // The position in the list is the battleBotIndex: 0 to 2 are teammates, the rest opponents.
  for (int i = 0; i < numOfBots; ++i) m_BattleBotScoreList.push_back(GetScoreDiff(arena, i >= 3));
  if (GetCurrentMatchmakingRawInput(arena, true).profileSource != ProfileSource::OpponentBias) return;
  if (m_BattleBotScoreList.size() <= 3) return;
  std::vector<float> opponents(m_BattleBotScoreList.begin() + 3, m_BattleBotScoreList.end());
  // Sorted from the highest so that the buff reaches the strongest. With factors 0.8, 1.1 and 0.9
  // and a count of 2, the buff multiplies 1.1 and 0.9.
  std::ranges::sort(opponents, std::greater<>());
  const auto& buff = arena->battleBuffInfo();
  buffedBotCount = RandomHelper::RandomRange(buff.BotNumbers.minValue(), buff.BotNumbers.maxValue() + 1);
  for (int i = 0; i < std::min(buffedBotCount, static_cast<int>(opponents.size())); ++i) {
    opponents[i] *= RandomHelper::RandomRange(buff.BuffRatio.minValue(), buff.BuffRatio.maxValue());
  }
  // Shuffled so that the buffed opponents do not always hold the first opponent indexes.
  ListExt::Shuffle(opponents);
  // Keeps the three teammates' factors in place; the same number of opponents is put back, so the
  // indexes still match.
  m_BattleBotScoreList.resize(3);
  m_BattleBotScoreList.insert(m_BattleBotScoreList.end(), opponents.begin(), opponents.end());
}

float QZPvPMatchMakingSO::CalcTargetStrength(Ref<QZPvPArenaSO> arena, bool isOpponent, float* scoreDiff) {
  float factor = 0;
  if (chosenMode() != Mode::Battle || IsInHardCodedMatch(arena, nullptr) || battleBotIndex < 0 ||
      battleBotIndex >= static_cast<int>(m_BattleBotScoreList.size())) {
    factor = GetScoreDiff(arena, isOpponent);
  } else {
    // Drawn beforehand, so repeated attempts for one contestant aim at the same factor, whereas
    // GetScoreDiff draws afresh on each call.
    factor = m_BattleBotScoreList[battleBotIndex];
  }
  // Reported before the clamp, so it can differ from the ratio of the final target to the
  // reference.
  if (scoreDiff) *scoreDiff = factor;
  float reference = FindPlayerBestChassisScore(arena, isOpponent);
  if (isOpponent && chosenMode() == Mode::Battle && !IsInHardCodedMatch(arena, nullptr) && m_LocalPlayerRobotStatsSO) {
    reference = RivalsReference(reference, m_LocalPlayerRobotStatsSO->value());
  }
  float target = reference * factor;
  const auto currencies = CurrencyManager::Instance();
  const float medals = currencies ? currencies->GetCurrencySO(CurrencyType::Medal)->value() : 0.f;
  // Read from the back, so the rows must be listed by rising threshold. With thresholds 0, 100 and
  // 500 and 150 medals, the row of 100 applies. If no row is reached, the target stays unclamped.
  for (auto row = overallScoreClamps.rbegin(); row != overallScoreClamps.rend(); ++row) {
    if (row->triggeredTrophy > medals) continue;
    // std::clamp needs a lower bound no greater than the upper, so a reversed range shrinks to its
    // lower value.
    target = std::clamp(target, row->scoreRange.x, std::max(row->scoreRange.x, row->scoreRange.y));
    break;
  }
  return target;
}

float QZPvPMatchMakingSO::RivalsReference(float best, float fielded) {
  // With level teams a player whose robot lags behind dies often and hands the rivals kills; the whole lag would
  // leave the rivals further below the team than a close fight allows.
  constexpr float kFieldedShare = 0.2f;
  // A fielded score of zero or less gives nothing to lean on, and one at or above the best does
  // not raise the reference.
  if (fielded <= 0 || fielded >= best) return best;
  // With a best of 1000 and 500 fielded, the reference is 1000 - 500 * 0.2 = 900.
  return best + (fielded - best) * kFieldedShare;
}

// After matches

void QZPvPMatchMakingSO::HandleMatchStarted() {
  if (m_MatchConditionStarterPack) m_MatchConditionStarterPack->SetValue(m_MatchConditionStarterPack->value() + 1);
}

void QZPvPMatchMakingSO::HandleFinalRoundComplete(const EventParams& parameters) {
  const auto match = parameters.TryGet<std::shared_ptr<PvPMatch>>(0).value_or(nullptr);
  if (!match) return;
  // Victories are counted in every mode, before the mode is looked at.
  if (match->isVictory() && m_WinTheFirstConditionStarterPack) {
    m_WinTheFirstConditionStarterPack->SetValue(m_WinTheFirstConditionStarterPack->value() + 1);
  }
  const auto arena = match->arenaSO().As<QZPvPArenaSO>();
  const auto* inputs = InputsOf(arena);
  if (arena && chosenMode() == Mode::Normal) {
    // The index may reach the size of the list, one past the last bot, and stops there: three bots
    // end at 3.
    if (arena->ScriptedBotsIndex() < static_cast<int>(arena->ScriptedBots().size())) {
      arena->SetScriptedBotsIndex(arena->ScriptedBotsIndex() + 1);
    }
    const int last = inputs ? static_cast<int>(inputs->HardCodedInput.Tiers.size()) - 1 : 0;
    // Moves on after a win or a loss and stays on the last tier: three tiers give 0, 1, 2, 2. With
    // no inputs or an empty list it becomes 0.
    arena->SetCurrentTierIndex(std::max(0, std::min(last, arena->CurrentTierIndex() + 1)));
  } else if (arena && chosenMode() == Mode::Battle) {
    if (arena->BattleScriptedBotsIndex() < static_cast<int>(arena->BattleScriptedBots().size())) {
      arena->SetBattleScriptedBotsIndex(arena->BattleScriptedBotsIndex() + 1);
    }
    const int last = inputs ? static_cast<int>(inputs->HardCodedBattleInput.size()) - 1 : 0;
    // Held in the same way, but this index counts battles; the contestant within one is picked by
    // battleBotIndex.
    arena->SetCurrentBattleTierIndex(std::max(0, std::min(last, arena->CurrentBattleTierIndex() + 1)));
  }
  const auto qzMatch = match->Cast<QZPvPMatch>();
  // The streaks count only duels, and only once the highest trophies reached meet the unlock
  // threshold.
  if (!qzMatch || qzMatch->mode() != Mode::Normal || !highestAchievedTrophyVar ||
      !requiredTrophiesToUnlockActiveSkillVar ||
      highestAchievedTrophyVar->value() < static_cast<float>(requiredTrophiesToUnlockActiveSkillVar->value())) {
    return;
  }
  const auto opponent = match->GetOpponentInfo();
  for (const auto& robot : QZRobot::allFightingRobots()) {
    // The opponent's robot is recognised by sharing the very same player info object.
    if (!robot || !robot->PlayerInfoVariable() || robot->PlayerInfoVariable()->value() != opponent) continue;
    const auto caster = robot->ActiveSkillCaster();
    const bool cast = caster && caster->totalSkillCastCount() > 0;
    // One streak grows while the other falls to 0: a cast after two matches with casts gives 3 and
    // 0. A robot without a caster counts as not having cast.
    if (skillUseStreakCount) skillUseStreakCount->SetValue(cast ? skillUseStreakCount->value() + 1 : 0);
    if (noSkillUseStreakCount) noSkillUseStreakCount->SetValue(cast ? 0 : noSkillUseStreakCount->value() + 1);
    break;
  }
}

}  // namespace qz
