/*
 * Copies the flag into the avatar button's interactable state on enable; a later change shows at
 * the next enable.
 */
#include "game/match/hud/player_detail_canvas_handle.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {

ENGINE_DESCRIBE(PlayerDetailCanvasHandle) {
  REQUIRED(_fTUE_PVP);
  REQUIRED(_avatarButton);
}

void PlayerDetailCanvasHandle::OnEnable() { _avatarButton->SetInteractable(_fTUE_PVP->value()); }

}  // namespace qz
