/*
 * Keeps the score of one robot and calls OnChangedKDA after each change to a count.
 */
#include "game/robot/health/player_kda.h"

#include <fmt/format.h>

namespace qz {

void PlayerKDA::TakeBackKill() {
  // At zero nothing changes, so listeners are not called either.
  if (Kills <= 0) return;
  --Kills;
  Changed();
}

void PlayerKDA::AddKill() {
  ++Kills;
  Changed();
}

void PlayerKDA::AddDeath() {
  ++Deaths;
  Changed();
}

void PlayerKDA::AddAssist() {
  ++Assists;
  Changed();
}

float PlayerKDA::GetKDA() const {
  const float credit = static_cast<float>(Kills + Assists);
  // 3 kills and 2 assists over 2 deaths give 2.5.
  return Deaths == 0 ? credit : credit / static_cast<float>(Deaths);
}

std::string PlayerKDA::ToString() const {
  return fmt::format("{0} - K: {1} D: {2} A: {3} (KDA: {4:.2f})", PlayerName, Kills, Deaths, Assists, GetKDA());
}

void PlayerKDA::Changed() {
  if (OnChangedKDA) OnChangedKDA(*this);
}

}  // namespace qz
