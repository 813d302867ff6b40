/*
 * Reads health and attack from each side's robot and shows them so that the side ahead stands out.
 * Of gathers the four numbers, and ShowStat and ShowStatArrow then take one stat at a time. Both
 * use the same test, player <= opponent, so labels and arrow agree on who leads.
 */
#include "game/match/prematch/robot_comparison.h"

#include <utility>

#include "engine/text/text.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/items/parts/stats/part_stats.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/progression/identity/player_info.h"

namespace qz {
namespace {

std::pair<float, float> HealthAndAttack(const Ref<PlayerInfoVariable>& seat) {
  const auto info = seat ? std::dynamic_pointer_cast<QZPlayerInfo>(seat->value()) : nullptr;
  // The cast also gives null for player info of another kind, so a break anywhere on the way to
  // the stats yields two zeros.
  if (!info || !info->robotStatsSO || !info->robotStatsSO->stats()) return {0.f, 0.f};
  const auto stats = info->robotStatsSO->stats();
  return {stats->GetHealth().value, stats->GetAttack().value};
}

void SetNumber(const Ref<Text>& text, float value) {
  if (text) text->SetText(ToRoundedText(RoundToInt(value)));
}

}  // namespace

RobotComparison RobotComparison::Of(const Ref<PlayerInfoVariable>& player, const Ref<PlayerInfoVariable>& opponent) {
  RobotComparison c;
  std::tie(c.hP, c.aP) = HealthAndAttack(player);
  std::tie(c.hO, c.aO) = HealthAndAttack(opponent);
  return c;
}

void ShowStat(const StatLabels& labels, float player, float opponent) {
  // Compares the unrounded values: 100.4 against 100.2 puts the player ahead though both round to
  // 100.
  const bool behind = player <= opponent;
  SetActive(labels.player, behind);
  SetActive(labels.higherPlayer, !behind);
  SetActive(labels.opponent, !behind);
  SetActive(labels.higherOpponent, behind);
  // Only the label just switched on gets the number; the hidden one keeps its old text.
  SetNumber(behind ? labels.player : labels.higherPlayer, player);
  SetNumber(behind ? labels.higherOpponent : labels.opponent, opponent);
}

void ShowStatArrow(const Ref<SceneObject>& left, const Ref<SceneObject>& right, float player, float opponent) {
  const Ref<SceneObject>& toward = player <= opponent ? right : left;
  if (toward && toward->ChildCount() > 0) toward->Child(0)->SetActive(true);
}

}  // namespace qz
