#pragma once

#include "game/foundation/prelude.h"

namespace qz {

enum class AdsLocation : int;
enum class AdsType : int;
class KV_IAPButton;

/// Reports completed rewarded videos and completed real-money purchases.
class QZGeneralAnalyticsEventEmitter : public Component {
 public:
  void OnCloseAd(AdsType type, AdsLocation location, bool success);
  void OnPurchaseItemCompleted(Ref<KV_IAPButton> button);
  /// The first number in a price text, in hundredths, halves to even: "$4.99" gives 499. 0 without a number.
  static int PriceInCents(std::string_view priceText);

 private:
  ENGINE_TYPE(QZGeneralAnalyticsEventEmitter, Component);
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace qz
