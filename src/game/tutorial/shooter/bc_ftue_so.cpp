/*
 * Describes the fields of the shooter tutorial's asset and fills the two upper weapon slots from
 * its defaults.
 */
#include "game/tutorial/shooter/bc_ftue_so.h"

#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_part_so.h"

namespace qz {

ENGINE_DESCRIBE(BCFTUESO) {
  FIELD(EnemyHealth);
  FIELD(WeaponUpgradeFTUEPPref);
  FIELD(WeaponNewFTUEPPref);
  REQUIRED(FTUEFightPPref);
  FIELD(FTUEStartFirstMatch);
  FIELD(FTUEInFirstMatch);
  FIELD(FTUEOpenBuildUI);
  FIELD(FTUEOpenInfoPopup);
  FIELD(FTUEStart2ndMatch);
  FIELD(FTUENewWeapon);
  FIELD(CurrentUpper_1);
  FIELD(CurrentUpper_2);
  FIELD(WeaponDefault_1);
  FIELD(WeaponDefault_2);
}

void BCFTUESO::ActiveDefautWeapon() {
  // Each slot is written independently, so a missing variable skips that slot only. The weapon it
  // held before is overwritten.
  if (CurrentUpper_1) CurrentUpper_1->SetValue(WeaponDefault_1);
  if (CurrentUpper_2) CurrentUpper_2->SetValue(WeaponDefault_2);
}

}  // namespace qz
