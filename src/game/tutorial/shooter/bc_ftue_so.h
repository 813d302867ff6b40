#pragma once

#include "game/foundation/saving/serializable_asset_so.h"

namespace qz {

class PPrefBoolVariable;
class PPrefItemSOVariable;
class QZPartSO;

/// The shooter mode's tutorial: its saved steps, each set once and never back, and the weapons its lessons use.
class BCFTUESO : public SerializableAssetSO {
 public:
  /// Puts the default weapons into the two upper slots, where they stay.
  void ActiveDefautWeapon();

  float EnemyHealth = 100.f;              ///< Health of the first fight's target robot.
  Ref<QZPartSO> WeaponUpgradeFTUEPPref;   ///< The weapon that the upgrade lesson upgrades.
  Ref<QZPartSO> WeaponNewFTUEPPref;       ///< The weapon that the new-weapon lesson equips.
  Ref<PPrefBoolVariable> FTUEFightPPref;  ///< The first fight is done.
  Ref<PPrefBoolVariable> FTUEStartFirstMatch;
  Ref<PPrefBoolVariable> FTUEInFirstMatch;
  Ref<PPrefBoolVariable> FTUEOpenBuildUI;
  Ref<PPrefBoolVariable> FTUEOpenInfoPopup;
  Ref<PPrefBoolVariable> FTUEStart2ndMatch;
  Ref<PPrefBoolVariable> FTUENewWeapon;
  Ref<PPrefItemSOVariable> CurrentUpper_1;  ///< The loadout's variables of the two upper slots.
  Ref<PPrefItemSOVariable> CurrentUpper_2;
  Ref<QZPartSO> WeaponDefault_1;  ///< Put into the upper slots when the first fight starts.
  Ref<QZPartSO> WeaponDefault_2;

 private:
  ENGINE_TYPE(BCFTUESO, SerializableAssetSO);
};

}  // namespace qz
