#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"

namespace engine {
class TermParameters;
class Text;
}  // namespace engine

namespace qz {

class KV_IAPButton;
class PPrefBoolVariable;
class PromotedViewController;
class QZUltimatePackPopup;

/// The ultimate pack's section of the shop, which follows the popup's state; hidden while the offer sleeps.
class QZUltimatePackInShop : public Component {
 public:
  void UpdateView();
  void OnUpdateTime(const std::string& time);
  void EnableRemoveAdsView(bool isEnable);

 private:
  ENGINE_TYPE(QZUltimatePackInShop, Component);
  void OnCreate() override;
  void OnDestroy() override;
  Routine ConnectWhenReady();
  void OnRemoveAdsChanged(const ValueDataChanged<bool>& change) { EnableRemoveAdsView(!change.newValue); }

  Ref<PromotedViewController> promotedViewController;
  Ref<TermParameters> timeLimitedLastChance;
  Ref<SceneObject> timeLimitedBox;
  Ref<KV_IAPButton> purchaseBtn;
  Ref<SceneObject> noAdsIcon;
  Ref<Text> garageNameText;
  Ref<PPrefBoolVariable> removeAdsPPref;
  Ref<QZUltimatePackPopup> ultimatePack;
};

}  // namespace qz
