/*
 * Copies an identity's avatar, flag and name to whichever of the three widgets are assigned.
 */
#include "game/match/prematch/cards/qz_pvp_player_name_ui.h"

#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPPlayerNameUI) {
  FIELD(avatar);
  FIELD(flagIcon);
  FIELD(nameLabel);
}

void QZPvPPlayerNameUI::UpdateView() {
  if (!personalInfo) {
    if (flagIcon) flagIcon->object()->SetActive(false);
    return;
  }
  if (avatar) avatar->SetSprite(personalInfo->avatar());
  if (flagIcon) {
    // An earlier call without an identity may have hidden the flag, so it is switched on again
    // here.
    flagIcon->object()->SetActive(true);
    flagIcon->SetSprite(personalInfo->nationalFlag());
  }
  if (nameLabel) nameLabel->SetText(personalInfo->name());
}

}  // namespace qz
