/*
 * Fills a contestant's card from its player info variable. Setting the variable runs `UpdateView`,
 * which reads the value once; nothing here listens for later changes, so a new value shows only
 * after another `UpdateView`. The robot's picture comes separately, through
 * `SetRobotRenderTexture`.
 */
#include "game/match/prematch/cards/qz_pvp_battle_mode_player_ui.h"

#include "engine/render/texture/render_texture.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/texture_image.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/widgets/looks/switchers.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/prematch/cards/qz_pvp_player_name_ui.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPBattleModePlayerUI) {
  REQUIRED(playerNameUI);
  FIELD(overallScore);
  FIELD(playerBackgroundFrame);
  FIELD(robotRenderRawImage);
  FIELD(m_IsPlayerTeam);
}

// Starts the name card without an identity, which hides its flag until a variable is set.
void QZPvPBattleModePlayerUI::OnCreate() { playerNameUI->SetPersonalInfo(nullptr); }

void QZPvPBattleModePlayerUI::UpdateView() {
  const auto info = playerInfoVariable ? playerInfoVariable->value() : nullptr;
  playerNameUI->SetPersonalInfo(info ? info->personalInfo : nullptr);
  const auto qz = std::dynamic_pointer_cast<QZPlayerInfo>(info);
  // Only a `QZPlayerInfo` carries robot stats; for any other info the score text stays as it was.
  if (overallScore && qz && qz->robotStatsSO) overallScore->SetText(ToRoundedText(qz->robotStatsSO->value()));
  if (playerBackgroundFrame) playerBackgroundFrame->ChangeSprite(m_IsPlayerTeam ? 1 : 2);
}

void QZPvPBattleModePlayerUI::SetRobotRenderTexture(Ref<engine::RenderTexture> texture) {
  if (!robotRenderRawImage) return;
  robotRenderRawImage->SetTexture(texture);
  // A later texture switches the picture on again.
  robotRenderRawImage->object()->SetActive(static_cast<bool>(texture));
}

int QZPvPBattleModePlayerUI::GetFrameIndex(const PersonalInfo* info) {
  if (!info) return 0;
  return info->isLocal() ? 1 : 2;
}

}  // namespace qz
