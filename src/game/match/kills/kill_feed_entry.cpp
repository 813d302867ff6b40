/*
 * Both robots go through the same name and colour rules. A missing robot, such as the killer of a
 * death nobody caused, gives an empty name in the opponent colour, so the line can still be
 * filled.
 */
#include "game/match/kills/kill_feed_entry.h"

#include "engine/text/text.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(KillFeedEntry) {
  FIELD(localPlayerColor);
  FIELD(allyColor);
  FIELD(opponentColor);
  REQUIRED(killerNameText);
  REQUIRED(victimNameText);
}

namespace {

std::string NameOf(const Ref<QZRobot>& robot) {
  const auto info = robot ? robot->PersonalInfo() : nullptr;
  return info ? info->name() : std::string();
}

}  // namespace

void KillFeedEntry::SetData(const Ref<QZRobot>& killer, const Ref<QZRobot>& victim) {
  killerNameText->SetText(NameOf(killer));
  killerNameText->SetColor(GetColor(killer));
  victimNameText->SetText(NameOf(victim));
  victimNameText->SetColor(GetColor(victim));
}

Color KillFeedEntry::GetColor(const Ref<QZRobot>& robot) const {
  if (!robot) return opponentColor;
  // Tested before the team, so the local player's colour wins over the ally colour on team 1.
  if (const auto info = robot->PersonalInfo(); info && info->isLocal()) return localPlayerColor;
  return robot->TeamId() == 1 ? allyColor : opponentColor;
}

}  // namespace qz
