/*
 * Draws one stat for both sides. Each value setter redraws the pair, so after the first of two
 * setters the colours still compare against the other side's old value.
 */
#include "game/match/prematch/cards/qz_pvp_stat_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/match/prematch/cards/qz_stat_icon_mapping_so.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPStatUI) {
  FIELD(statID);
  REQUIRED(playerStat);
  REQUIRED(opponentStat);
  FIELD(statIcon);
  FIELD(higherStatColor);
  FIELD(lowerStatColor);
  FIELD(statIconMappingSO);
  FIELD(playerStatValue);
  FIELD(opponentStatValue);
}

void QZPvPStatUI::OnCreate() {
  // The icon is picked once, at creation.
  if (statIcon && statIconMappingSO) statIcon->SetSprite(statIconMappingSO->GetStatIcon(statID));
}

void QZPvPStatUI::UpdateView() {
  // Both comparisons include equality, so a tie gives both sides the higher colour. They use the
  // unrounded values: 10.4 against 10.2 reads 10 on both sides, yet in two colours.
  playerStat->SetColor(playerStatValue >= opponentStatValue ? higherStatColor : lowerStatColor);
  opponentStat->SetColor(playerStatValue <= opponentStatValue ? higherStatColor : lowerStatColor);
  playerStat->SetText(ToRoundedText(RoundToInt(playerStatValue)));
  opponentStat->SetText(ToRoundedText(RoundToInt(opponentStatValue)));
}

}  // namespace qz
