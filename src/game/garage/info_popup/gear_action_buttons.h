#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class CurrentGearHolder;
class GearButton;
class GearInfoPopup;
class QZGemOfferPopup;
class PPrefBoolVariable;
class QZPartSO;

/// Raises a part by one level with its cards and coins. Short of coins, it offers gems for them and tries again once
/// the exchange went through.
class UpgradeGearButton : public Component {
 public:
  void HandleOnUpgrade();
  /// Binds the click afresh; the info popup calls it for every part it shows.
  void AddEvent();
  void SetPartSO(Ref<QZPartSO> part) { partSO = std::move(part); }
  Ref<QZPartSO> PartSO() const { return partSO; }

  /// After each upgrade that went through.
  std::function<void()> OnCompletedUpgrade = [] {};

 private:
  ENGINE_TYPE(UpgradeGearButton, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnExchanged(bool exchanged);

  Ref<QZPartSO> partSO;
  Ref<PPrefBoolVariable> Upgrade;  ///< The upgrade lesson is done; none counts as done.
  Ref<SceneObject> ftueHand;
  Ref<GearInfoPopup> gearInfoPopup;
  Ref<Button> button;
  Ref<QZGemOfferPopup> gemOffer;  ///< Told that a player short of coins would want it.
};

/// Exchanges the parts of the two slots of a kind that the gear card recorded, if the robot keeps within its power.
class SwapGearButton : public Component {
 public:
  void OnButtonClick();

 private:
  ENGINE_TYPE(SwapGearButton, Component);
  void OnCreate() override;
  void OnStart() override;

  Ref<Button> button;
  Ref<GearButton> gearButton;
  Ref<GearInfoPopup> gearInfoPopup;
  Ref<CurrentGearHolder> currentGearHolder;
};

}  // namespace qz
