#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"
#include "game/shop/offers/discountable_iap_product.h"

namespace engine {
class TermParameters;
}

namespace qz {

class FloatVariable;
class HighestAchievedPPrefFloatTracker;
class IntVariable;
class KV_IAPButton;
class PPrefBoolVariable;
class PPrefDatetimeVariable;
class PPrefIntVariable;
class PromotedViewController;

/// The pro skill set in the shop: a real-money pack of active-skill cards, offered from the medals that open active
/// skills, on a saved clock: full price, then a discount, then full price for good. Owning it retires the offer.
class ProSkillSet : public Component {
 public:
  bool IsUnlocked() const;
  void UpdateData();
  void SetupIAPProduct();
  void UpdateView();
  int State() const;

  Ref<HighestAchievedPPrefFloatTracker> HighestAchievedTrophyVar() const { return highestAchievedTrophyVar; }
  Ref<PPrefIntVariable> CurrentStateVar() const { return currentStateVar; }
  const DiscountableIAPProduct& ProSkillSetIAPProduct() const { return proSkillSetIAPProduct; }

  Event<> OnItemPurchased;

 private:
  ENGINE_TYPE(ProSkillSet, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void SetUp();
  void OnHighestChanged(const ValueDataChanged<float>& change);
  void OnStateChanged(const ValueDataChanged<int>& change) { SetupIAPProduct(); }
  void OnPurchase();

  Ref<IntVariable> requiredTrophiesToUnlockActiveSkillVar;
  Ref<HighestAchievedPPrefFloatTracker> highestAchievedTrophyVar;
  Ref<PPrefIntVariable> currentStateVar;
  Ref<PPrefDatetimeVariable> expirationTimeVar;
  DiscountableIAPProduct proSkillSetIAPProduct;
  Ref<KV_IAPButton> iapButton;
  Ref<FloatVariable> fullPricePackDurationInHoursVar;
  Ref<FloatVariable> discountPricePackDurationInHoursVar;
  Ref<TermParameters> remainingTimeParamsManager;
  Ref<SceneObject> remainingTimeBarGO;
  Ref<PromotedViewController> promotedViewController;
  bool setUp_ = false;
};

/// The pro skill set presented on the main screen once the active-skill lesson is done, and again after every 150
/// more medals, until the offer is over or owned.
class ProSkillSetPopup : public ComposeCanvasElementVisibilityController {
 private:
  ENGINE_TYPE(ProSkillSetPopup, ComposeCanvasElementVisibilityController);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  Routine ShowLoop();
  void Retire();
  void OnStateChanged(const ValueDataChanged<int>& change);

  int trophyIntervalForPeriodicShow = 150;
  Ref<ProSkillSet> proSkillSet;
  Ref<PPrefIntVariable> firstShowTrophyCountVar;
  Ref<PPrefBoolVariable> hasCompletedActiveSkillTutorialVar;
  RoutineHandle showing_;
};

}  // namespace qz
