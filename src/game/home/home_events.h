#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

enum class ButtonType : int;

/// Navigation on the main screen.
QZ_EVENT_CODES(MainSceneEventCode,
    (OnClickButtonLeaderBoard),
    (OnClickButtonShop),
    (OnClickButtonMain),
    (OnClickButtonCharacter),
    (OnClickButtonBattlePass),
    (OnClickOnAnyButton),
    (OnClickOnSelectingButton),
    (OnShowPlayModePanel),
    (OnManuallyClickButton, ButtonType),  // selects that tab as if it were tapped
    (OnExitPreviousButton, ButtonType),  // of the tab that is left
    (ShowSettingsUI),
    (HideSettingUI),
    (ShowMainUICurrency),
    (HideMainUICurrency),
    (HideChangeNameUI));

/// The mode chooser opened or closed.
QZ_EVENT_CODES(PlayModePopup, (Enable), (Disable));

}  // namespace qz
