/*
 * Fills one row of the board from a robot: its team colour, identity, rank points and fight
 * record. Init does all the work in one pass and keeps no link to the robot, so a row shows the
 * numbers as they stood at the call. Pointers described with FIELD are tested before use, while
 * those described with REQUIRED are used directly.
 */
#include "game/match/board/kda_ui_row.h"

#include "engine/core/math/random.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(KDAUIRow) {
  FIELD(m_PlayerLocalColor);
  FIELD(m_OtherColor);
  FIELD(m_BackGround);
  FIELD(m_Avatar);
  FIELD(m_Flag);
  REQUIRED(m_PlayerName);
  FIELD(m_TrophyRankText);
  REQUIRED(m_KillsText);
  REQUIRED(m_DeathsText);
  REQUIRED(m_AssistText);
  FIELD(m_BlueTeamColor);
  FIELD(m_RedTeamColor);
}

namespace {

// The first fighting robot whose info is local supplies the figure. With none in the list the
// result is 0, and the rows of other robots then show 0 too.
float LocalPoints() {
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (const auto info = robot->PersonalInfo(); info && info->isLocal()) return info->GetTotalNumOfPoints();
  }
  return 0.f;
}

}  // namespace

void KDAUIRow::Init(const Ref<QZRobot>& robot, const std::shared_ptr<QZPvPMatch>&) {
  const auto info = robot->PersonalInfo();
  const bool local = info && info->isLocal();
  if (m_BackGround) m_BackGround->SetColor(robot->TeamId() == 1 ? m_BlueTeamColor : m_RedTeamColor);
  if (m_Avatar) m_Avatar->SetSprite(info ? info->avatar() : nullptr);
  if (m_Flag) m_Flag->SetSprite(info ? info->nationalFlag() : nullptr);
  m_PlayerName->SetText(info ? info->name() : std::string());
  m_PlayerName->SetColor(local ? m_PlayerLocalColor : m_OtherColor);
  if (m_TrophyRankText) {
    // Computer contestants show the player's own total give or take a tenth, drawn anew each time.
    const float own = LocalPoints();
    // With own at 1000 the factor adds between -100 and 100, so the row shows about 900 to 1100.
    const float points = local ? own : own + own * Random().Range(-0.1f, 0.1f);
    m_TrophyRankText->SetText(ToRoundedText(points));
  }
  const auto& kda = robot->GetPlayerKDA();
  m_KillsText->SetText(fmt::format("{}", kda ? kda->Kills : 0));
  m_DeathsText->SetText(fmt::format("{}", kda ? kda->Deaths : 0));
  m_AssistText->SetText(fmt::format("{}", kda ? kda->Assists : 0));
}

}  // namespace qz
