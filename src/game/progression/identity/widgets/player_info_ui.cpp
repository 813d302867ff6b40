/*
 * Copies name, avatar and flag of the contestant in a seat variable into the parts that are set.
 * It does not subscribe to the variable, so a new contestant appears at the next ShowInfo.
 */
#include "game/progression/identity/widgets/player_info_ui.h"

#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(PlayerInfoUI) {
  FIELD(m_PlayerName);
  FIELD(m_AvatarImage);
  FIELD(m_NationalFlagImage);
  REQUIRED(m_InfoVariableOfMine);
  ACTION(ShowInfo);
}

void PlayerInfoUI::ShowInfo() {
  const auto contestant = m_InfoVariableOfMine->value();
  const auto identity = contestant ? contestant->personalInfo : nullptr;
  // An empty seat, or a contestant without an identity, leaves the earlier contents standing.
  if (!identity) return;
  if (m_PlayerName) m_PlayerName->SetText(identity->name());
  if (m_AvatarImage) m_AvatarImage->SetSprite(identity->avatar());
  if (m_NationalFlagImage) m_NationalFlagImage->SetSprite(identity->nationalFlag());
}

}  // namespace qz
