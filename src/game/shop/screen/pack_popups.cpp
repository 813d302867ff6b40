#include "game/shop/screen/pack_popups.h"

#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/framework/visibility/hidden_group.h"

namespace qz {

ENGINE_DESCRIBE(IAPGemPackPopup) {
  REQUIRED(visibility);
  ACTION(Show);
  ACTION(Hide);
}

void IAPGemPackPopup::OnCreateInstance() { HideGroupUntilShown(visibility->object()); }
void IAPGemPackPopup::Show() { visibility->Show(); }
void IAPGemPackPopup::Hide() { visibility->Hide(); }

ENGINE_DESCRIBE(CoinPackPopup) {
  REQUIRED(visibility);
  ACTION(Show);
  ACTION(Hide);
}

void CoinPackPopup::OnCreateInstance() { HideGroupUntilShown(visibility->object()); }
void CoinPackPopup::Show() { visibility->Show(); }
void CoinPackPopup::Hide() { visibility->Hide(); }

}  // namespace qz
