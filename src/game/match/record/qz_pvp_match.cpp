/*
 * Holds the rules of a match with any number of contestants: who is ranked where, who has won, and
 * what a finished round records. Ranks come from the list of those who dropped out, compared with
 * the number of contestants. The team verdict comes from the kill records of the robots, read live
 * until StoreFinalResult freezes it. Players are looked up through their variables at each call,
 * so a changed variable shows at once.
 */
#include "game/match/record/qz_pvp_match.h"

#include <algorithm>

#include "game/framework/scenes/object_find_cache.h"
#include "game/match/level/qz_level_controller.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPMatch) {}
ENGINE_DESCRIBE(QZPvPMatch::QZEndgameData) {}

std::shared_ptr<QZPvPMatch> QZPvPMatch::In(const EventParams& parameters, int index) {
  // A value stored under the base type is not found under this one, so both are tried. The cast
  // gives null for a match of another class.
  if (const auto exact = parameters.TryGet<std::shared_ptr<QZPvPMatch>>(index)) return *exact;
  if (const auto any = parameters.TryGet<std::shared_ptr<PvPMatch>>(index))
    return std::dynamic_pointer_cast<QZPvPMatch>(*any);
  return nullptr;
}

namespace {

// An unset variable reads as a null player, which leaves the callers one null check instead of
// two.
std::shared_ptr<PlayerInfo> ValueOf(const Ref<PlayerInfoVariable>& variable) {
  return variable ? variable->value() : nullptr;
}

}  // namespace

std::shared_ptr<QZPvPMatch> QZPvPMatch::CreateMatch(Ref<PvPArenaSO> arena, Mode mode,
                                                    std::vector<Ref<PlayerInfoVariable>> contestants) {
  // The match has to be owned by a shared pointer, because EndRound calls shared_from_this.
  auto match = std::make_shared<QZPvPMatch>();
  match->SetMode(mode);
  match->SetStatus(Status::Waiting);
  match->SetArenaSO(arena);
  match->m_Contestants = std::move(contestants);
  return match;
}

std::pair<int, int> QZPvPMatch::TeamKills() {
  int ownTeam = 0;
  int others = 0;
  for (const auto& robot : QZRobot::allRobots()) {
    if (!robot) continue;
    const auto& record = robot->GetPlayerKDA();
    // A robot without a record counts as 0 kills. With 3 and 2 kills in team 1 and 4 elsewhere the
    // result is {5, 4}.
    const int kills = record ? record->Kills : 0;
    (robot->TeamId() == 1 ? ownTeam : others) += kills;
  }
  return {ownTeam, others};
}

bool QZPvPMatch::IsTeamKillVictory(Mode mode) {
  const auto [ownTeam, others] = TeamKills();
  return mode == Mode::Boss ? ownTeam > others : ownTeam >= others;
}

std::shared_ptr<QZPvPMatch::QZEndgameData> QZPvPMatch::qzEndgameData() const {
  return std::dynamic_pointer_cast<QZEndgameData>(endgameData());
}

int QZPvPMatch::GetRank(const std::shared_ptr<PlayerInfo>& playerInfo) const {
  const auto& order = m_SurvivingContestantOrders;
  // With 4 contestants and 2 of them out, the latest to drop out has position 0 and gets 0 + 4 - 2
  // + 1 = 3, the earlier one gets 4. Someone not in the list has position -1 and gets 2.
  const auto found = std::ranges::find(order, playerInfo);
  const int position = found == order.end() ? -1 : static_cast<int>(found - order.begin());
  return position + static_cast<int>(m_Contestants.size()) - static_cast<int>(order.size()) + 1;
}

void QZPvPMatch::AddSurvivor(const std::shared_ptr<PlayerInfo>& playerInfo) {
  auto& order = m_SurvivingContestantOrders;
  // A contestant already in the list keeps its place, so a repeated report does not shift the
  // ranks.
  if (std::ranges::find(order, playerInfo) == order.end()) order.insert(order.begin(), playerInfo);
  // In a duel the first one out makes the list 1 long, and 2 == 1 + 1 brings in the other at the
  // front, with rank 1.
  if (m_Contestants.size() != order.size() + 1) return;
  for (const auto& variable : m_Contestants) {
    const auto contestant = ValueOf(variable);
    if (std::ranges::find(order, contestant) == order.end()) {
      order.insert(order.begin(), contestant);
      return;
    }
  }
}

bool QZPvPMatch::CheckVictoryStatus(const std::shared_ptr<PlayerInfo>& playerInfo) const {
  if (m_Mode == Mode::Battle) return GetRank(playerInfo) < 3;
  const auto data = endgameData();
  // The winner is checked for null first, or a null player would match a result without a winner.
  return data && data->winner() && data->winner() == playerInfo;
}

bool QZPvPMatch::isAbleToComplete() const { return m_Mode == Mode::Battle || PvPMatch::isAbleToComplete(); }

bool QZPvPMatch::IsLeftByPlayer(const EndgameData& data) const {
  // The one who leaves loses the round, so a round left with the player not winning was left by the player.
  return data.isAnyContestantAFK() && !(data.winner() && data.winner() == GetLocalPlayerInfo());
}

bool QZPvPMatch::isVictory() const {
  if (m_FinalVictory) return *m_FinalVictory;
  return IsTeamKillVictory(m_Mode);
}

void QZPvPMatch::StoreFinalResult(std::shared_ptr<EndgameData> endgameData) {
  // Without a result the verdict is false. It is fixed before the base class stores the result, so
  // isVictory already gives the final answer there.
  m_FinalVictory = endgameData && !IsLeftByPlayer(*endgameData) && IsTeamKillVictory(m_Mode);
  PvPMatch::StoreFinalResult(std::move(endgameData));
}

void QZPvPMatch::EndRound(std::shared_ptr<EndgameData> endgameData) {
  if (!endgameData) return;
  const auto self = std::static_pointer_cast<PvPMatch>(shared_from_this());
  // Winner and absence are carried over into a new result of this class, which qzEndgameData can
  // later cast to. Without a level the remaining time stays 0 and reads as time up.
  auto data = CreateEndgameData<QZEndgameData>(self, endgameData->winner(), endgameData->isAnyContestantAFK());
  if (const auto level = ObjectFindCache<QZLevelController>::Get()) data->remainingTime = level->RemainingTime();
  PvPMatch::EndRound(std::move(data));
}

void QZPvPMatch::PrepareMatch() {
  if (m_Contestants.empty()) {
    LogError("Bruhhh???");
    return;
  }
  NotifyEventMatchPrepared();
}

std::shared_ptr<PlayerInfo> QZPvPMatch::GetLocalPlayerInfo() const {
  for (const auto& variable : m_Contestants) {
    if (const auto contestant = ValueOf(variable); contestant && contestant->isLocal()) return contestant;
  }
  return nullptr;
}

std::shared_ptr<PlayerInfo> QZPvPMatch::GetOpponentInfo() const {
  for (const auto& variable : m_Contestants) {
    // The first contestant in list order who is not local, even when there are several opponents.
    if (const auto contestant = ValueOf(variable); contestant && !contestant->isLocal()) return contestant;
  }
  return nullptr;
}

}  // namespace qz
