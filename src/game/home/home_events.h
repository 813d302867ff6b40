#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Navigation on the main screen.
ENGINE_ENUM(MainSceneEventCode,
    OnClickButtonLeaderBoard,
    OnClickButtonShop,
    OnClickButtonMain,
    OnClickButtonCharacter,
    OnClickButtonBattlePass,
    OnClickOnAnyButton,
    OnClickOnSelectingButton,
    OnShowPlayModePanel,
    OnManuallyClickButton,   // [ButtonType]: selects that tab as if it were tapped
    OnExitPreviousButton,    // [ButtonType of the tab that is left]
    ShowSettingsUI,
    HideSettingUI,
    ShowMainUICurrency,
    HideMainUICurrency,
    HideChangeNameUI);

/// The mode chooser opened or closed. No parameters.
ENGINE_ENUM(PlayModePopup, Enable, Disable);

}  // namespace qz
