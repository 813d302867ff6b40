#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qz {

/// Kills, deaths and assists of one robot in a match.
class PlayerKDA {
 public:
  explicit PlayerKDA(std::string playerName) : PlayerName(std::move(playerName)) {}

  void AddKill();
  /// A wreck undone by a revive is no kill.
  void TakeBackKill();
  void AddDeath();
  void AddAssist();
  /// Kills and assists for each death; without deaths, their sum.
  float GetKDA() const;
  std::string ToString() const;

  std::function<void(PlayerKDA&)> OnChangedKDA;
  std::string PlayerName;
  int Kills = 0;
  int Deaths = 0;
  int Assists = 0;

 private:
  void Changed();
};

}  // namespace qz
