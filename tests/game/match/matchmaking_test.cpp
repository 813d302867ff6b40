/*
 * Checks how the contestants of a match are chosen, sized and announced. A condition number and
 * the mode pick an input, the input names a strength source and a table, and a factor drawn from
 * the table times the reference strength, held within the medal clamps, is the target a robot is
 * built to. The first tests run on small assets whose tables mostly draw exactly 1, which makes
 * results predictable. Later ones load the shipped content and guard its tuning, so changing that
 * content can fail them. The final test covers how match results move the condition number.
 */
#include <cmath>

#include "game/ai/qz_ai_profile.h"
#include "game/boss/battle_bet/battle_bet_arena_variable.h"
#include "game/cheats/test_match_making_so.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/home/mode_variable.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/matchmaking/matchmaking_decoding_number.h"
#include "game/match/matchmaking/qz_pvp_match_making_so.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/robot/qz_robot.h"

namespace qz {
namespace {

// An arena of two bodies and four guns, whose conditions each name a different input.
constexpr std::string_view kMatchmaking = R"(
assets:
  mode: {is: ModeVariable, m_Key: TestMode}
  number: {is: IntVariable}
  arena:
    is: QZPvPArenaSO
    m_guid: mm-arena
    m_ChosenModeVariable: ./mode
    m_ModeConfigs: {Normal: {m_MatchTime: 90, m_NumOfContestant: 2}, Battle: {m_MatchTime: 90, m_NumOfContestant: 8}}
    chassisParts: [parts/chassis/scrappy, parts/chassis/pip]
    upperParts: [parts/guns/pea_shooter, parts/guns/rattler]
    battleBuffInfo: {BotNumbers: [2, 2], BuffRatio: [4, 4]}
    m_ProfileTable_Normal:
      m_StatsScoreDiffRngInfos: [{m_Probability: 1, m_RandomRange: [1, 1]}]
      m_AIProfileRngInfos: [{m_Probability: 1, m_AIProfile: ai/profiles/easy}]
    m_ProfileTable_Normal_Battle:
      m_StatsScoreDiffRngInfos: [{m_Probability: 1, m_RandomRange: [1, 1]}]
      m_AIProfileRngInfos: [{m_Probability: 1, m_AIProfile: ai/profiles/easy}]
    m_ProfileTable_OpponentBias_Battle:
      m_StatsScoreDiffRngInfos: [{m_Probability: 1, m_RandomRange: [0.5, 1.5]}]
      m_AIProfileRngInfos: [{m_Probability: 1, m_AIProfile: ai/profiles/hard}]
  shifting: {extends: ./arena, m_guid: mm-shifting, transformBots: [parts/transformers/shifter]}
  bare: {is: QZPvPArenaSO, m_guid: mm-bare, m_ChosenModeVariable: ./mode}
  lonely: {is: QZPvPArenaSO, m_guid: mm-lonely, m_ChosenModeVariable: ./mode, chassisParts: [parts/chassis/pip]}
  scripted:
    is: QZPvPArenaSO
    m_guid: mm-scripted
    m_ChosenModeVariable: ./mode
    chassisParts: [parts/chassis/scrappy]
    scriptedBots: [{chassisSO: parts/chassis/pip, upper_1: parts/guns/thumper, upper_2: parts/guns/rattler}]
  matchmaking:
    is: QZPvPMatchMakingSO
    m_CurrentChosenModeVariable: ./mode
    m_PlayerDatabaseSO: identity/people/database
    m_MatchmakingDecodingNumber: ./number
    m_MatchmakingDecodingNumber_Battle: ./number
    chassisManagerSO: parts/managers/body
    upperManagerSO: parts/managers/upper
    frontManagerSO: parts/managers/front
    overallScoreClamps:
      - {triggeredTrophy: 0, scoreRange: [0, 100]}
      - {triggeredTrophy: 500, scoreRange: [50, 400]}
    defaultMatchmakingInput:
      emptyConditionList: [{scoreSource: MaxScore, profileSource: Normal}]
      emptyConditionListTeammate: [{scoreSource: AvailableScore, profileSource: Normal}]
      lostConditionList:
        - {scoreSource: MaxScore, profileSource: UserBias}
        - {scoreSource: AvailableScore, profileSource: UserBias}
        - {scoreSource: AvailableScore, profileSource: OpponentBias}
      winConditionList: [{scoreSource: AvailableScore, profileSource: Normal}]
    defaultBattleMatchmakingInput:
      emptyConditionList: [{scoreSource: AvailableScore, profileSource: UserBias}]
      lostConditionList:
        - {scoreSource: MaxScore, profileSource: UserBias}
        - {scoreSource: AvailableScore, profileSource: UserBias}
        - {scoreSource: AvailableScore, profileSource: OpponentBias}
      emptyConditionListTeammate: [{scoreSource: MaxScore, profileSource: Normal}]
    arenaInputs:
      - arena: ./arena
        HardCodedBattleInput:
          - Tiers:
              - {PvPTier: {AIProfile: ai/profiles/easy}, affectedBotAmount: 3}
              - {PvPTier: {AIProfile: ai/profiles/hard}, affectedBotAmount: 4})";

// Holds the small matchmaking assets. Duels and battles read the same `number` asset here, so one
// `SetValue` drives both. `Load` takes paths below `data/test`, while `Content::Load` needs the
// `test/` in front.
class MatchmakingTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    WriteContent("data/test/mm.yaml", kMatchmaking);
    matchmaking = Load<QZPvPMatchMakingSO>("mm/matchmaking");
    arena = Load<QZPvPArenaSO>("mm/arena");
    mode = Load<ModeVariable>("mm/mode");
  }

  Ref<QZPvPMatchMakingSO> matchmaking;
  Ref<QZPvPArenaSO> arena;
  Ref<ModeVariable> mode;
};

// The tens of the number pick a list and the units an entry in it: 12 is the third entry of the
// lost list. An entry that does not exist falls back to the first one of `emptyConditionList`, so
// a streak longer than its list still gives a valid input.
TEST_F(MatchmakingTest, TheConditionNumberPicksAnInputAndFallsBackToTheFirstEmptyOne) {
  const auto number = Load<IntVariable>("mm/number");
  using Raw = MatchmakingRawInput;
  for (const auto [value, expected] : {
           std::pair{0, Raw{ScoreSource::MaxScore, ProfileSource::Normal}},
           {10, Raw{ScoreSource::MaxScore, ProfileSource::UserBias}},
           {12, Raw{ScoreSource::AvailableScore, ProfileSource::OpponentBias}},
           {13, Raw{ScoreSource::MaxScore, ProfileSource::Normal}},  // past the end of the lost row
           {20, Raw{ScoreSource::MaxScore, ProfileSource::Normal}},  // an empty row
           {30, Raw{ScoreSource::AvailableScore, ProfileSource::Normal}},
           {50, Raw{ScoreSource::MaxScore, ProfileSource::Normal}},
       }) {
    number->SetValue(value);
    const auto raw = matchmaking->GetCurrentMatchmakingRawInput(arena, true);
    EXPECT_EQ(raw.scoreSource, expected.scoreSource) << value;
    EXPECT_EQ(raw.profileSource, expected.profileSource) << value;
  }
  // The number is still 50 from the loop. Passing false asks for a teammate, whose fallback comes
  // from `emptyConditionListTeammate`, and that one says AvailableScore.
  EXPECT_EQ(matchmaking->GetCurrentMatchmakingRawInput(arena, false).scoreSource, ScoreSource::AvailableScore);
}

TEST_F(MatchmakingTest, ABattleTakesTheBattleInputsAndADuelTheOthers) {
  const auto number = Load<IntVariable>("mm/number");
  // For opponents 10 reads UserBias in both modes, so 40 is the value that tells the two sets of
  // inputs apart: UserBias in a battle, Normal in a duel. Teammates differ by score source at both
  // values.
  for (const int value : {10, 40}) {
    number->SetValue(value);
    mode->SetValue(Mode::Battle);
    EXPECT_EQ(matchmaking->GetCurrentMatchmakingRawInput(arena, true).profileSource, ProfileSource::UserBias) << value;
    EXPECT_EQ(matchmaking->GetCurrentMatchmakingRawInput(arena, false).scoreSource, ScoreSource::MaxScore);
    mode->SetValue(Mode::Normal);
    EXPECT_EQ(matchmaking->GetCurrentMatchmakingRawInput(arena, false).scoreSource, ScoreSource::AvailableScore);
    EXPECT_EQ(matchmaking->GetCurrentMatchmakingRawInput(arena, true).profileSource,
              value == 10 ? ProfileSource::UserBias : ProfileSource::Normal);
  }
}

TEST_F(MatchmakingTest, BattleTiersCoverTheirContestantsInOrder) {
  // The first tier covers 3 contestants, indices 0 to 2, and the second the next 4, indices 3 to
  // 6.
  const auto& tiers = matchmaking->InputsOf(arena)->HardCodedBattleInput[0];
  const auto easy = Content::Load<Asset>("ai/profiles/easy");
  for (const int index : {0, 2}) EXPECT_EQ(tiers.GetPvPBattleTier(index).PvPTier.AIProfile, easy);
  // Index 9 lies beyond the 3 + 4 contestants covered and must still give a tier, not the easy
  // one.
  for (const int index : {3, 6, 9}) EXPECT_NE(tiers.GetPvPBattleTier(index).PvPTier.AIProfile, easy);
}

TEST_F(MatchmakingTest, OpponentBiasBuffsTheStrongestOpponentsAndLeavesTheTeammates) {
  mode->SetValue(Mode::Battle);
  Load<IntVariable>("mm/number")->SetValue(12);  // the opponent-bias entry
  // Seven bots are the eight contestants of a battle less the player: three teammates first, then
  // four opponents.
  matchmaking->SetupForBattleMode(arena, 7);
  const auto& factors = matchmaking->battleBotScoreList();
  ASSERT_EQ(factors.size(), 7u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(factors[i], 1.f);  // teammates draw from the normal table
  // The opponents' table draws at most 1.5, so a factor above that must have been buffed.
  // `BotNumbers` of [2, 2] asks for exactly two such bots.
  const int buffed = static_cast<int>(std::ranges::count_if(factors, [](float f) { return f > 1.5f; }));
  EXPECT_EQ(buffed, 2);
}

TEST_F(MatchmakingTest, TheMedalsReachedHoldTheTargetStrength) {
  mode->SetValue(Mode::Normal);
  // The medals are read through the manager's instance, so it has to exist before any strength is
  // calculated.
  Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
  const auto medals = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Medal);
  const float best = matchmaking->FindPlayerBestChassisScore(arena, true);
  // Without a best score above 100 the first clamp would have nothing to cut, and the check below
  // would not show that it works.
  ASSERT_GT(best, 100.f);
  medals->SetValue(100);
  EXPECT_EQ(matchmaking->CalcTargetStrength(arena, true, nullptr), 100.f);  // the first row: at most 100
  medals->SetValue(600);
  // With 600 medals the row from 500 on applies, which allows 50 to 400. The table's factor is 1,
  // so the target is the best score unless that exceeds 400.
  EXPECT_EQ(matchmaking->CalcTargetStrength(arena, true, nullptr), std::min(best, 400.f));
}

TEST_F(MatchmakingTest, MadeUpStatsMeetTheTargetAndStayAlive) {
  const auto chassis = Content::Load<QZChassisSO>("parts/chassis/scrappy");
  std::vector<BotPartSlot> uppers, wheels;
  // Every slot that is not an upper one goes in with the wheels.
  for (const auto& slot : chassis->slots) (slot.PartType() == QZPartType::Upper ? uppers : wheels).push_back(slot);
  const auto gun = Content::Load<QZPartSO>("parts/guns/rattler");
  // Two ordinary targets, then zero and a negative one. For the last two no score is compared, but
  // the robot must still have positive, finite health and no negative attack.
  for (const float target : {1000.f, 30.f, 0.f, -5.f}) {
    const auto stats =
        QZPvPMatchMakingSO::CreateOpponentRobotStats(chassis, {}, wheels, {gun}, uppers, {}, target, {}, true);
    const float hp = stats->stats()->GetHealth().value;
    const float attack = stats->stats()->GetAttack().value;
    SCOPED_TRACE(target);
    EXPECT_TRUE(std::isfinite(hp));
    EXPECT_GT(hp, 0.f);
    EXPECT_GE(attack, 0.f);
    // The score is (attack + 5) * health / 10, so a target of 1000 needs a product of 10000. The
    // tolerance grows with the target: 0.1 at 1000 and 0.003 at 30.
    if (target >= 30) EXPECT_NEAR((attack + 5) * hp * 0.1f, target, target * 1e-4f);
  }
}

// A transforming robot, when one is due, is sized like every other contestant, not left at its own level.
TEST_F(MatchmakingTest, ATransformingRobotMeetsTheTarget) {
  mode->SetValue(Mode::Normal);
  Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
  const auto shifting = Load<QZPvPArenaSO>("mm/shifting");
  // The target can be calculated apart from the search because the table's factor is fixed at 1.
  // With a random factor the search would draw a different one.
  const float target = matchmaking->CalcTargetStrength(shifting, true, nullptr);
  const auto stats = matchmaking->FindRobotForOpponent(shifting, 0, nullptr, true);
  ASSERT_TRUE(stats);
  EXPECT_TRUE(stats->chassisInUse->value()->name().starts_with("shifter"));
  EXPECT_NEAR(stats->value(), target, target * 1e-3f);
}

TEST_F(MatchmakingTest, SlotsWithoutAChosenPartAreEmptyOnTheOpponent) {
  const auto chassis = Content::Load<QZChassisSO>("parts/chassis/scrappy");
  // The player's loadout fills the shared chassis's slots; none of it may reach the opponent.
  for (const char* slot : {"parts/loadout/upper_1", "parts/loadout/upper_2"}) {
    Content::Load<ItemSOVariable>(slot)->SetValue(Content::Load<ItemSO>("parts/guns/thumper"));
  }
  std::vector<BotPartSlot> uppers;
  for (const auto& slot : chassis->slots) {
    if (slot.PartType() == QZPartType::Upper) uppers.push_back(slot);
  }
  // With no part given, no upper slot may be filled; with one gun, exactly one, and the remaining
  // slots must not keep the player's thumper.
  for (const size_t given : {0u, 1u}) {
    std::vector<Ref<QZPartSO>> parts;
    if (given) parts.push_back(Content::Load<QZPartSO>("parts/guns/rattler"));
    const auto stats = QZPvPMatchMakingSO::CreateOpponentRobotStats(chassis, {}, {}, parts, uppers, {}, 500, {}, true);
    const auto copy = stats->chassisInUse->value().As<QZChassisSO>();
    int filled = 0;
    // The conditional takes the whole `&&` as its test, so a slot counts when it is an upper one
    // and holds a part.
    for (const auto& slot : copy->slots) filled += slot.PartType() == QZPartType::Upper && slot.Part() ? 1 : 0;
    EXPECT_EQ(filled, static_cast<int>(given));
  }
}

TEST_F(MatchmakingTest, AScriptedOpponentShowsItsPartsAsItsChassisAllows) {
  mode->SetValue(Mode::Normal);
  const auto scripted = Load<QZPvPArenaSO>("mm/scripted");
  const auto stats = matchmaking->FindRobotForOpponent(scripted, 0, nullptr, true);
  ASSERT_TRUE(stats);
  const auto copy = stats->chassisInUse->value().As<QZChassisSO>();
  // The opponent carries a copy of the chassis, so the two are compared by display name and not as
  // the same asset.
  EXPECT_EQ(copy->GetDisplayName(), Content::Load<QZChassisSO>("parts/chassis/pip")->GetDisplayName());
  std::vector<std::string> fitted;
  // Collects the parts in slot order, which the expected list below depends on: gun first, then
  // two wheels. The script's second gun, the rattler, finds no slot and is left out.
  for (const auto& slot : copy->slots) {
    if (slot.Part()) fitted.push_back(slot.Part()->GetDisplayName());
  }
  // One upper slot takes the first gun; its wheels come from the chassis.
  EXPECT_EQ(fitted, (std::vector<std::string>{Content::Load<QZPartSO>("parts/guns/thumper")->GetDisplayName(),
                                              Content::Load<QZPartSO>("parts/wheels/knobbly")->GetDisplayName(),
                                              Content::Load<QZPartSO>("parts/wheels/knobbly")->GetDisplayName()}));
  // Past the scripted bots, the arena's own pool builds the opponent.
  scripted->SetScriptedBotsIndex(1);
  // The script lists one bot, so index 1 is beyond it. The pool holds scrappy alone, which makes
  // the draw certain.
  const auto generated = matchmaking->FindRobotForOpponent(scripted, 0, nullptr, true);
  EXPECT_EQ(generated->chassisInUse->value().As<QZChassisSO>()->GetDisplayName(),
            Content::Load<QZChassisSO>("parts/chassis/scrappy")->GetDisplayName());
}

TEST_F(MatchmakingTest, APoolWithoutAFittingChassisStillBuildsARobot) {
  mode->SetValue(Mode::Normal);
  // At 0 percent the chassis is never chosen irregularly, so the rule about slots applies for sure
  // and the fallback is what gets tested.
  matchmaking->m_ChooseChassisIrregularlyForOpponentPercent = 0;
  const auto lonely = Load<QZPvPArenaSO>("mm/lonely");
  const auto stats = matchmaking->FindRobotForOpponent(lonely, 0, nullptr, true);
  // The player's best body has two or more weapon slots, so the slot rule asks for such a body; the pool has none.
  ASSERT_TRUE(matchmaking->bestPlayerChassis);
  // Guards the premise: if the player's best body had fewer than two such slots, pip would satisfy
  // the rule and the fallback would not be needed.
  ASSERT_GE(matchmaking->bestPlayerChassis->GetUpperAndFrontSlotAmount(), 2);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->chassisInUse->value()->GetDisplayName(),
            Content::Load<QZChassisSO>("parts/chassis/pip")->GetDisplayName());
}

TEST_F(MatchmakingTest, TheSearchGivesUpAfterItsLastAttempt) {
  mode->SetValue(Mode::Normal);
  int asked = 0;
  // The comma operator counts the call and then returns false, so every candidate is refused.
  const auto picky = matchmaking->FindOpponent(arena, [&](const QZPlayerInfo&) { return ++asked, false; });
  // The first try comes on top of `MaxAttempt`, which makes 101 calls for a maximum of 100, the
  // number in the error below.
  EXPECT_EQ(asked, QZPvPMatchMakingSO::MaxAttempt + 1);
  // When everyone has been refused, the caller still gets a contestant with a robot, not null.
  ASSERT_TRUE(picky);
  EXPECT_TRUE(picky->robotStatsSO);

  // An arena without bodies can build no robot: the search must still end, and say so.
  ExpectError("No computer contestant with a robot after 101 attempts");
  // An empty `Accepts` sets no condition of its own; the missing robot is what keeps the search
  // trying. A contestant comes back even then, so callers have to check `robotStatsSO`.
  EXPECT_TRUE(matchmaking->FindOpponent(Load<QZPvPArenaSO>("mm/bare"), QZPvPMatchMakingSO::Accepts{}));
}

TEST_F(MatchmakingTest, ABattleAnnouncesItsTeammatesThenItsOpponentsInTheSecondFrame) {
  mode->SetValue(Mode::Battle);
  WriteContent("data/test/mm_scene.yaml", "assets: {chosen: {is: PvPArenaVariable, m_InitialValue: test/mm/arena}}");
  std::vector<Ref<PlayerInfoVariable>> seats;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnOpponentFounded, this, [&](const EventParams& p) {
    // Parameter 0 is the arena and parameter 1 the seat. There is one event for each contestant,
    // so the order of `seats` is the order of the announcements.
    EXPECT_EQ(p.Get<Ref<QZPvPArenaSO>>(0), arena);
    seats.push_back(p.Get<Ref<PlayerInfoVariable>>(1));
  });
  const Ref<SceneObject> manager = Spawn(R"(components:
  - QZPvPMatchMakingManager:
      m_OpponentFoundedEventCode: QZPvPEventCode.OnOpponentFounded
      m_ChosenArenaVariable: test/mm_scene/chosen
      m_ChosenModeVariable: test/mm/mode
      m_MatchmakingSO: test/mm/matchmaking)");
  // Nothing may be announced in the first frame; all seven come together in the second.
  RunFrames(1);
  EXPECT_TRUE(seats.empty());
  RunFrames(1);
  ASSERT_EQ(seats.size(), 7u);
  std::vector<Ref<Sprite>> avatars;
  for (const auto& seat : seats) {
    const auto bot = seat->value()->Cast<QZBotInfo>();
    ASSERT_TRUE(bot && bot->robotStatsSO);
    avatars.push_back(bot->personalInfo->avatar());
  }
  // Sorting by address puts equal avatars side by side, so finding no equal neighbours proves that
  // no two bots share one.
  std::ranges::sort(avatars, {}, [](const Ref<Sprite>& s) { return s.get(); });
  EXPECT_EQ(std::ranges::adjacent_find(avatars), avatars.end());

  // The seats, and the robots built for them, go with the match: nothing piles up from match to match. The
  // matchmaker keeps the chassis stats of the last opponent it built until it builds the next.
  std::vector<Ref<Asset>> madeForTheMatch;
  std::vector<Ref<Asset>> chassisCopies;
  for (const auto& seat : seats) {
    const auto stats = seat->value()->Cast<QZBotInfo>()->robotStatsSO;
    // Besides the seat and the stats, the variables inside the stats are made for the match and
    // must go with it.
    madeForTheMatch.insert(madeForTheMatch.end(), {seat, stats, stats->chassisInUse, stats->skillInUse});
    chassisCopies.push_back(stats->chassisInUse->value());
  }
  // The references collected above do not keep the assets alive: one whose asset is destroyed
  // reads as false, which the checks below rely on.
  DestroyNow(manager);
  RunFrames(3);
  for (const Ref<Asset>& asset : madeForTheMatch) EXPECT_FALSE(asset);
  EXPECT_LE(std::ranges::count_if(chassisCopies, [](const Ref<Asset>& copy) { return bool(copy); }), 1);
}

// A bet below the highest arena reached is paid as bet, but fought against the tables of the rung under the highest.
TEST_F(MatchmakingTest, ABattleIsPaidByTheArenaBetOnAndShapedByTheArenaItStandsFor) {
  mode->SetValue(Mode::Battle);
  WriteContent("data/test/mm_bet.yaml", R"(
assets:
  ladder: {is: PvPTournamentSO, m_Arenas: [test/mm/bare, test/mm/arena, ./top]}
  top:
    is: QZPvPArenaSO
    m_guid: mm-top
    m_Tournament: ./ladder
    m_ChosenModeVariable: test/mm/mode
    m_ItemModules: {UnlockableItemModule: {m_DefaultIsUnlocked: true}}
  reward:
    is: QZPvPArenaSO
    m_guid: mm-reward
    m_ChosenModeVariable: test/mm/mode
    m_ModeConfigs: {Battle: {m_MatchTime: 90, m_NumOfContestant: 4}}
  highest: {is: CurrentHighestArenaVariable, m_TournamentSO: ./ladder}
  bet: {is: BattleBetArenaVariable, m_InitialValue: ./reward, _highestArenaVar: ./highest, _pvpTournamentSO: ./ladder}
  chosen: {is: PvPArenaVariable, m_InitialValue: test/mm/bare})");
  // The ladder runs bare, arena, top. Top is unlocked by default and so is the highest reached,
  // which leaves `test/mm/arena`, the rung with bodies, as the one under it.
  const auto reward = Content::Load<QZPvPArenaSO>("test/mm_bet/reward");
  std::vector<Ref<PlayerInfoVariable>> seats;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnOpponentFounded, this, [&](const EventParams& p) {
    EXPECT_EQ(p.Get<Ref<QZPvPArenaSO>>(0), reward);
    seats.push_back(p.Get<Ref<PlayerInfoVariable>>(1));
  });
  // The reward arena has no bodies of its own: a robot comes only from the tables of the rung under the highest.
  Spawn(R"(components:
  - QZPvPMatchMakingManager:
      m_OpponentFoundedEventCode: QZPvPEventCode.OnOpponentFounded
      m_ChosenArenaVariable: test/mm_bet/chosen
      m_BattleBetArenaVariable: test/mm_bet/bet
      m_ChosenModeVariable: test/mm/mode
      m_MatchmakingSO: test/mm/matchmaking)");
  RunFrames(2);
  // The arena that shapes the battle has 8 contestants and would give 7 seats; the reward arena
  // has 4 and gives 3.
  ASSERT_EQ(seats.size(), 3u) << "the reward arena's own count of contestants, less the player";
  for (const auto& seat : seats) {
    const auto bot = seat->value()->Cast<QZBotInfo>();
    ASSERT_TRUE(bot && bot->robotStatsSO);
  }
}

TEST_F(MatchmakingTest, EveryShippedArenaCanShapeItsContestants) {
  const auto shipped = Content::Load<QZPvPMatchMakingSO>("matchmaking/matchmaking/matchmaking");
  ASSERT_FALSE(shipped->defaultMatchmakingInput.emptyConditionList.empty());
  ASSERT_FALSE(shipped->defaultMatchmakingInput.emptyConditionListTeammate.empty());
  // Adds up the probabilities of a table's entries. They have to come to 1, as each table is meant
  // to describe one complete draw.
  const auto sum = [](const auto& entries) {
    float total = 0;
    for (const auto& entry : entries) total += entry.Probability();
    return total;
  };
  int arenas = 0;
  for (const auto& each : Content::Load<PvPTournamentSO>("arenas/ladder/ladder")->arenas()) {
    const auto arena = each.As<QZPvPArenaSO>();
    // Passes over rungs of another arena type as well as those without bodies.
    if (!arena || arena->ChassisParts().empty()) continue;  // the rung beyond the last arena
    ++arenas;
    SCOPED_TRACE(arena->name());
    EXPECT_TRUE(shipped->InputsOf(arena));
    for (auto* table : {&arena->profileTableNormal(), &arena->profileTablePlayerBias(),
                        &arena->profileTableOpponentBias(), &arena->profileTableNormal_Battle(),
                        &arena->profileTablePlayerBias_Battle(), &arena->profileTableOpponentBias_Battle()}) {
      EXPECT_NEAR(sum(table->statsScoreDiffRngInfos()), 1.f, 1e-5f);
      EXPECT_NEAR(sum(table->aiProfileRngInfos()), 1.f, 1e-5f);
    }
    const auto& battle = arena->ModeConfigs().at(Mode::Battle);
    EXPECT_EQ(battle.numOfContestant(), 8);
    for (const auto& scripted : arena->BattleScriptedBots()) {
      // A scripted battle has to name a bot for each seat but the player's, which is seven.
      EXPECT_EQ(static_cast<int>(scripted.bots.size()), battle.numOfContestant() - 1);
    }
  }
  // Guards the loop itself: if arenas were skipped by mistake, their checks would not run and the
  // test would pass without them.
  EXPECT_EQ(arenas, 6);
}

// Every bot of a battle is sized to the best robot the player could field, and the player's own often lags far behind
// it. For a player who fields all of that robot and for one who fields a sixth of it, the shipped battle tables keep
// the rivals within 15% of the whole team, except for the kinder battles after a losing streak or an upgrade, which
// lean towards the player but never by more than a quarter.
TEST_F(MatchmakingTest, TheShippedBattleTablesKeepTheTeamsLevel) {
  const auto shipped = Content::Load<QZPvPMatchMakingSO>("matchmaking/matchmaking/matchmaking");
  Content::Load<ModeVariable>("arenas/chosen_mode")->SetValue(Mode::Battle);
  const auto number = Content::Load<IntVariable>("matchmaking/matchmaking/decoding_number_battle");
  for (const auto& each : Content::Load<PvPTournamentSO>("arenas/ladder/ladder")->arenas()) {
    const auto arena = each.As<QZPvPArenaSO>();
    if (!arena || arena->ChassisParts().empty()) continue;
    // Past the first battles, which are matched by hand.
    arena->SetTotalNumOfWonMatches(Mode::Battle, 10);
    for (const int condition : {40, 10, 11, 12, 20, 21, 30}) {
      // The number steers which battle table is drawn from, so each condition is measured
      // separately.
      number->SetValue(condition);
      const bool kinder = condition == 10 || condition == 11 || condition == 20;
      // Strengths are in units of the best robot, so `own` is 1 for a player fielding it and 1/6
      // for one far behind.
      for (const float own : {1.f, 1.f / 6}) {
        int close = 0;
        constexpr int kBattles = 200;
        for (int battle = 0; battle < kBattles; ++battle) {
          // Draws new factors on each call, so the 200 rounds sample the tables.
          shipped->SetupForBattleMode(arena, 7);
          const auto& factors = shipped->battleBotScoreList();
          ASSERT_EQ(factors.size(), 7u);
          const float team = own + factors[0] + factors[1] + factors[2];
          // With every factor at 1 and `own` at 1/6, the team is 1/6 + 3 = 3.17. The reference is
          // 1 - (1 - 1/6) / 5 = 0.83, so the rivals are 3.33 and the ratio is 1.05. With `own` at
          // 1 the ratio is exactly 1.
          const float rivals =
              (factors[3] + factors[4] + factors[5] + factors[6]) * QZPvPMatchMakingSO::RivalsReference(1.f, own);
          const float ratio = rivals / team;
          // An ordinary battle counts when the ratio lies between 0.85 and 1.15. A kinder one may
          // fall to 0.75, but its upper bound stays the same.
          close += kinder ? ratio > 0.75f && ratio < 1.15f : std::abs(ratio - 1) < 0.15f;
        }
        // The draws are random, so 180 of the 200 battles have to be within bounds, not all of
        // them.
        EXPECT_GE(close, kBattles * 9 / 10) << arena->name() << ", condition " << condition << ", own " << own;
      }
    }
  }
}

// The robot that the first fight hands over and the one matchmaking sizes its rivals against are on one scale, and the
// shipped medal clamps leave a beginner's rivals at that strength.
TEST_F(MatchmakingTest, ABeginnersRivalsAreSizedToTheRobotTheFirstFightGives) {
  Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
  const auto shipped = Content::Load<QZPvPMatchMakingSO>("matchmaking/matchmaking/matchmaking");
  const auto first = Content::Load<PvPTournamentSO>("arenas/ladder/ladder")->arenas()[0].As<QZPvPArenaSO>();
  Content::Load<ItemSOVariable>("parts/loadout/upper_1")->SetValue(Content::Load<ItemSO>("parts/guns/pea_shooter"));
  Content::Load<ItemSOVariable>("parts/loadout/upper_2")->SetValue(Content::Load<ItemSO>("parts/guns/rattler"));
  const auto robot = Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats");
  // The guns were changed just above; the stats are recalculated before `value` is read, so that
  // it includes them.
  robot->ForceUpdateStats();
  const float own = robot->value();
  const float best = shipped->FindPlayerBestChassisScore(first, true);
  EXPECT_NEAR(best / own, 1.f, 0.15f) << best << " against " << own;  // the wheels count only on the own robot

  const auto& clamps = shipped->OverallScoreClamps();
  ASSERT_FALSE(clamps.empty());
  // The first row has to leave room on both sides: for a best of 100 its floor must be below 70
  // and its ceiling above 130, or the clamp would decide the rivals' strength.
  EXPECT_LT(clamps[0].scoreRange.x, best * 0.7f);
  EXPECT_GT(clamps[0].scoreRange.y, best * 1.3f);
}

// A battle's rivals face the player's robot as it stands, a fifth of the way from the best one it could field; its
// teammates, and a duel's rival, are sized to that best.
TEST_F(MatchmakingTest, ABattlesRivalsFaceThePlayersRobotAsFielded) {
  Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
  CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Medal)->SetValue(1500);
  const auto shipped = Content::Load<QZPvPMatchMakingSO>("matchmaking/matchmaking/matchmaking");
  shipped->SetOverallScoreClamps({});  // the strengths as they are, not held at the medals' floor
  const auto arena = Content::Load<PvPTournamentSO>("arenas/ladder/ladder")->arenas()[4].As<QZPvPArenaSO>();
  // Ten wins in both modes take the player past the first matches, which are made by hand and not
  // by these calculations.
  for (const Mode each : {Mode::Normal, Mode::Battle}) arena->SetTotalNumOfWonMatches(each, 10);
  const auto robot = Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats");
  robot->ForceUpdateStats();
  const float own = robot->value();  // the starter body without a gun
  const auto chosen = Content::Load<ModeVariable>("arenas/chosen_mode");
  chosen->SetValue(Mode::Battle);
  const float best = shipped->FindPlayerBestChassisScore(arena, true);
  // The gap must be at least a fifth of the best. A fifth of that gap is 4% of the best, far more
  // than the tolerance below, so the shift cannot be missed.
  ASSERT_LT(own, best * 0.8f);
  const auto reference = [&](bool isOpponent) {
    float factor = 0;
    const float target = shipped->CalcTargetStrength(arena, isOpponent, &factor);
    // Dividing by the factor that was drawn removes the chance from the target and leaves the
    // strength it was based on.
    return target / factor;
  };
  // With a best of 100 and an own robot of 50, the reference is 100 - 50 / 5 = 90.
  EXPECT_NEAR(reference(true), best - (best - own) / 5, best * 1e-4f);
  EXPECT_NEAR(reference(false), best, best * 1e-4f);
  chosen->SetValue(Mode::Normal);
  EXPECT_NEAR(reference(true), best, best * 1e-4f);
  // The plain formula would give 100 + 50 / 5 = 110 here, so the result must be held at the best.
  EXPECT_EQ(QZPvPMatchMakingSO::RivalsReference(100.f, 150.f), 100.f) << "a robot beyond the best changes nothing";
}

// A player who stays in the first arena grows out of the first fight's robot with the arena's own parts: each owned and
// upgraded halfway. The first medal row must not hold a battle's bots below that robot, or every bot of both teams
// stands at the row's bound, the teammates lose the edge their table gives them, and a player whose robot lags behind
// its best fights from below.
TEST_F(MatchmakingTest, TheFirstMedalRowLeavesAPlayerOfTheFirstArenaItsTeamsEdge) {
  Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
  const auto shipped = Content::Load<QZPvPMatchMakingSO>("matchmaking/matchmaking/matchmaking");
  const auto first = Content::Load<PvPTournamentSO>("arenas/ladder/ladder")->arenas()[0].As<QZPvPArenaSO>();
  // Guns, fronts and bodies go into one list, since each of them is to be unlocked and upgraded
  // alike.
  std::vector<Ref<QZPartSO>> parts(first->UpperParts().begin(), first->UpperParts().end());
  parts.insert(parts.end(), first->FrontParts().begin(), first->FrontParts().end());
  for (const auto& chassis : first->ChassisParts()) parts.push_back(chassis);
  for (const auto& part : parts) {
    // A part is unlocked first and then raised to half its maximum: one with a maximum of 10 stops
    // at level 5.
    part->TryUnlockIgnoreRequirement(false, false);
    while (part->GetCurrentUpgradeLevel() < part->GetMaxUpgradeLevel() / 2) part->TryUpgradeIgnoreRequirement(false);
  }
  Content::Load<ModeVariable>("arenas/chosen_mode")->SetValue(Mode::Battle);
  const float best = shipped->FindPlayerBestChassisScore(first, false);
  const auto& clamps = shipped->OverallScoreClamps();
  // A second row has to exist for the first to end at some number of medals.
  ASSERT_GE(clamps.size(), 2u);
  EXPECT_EQ(clamps[0].triggeredTrophy, 0);
  // The teammates' table draws up to 1.12 times the best.
  EXPECT_GT(clamps[0].scoreRange.y, best * 1.12f) << "the first row holds a best robot of " << best;
}

// A developer's match: the written-out opponent, announced at once at the test loadout's strength, the game fast.
TEST_F(MatchmakingTest, InDeveloperModeTheTestSettingsReplaceTheSearch) {
  WriteContent("data/boot/game_data.yaml", "is: GameDataSO\nm_IsDevMode: true\n");
  WriteContent("data/test/dev.yaml", R"(
assets:
  chassis: {is: PPrefChassisSOVariable, m_Key: DevChassis, m_ItemListSOs: [parts/managers/body], m_InitialValue: parts/chassis/pip}
  settings:
    is: TestMatchMakingSO
    isTest: true
    isFakeStats: true
    scoreMultiplier: 2
    playerChassisSO: ./chassis
    enemyScriptedBot: {chassisSO: parts/chassis/scrappy, upper_1: parts/guns/rattler, front: parts/guns/thumper}
    _AIProfile: ai/profiles/hard)");
  Content::Load<ModeVariable>("arenas/chosen_mode")->SetValue(Mode::Normal);
  Ref<PlayerInfoVariable> announced;
  // A spawned object owns the listener in this test.
  const auto ears = Spawn("{}");
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnOpponentFounded, ears.get(), [&](const EventParams& parameters) {
    announced = parameters.Find<PlayerInfoVariable>(1);
  });
  Spawn(R"(components:
  - QZPvPMatchMakingManager:
      m_OpponentFoundedEventCode: QZPvPEventCode.OnOpponentFounded
      m_ChosenArenaVariable: arenas/ladder/chosen_arena
      m_ChosenModeVariable: arenas/chosen_mode
      m_MatchmakingSO: test/mm/matchmaking
      testMatchMakingSO: test/dev/settings)");
  // One frame is enough here, while the real search announces in its second.
  RunFrames(1);
  ASSERT_TRUE(announced);
  const auto bot = std::dynamic_pointer_cast<QZBotInfo>(announced->value());
  ASSERT_TRUE(bot);
  EXPECT_EQ(bot->aiProfile, Content::Load<QZ_AIProfile>("ai/profiles/hard"));
  const auto settings = Content::Load<TestMatchMakingSO>("test/dev/settings");
  // The multiplier of 2 applies to the score of the test loadout: a score of 100 asks for an
  // opponent of 200, give or take 5.
  EXPECT_NEAR(bot->robotStatsSO->value(), settings->GetPlayerScore() * 2.f, settings->GetPlayerScore() * 0.05f);
  // The rattler fits scrappy's gun slot; scrappy has no front for the thumper.
  const auto chassis = bot->robotStatsSO->chassisInUse->value().As<QZChassisSO>();
  ASSERT_TRUE(chassis);
  ASSERT_TRUE(chassis->slots[0].Part());
  EXPECT_EQ(chassis->slots[0].Part()->GetDisplayName(), "Rattler");
  EXPECT_EQ(Time::Scale(), 5.f);
  // Puts the time scale back, so the fast speed does not outlast this test.
  Time::SetScale(1.f);
}

class DecodingNumberTest : public MatchmakingTest {};

TEST_F(DecodingNumberTest, StreaksInTheHighestArenaSetTheCondition) {
  mode->SetValue(Mode::Normal);
  const auto number = Content::Load<MatchmakingDecodingNumber>("matchmaking/matchmaking/decoding_number");
  // The matches below are played in the highest arena reached, the one whose streaks are to move
  // the number.
  const auto highest = Content::Load<CurrentHighestArenaVariable>("arenas/ladder/highest_arena")->value();
  const auto home = highest.As<QZPvPArenaSO>();
  ASSERT_TRUE(home);
  Content::Load<ModeVariable>("arenas/chosen_mode")->SetValue(Mode::Normal);
  // Plays one match from preparation to completion. One enemy kill makes it 0:1, a defeat; none
  // makes it 0:0, which counts as a victory.
  const auto play = [&](int enemyKills) {
    const auto match = QZPvPMatch::CreateMatch(highest, Mode::Normal, {});
    GameEventHandler::Invoke(QZPvPEventCode::OnMatchPrepared, std::static_pointer_cast<PvPMatch>(match));
    const auto robot = Spawn("components: [{QZRobot: {m_TeamId: 2}}]")->Get<QZRobot>();
    RunFrames(1);
    for (int i = 0; i < enemyKills; ++i) robot->GetPlayerKDA()->AddKill();
    // No winner is named, as the outcome comes from the kills. The round has to end before the
    // completion is announced, so that the result is stored by then.
    match->EndRound(PvPMatch::CreateEndgameData(match, nullptr, false));
    GameEventHandler::Invoke(QZPvPEventCode::OnMatchCompleted, std::static_pointer_cast<PvPMatch>(match));
    // The robot must go before the next match. Left standing, its kills would turn the final
    // `play(0)` into a defeat.
    DestroyNow(robot->object());
  };
  const int start = number->value();
  play(1);
  EXPECT_EQ(number->value(), start + 1);
  EXPECT_EQ(number->m_TotalNumOfLostMatchesInColumn(), 1);
  play(1);  // the shipped threshold of two defeats
  // The second defeat in a row reaches the threshold, and the number jumps to 10, the first entry
  // of the lost list.
  EXPECT_EQ(number->value(), 10);
  play(0);
  // The next match moves on to the second entry, 11, although it was won. One victory ends the
  // losing streak but does not yet switch to another list.
  EXPECT_EQ(number->value(), 11);
  EXPECT_EQ(number->m_TotalNumOfLostMatchesInColumn(), 0);
  EXPECT_EQ(number->m_TotalNumOfWonMatchesInColumn(), 1);
}

}  // namespace
}  // namespace qz
