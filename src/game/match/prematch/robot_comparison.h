#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

class PlayerInfoVariable;

/// Health and attack of each side on a pre-match screen, as the robots' stats give them; nought for a seat without a
/// robot.
struct RobotComparison {
  static RobotComparison Of(const Ref<PlayerInfoVariable>& player, const Ref<PlayerInfoVariable>& opponent);

  float hP = 0.f, aP = 0.f, hO = 0.f, aO = 0.f;
};

/// One stat's labels, each side's plain one and its higher one: the side ahead shows its higher one, the other its
/// plain one, each with its number. A tie counts for the opponent.
struct StatLabels {
  Ref<Text> player, higherPlayer, opponent, higherOpponent;
};
void ShowStat(const StatLabels& labels, float player, float opponent);

/// Turns on the first child of the arrow toward the side ahead, the opponent's (right) on a tie.
void ShowStatArrow(const Ref<SceneObject>& left, const Ref<SceneObject>& right, float player, float opponent);

}  // namespace qz
