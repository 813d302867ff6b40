#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/economy/currency_type.h"
#include "game/economy/resource_location_provider.h"
#include "game/foundation/prelude.h"
#include "game/match/mode.h"

namespace qz {

class GachaPack;
class PvPArenaSO;
class QZRobot;

/// What one match gave the player: decided once when it ends, shown by its end screens and paid once by the wallet.
struct MatchResult {
  struct Contestant {
    std::string name;
    int team = 0;
    int kills = 0;
    int assists = 0;
    int deaths = 0;
    bool isLocal = false;
  };

  /// The factors of rank and mode on a won match's prize.
  static float RewardMultiplier(Mode mode, CurrencyType currency, int rank);
  /// The factor of rank and mode on a lost match's medals.
  static float LoseMedalMultiplier(Mode mode, int rank);

  /// A duel or a boss fight: the arena's prizes times the factors of the player's rank, or its loss, never more medals
  /// than the player holds. `robots` gives the contestants' scores.
  static MatchResult OfDuel(Ref<PvPArenaSO> arena, Mode mode, bool victory, int rank,
                            const std::vector<Ref<QZRobot>>& robots);
  /// A battle: the medals of `medalArena`, and the share of the coin pool of `coinArena`, the one fought in, that the
  /// player's place by score earns.
  static MatchResult OfBattle(Ref<PvPArenaSO> medalArena, Ref<PvPArenaSO> coinArena, bool victory,
                              const std::vector<Ref<QZRobot>>& robots);

  /// Whether the wallet has paid it.
  bool IsPaid() const;
  /// Pays the medals and coins, with what `alsoGive` gives (a box, the counters that lead to one), in one claim.
  /// False when it was already paid.
  bool Pay(std::function<void()> alsoGive = {}) const;
  /// Opens the box won on the spot, once; false when there is none or it was opened.
  bool OpenBox() const;
  /// Pays the extra coins that a video multiplier adds, once.
  bool PayVideoMultiplier(float factor, const std::string& kind) const;
  /// What a multiplier turns the coins into.
  float CoinsTimes(float factor) const;

  std::string key;  ///< The claim: "match/" and the match's number.
  Mode mode = Mode::Normal;
  bool victory = false;
  int rank = 1;   ///< The player's place.
  int kills = 0;  ///< The player's.
  std::vector<Contestant> contestants;
  float medals = 0;  ///< Won, or lost when negative.
  float coins = 0;
  float medalMultiplier = 1;
  float coinMultiplier = 1;
  Ref<GachaPack> box;  ///< Won outright, when the screen opens it; boxes that go to a slot are given in `Pay`.
  ResourceLocationProvider medalPlace;
  ResourceLocationProvider coinPlace;
};

}  // namespace qz
