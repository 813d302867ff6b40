/*
 * Registers the name popup's four data fields with the engine; no behaviour is defined here.
 */
#include "game/home/change_name_popup.h"

#include "game/foundation/variables/basic_variables.h"

namespace qz {

ENGINE_DESCRIBE(ChangeNamePopup) {
  FIELD(_isInited);
  FIELD(_isCanShow);
  FIELD(_visibility);
  FIELD(_highestAchievedMedal);
}

}  // namespace qz
