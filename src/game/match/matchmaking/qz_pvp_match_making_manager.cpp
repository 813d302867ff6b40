/*
 * Fills the coming match with computer contestants and announces each through an event that
 * carries the arena and a seat asset. OnStart takes one path: a developer's test opponent, a duel
 * search, a battle search, or nothing for a boss fight. The paths that find someone end in
 * Announce, which records the seat so that OnDestroy can destroy it. The battle path first
 * prepares the shared matchmaking asset, then starts one coroutine for each bot.
 */
#include "game/match/matchmaking/qz_pvp_match_making_manager.h"

#include "game/boss/battle_bet/battle_bet_arena_variable.h"
#include "game/cheats/test_match_making_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/home/mode_variable.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/matchmaking/qz_pvp_match_making_so.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPMatchMakingManager) {
  FIELD(m_OpponentFoundedEventCode);
  REQUIRED(m_ChosenArenaVariable);
  FIELD(m_BattleBetArenaVariable).Note("Without it a battle is fought for the chosen arena, against its tables.");
  REQUIRED(m_ChosenModeVariable);
  REQUIRED(m_MatchmakingSO);
  FIELD(testMatchMakingSO);
}

namespace {
constexpr float kTestTimeScale = 5.f;
}

void QZPvPMatchMakingManager::OnStart() {
  const auto arena = m_ChosenArenaVariable->value();
  // The test comes before the mode switch, so the chosen mode has no say in a developer's match.
  if (testMatchMakingSO && testMatchMakingSO->IsTest()) {
    // A developer's match: the written-out opponent at once, and the fight played fast.
    Time::SetScale(kTestTimeScale);
    Announce(arena, m_MatchmakingSO->FindOpponent(arena, *testMatchMakingSO));
    return;
  }
  switch (m_ChosenModeVariable->value()) {
    case Mode::Normal:
      Start(FindOpponentNormalModeSingleMatch_CR(arena));
      break;
    case Mode::Battle:
      Start(FindOpponentBattleModeTeamMatch_CR());
      break;
    case Mode::Boss:
      break;
  }
}

void QZPvPMatchMakingManager::OnDestroy() {
  for (const Ref<PlayerInfoVariable>& seat : seats) DestroyAsset(seat);
  seats.clear();
}

void QZPvPMatchMakingManager::Announce(Ref<PvPArenaSO> arena, const std::shared_ptr<QZPlayerInfo>& contestant) {
  const auto seat = CreateAsset<PlayerInfoVariable>();
  // Recorded whether or not an event code is set, so OnDestroy finds every seat made here.
  seats.push_back(seat);
  seat->SetValue(contestant);
  if (const auto code = m_OpponentFoundedEventCode.eventCode()) {
    GameEventHandler::Invoke(code, arena.As<QZPvPArenaSO>(), seat);
  }
}

Routine QZPvPMatchMakingManager::FindOpponentNormalModeSingleMatch_CR(Ref<PvPArenaSO> arena) {
  co_await m_MatchmakingSO->FindOpponent_CR(
      arena, [this, arena](std::shared_ptr<QZPlayerInfo> opponent) { Announce(arena, opponent); }, {});
}

bool QZPvPMatchMakingManager::HasNewAvatar(const QZPlayerInfo& candidate) const {
  const auto avatar = candidate.personalInfo ? candidate.personalInfo->avatar() : nullptr;
  for (const auto& known : opponentPersonalInfo) {
    // A candidate without personal info counts as having a null avatar. With nobody recorded yet,
    // the first candidate passes.
    if (known && known->avatar() == avatar) return false;
  }
  return true;
}

Routine QZPvPMatchMakingManager::FindOpponentBattleModeTeamMatch_CR() {
  co_await NextFrame();
  Ref<QZPvPArenaSO> rewardArena;
  Ref<QZPvPArenaSO> profileArena;
  if (m_BattleBetArenaVariable) {
    rewardArena = m_BattleBetArenaVariable->RewardArena();
    profileArena = m_BattleBetArenaVariable->OpponentProfileArena();
  } else {
    rewardArena = m_ChosenArenaVariable->value().As<QZPvPArenaSO>();
  }
  if (!rewardArena) {
    LogError("A battle needs one of the game's arenas");
    co_return;
  }
  // A bet on an arena the ladder does not know still finds opponents: those of the arena itself.
  if (!profileArena) profileArena = rewardArena;
  opponentPersonalInfo.clear();
  const int bots = rewardArena->numOfContestant() - 1;
  // The factors are drawn before the searches start, since each search picks its own by
  // battleBotIndex. They come from the profile arena, while the reward arena sets the head count
  // and goes out with the announcements.
  m_MatchmakingSO->SetupForBattleMode(profileArena, bots);
  const auto added = [this, rewardArena](std::shared_ptr<QZPlayerInfo> contestant) {
    opponentPersonalInfo.push_back(contestant->personalInfo);
    Announce(rewardArena, contestant);
  };
  const auto accepts = [this](const QZPlayerInfo& candidate) { return HasNewAvatar(candidate); };
  for (int i = 0; i < bots; ++i) {
    // Set before each start, because the search reads the index from the shared asset. With 8
    // contestants there are 7 bots: indexes 0 to 2 are teammates and 3 to 6 opponents, the same
    // split SetupForBattleMode uses.
    m_MatchmakingSO->battleBotIndex = i;
    if (i < 3) {
      Start(m_MatchmakingSO->FindTeammate_CR(profileArena, added, {}, accepts));
    } else {
      Start(m_MatchmakingSO->FindOpponent_CR(profileArena, added, {}, accepts));
    }
  }
}

}  // namespace qz
