#pragma once

#include "game/economy/currency_type.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"
#include "game/foundation/variables/variable.h"
#include "game/items/rarity_type.h"
#include "game/shop/offers/discountable_iap_product.h"

namespace engine {
class Button;
class Image;
class TermParameters;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class FloatVariable;
class IAPProductSO;
class IntVariable;
class KV_IAPButton;
class PPrefBoolVariable;
class PPrefIntVariable;
class PromotedViewController;
class QZUltimatePackButton;
class SelectingModeUIFlow;
class TimeBasedRewardSO;
class BoolVariable;

/// The saved state of the ultimate-pack offer.
ENGINE_ENUM(UltimatePackState, None, NormalActive, DiscountActive, LastChanceDiscount, PermanentNormalActive);

/// The ultimate pack: a transforming robot, currencies and the removal of ads, sold through a timed offer that runs
/// full price, then discounted, then a last chance, then full price for good. Its thresholds are out of reach, so the
/// offer stays asleep for every player, and the popup does not open; the state, its timers and the faces on the main
/// screen and in the shop run as soon as a state above none is saved.
class QZUltimatePackPopup : public Singleton<QZUltimatePackPopup> {
 public:
  /// One of the parts that a cell of the popup shows.
  struct ItemCell {
    Ref<Image> thumbnail;
    Ref<Image> rarityOutline;
    Ref<Text> amountTxt;
    Ref<Text> nameTxt;

    ENGINE_RECORD(ItemCell);
  };

  static constexpr int SHOW_TROPHY_THRESHOLD = 99999999;
  static constexpr int MIN_TROPHY_THRESHOLD = 99999999;
  static constexpr int SHOW_WIN_THRESHOLD = 99999999;

  /// Asks the popup to open, for a transforming robot when `transformBotID` is given.
  void TryShowIfCan(std::optional<int> transformBotID = std::nullopt);
  /// The offer's opening is not a thing it does: nothing happens.
  void Show(const EventParams& parameters) {}
  void Hide();
  void ConnectButton(Ref<QZUltimatePackButton> button);
  void ToNextOfferState();
  void InitOfferStatusTracking();
  void EnableRemoveAdsView(bool isEnable);

  UltimatePackState state() const;
  bool isDiscount() const;
  bool isShowRemainTime() const;
  Ref<IAPProductSO> currentIAPProductSO() const;
  bool isPurchased() const { return _discountableOffer.IsPurchased(); }
  Ref<KV_IAPButton> IAPButton() const { return _IAPButton; }
  bool IsShowing() const { return _isShow; }
  bool isShow() const { return _isShow; }
  /// "05M 09S" under an hour, else "26H 05M"; never below nothing.
  static std::string GetOfferRemainTime(const TimeBasedRewardSO& timer);

  Event<> OnUpdateView;
  Event<std::string> OnUpdateTime;

 protected:
  void OnCreateInstance() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZUltimatePackPopup, Singleton<QZUltimatePackPopup>);
  bool MedalsReach(int threshold) const;
  void ShowAutomatically();
  void WriteTime(const std::string& time);
  void OnHighestMedalChanged(const ValueDataChanged<float>& change);
  void OnRemoveAdsChanged(const ValueDataChanged<bool>& change);
  void OnFlowCompleted(Ref<SelectingModeUIFlow> flow) { _selectingModeUIFlow = flow; }
  void OnPurchaseItemCompleted(const EventParams& parameters);
  void OnCloseClicked();
  void OnLetsLookClicked();
  void OnLoseItClicked();
  Routine RemainTime(UltimatePackState forState);
  Routine WaitMainScreenThen(UltimatePackState forState);
  Routine AutoShowTracking();
  bool OnMainScreen() const;

  Ref<KV_IAPButton> _IAPButton;
  Ref<CanvasGroupVisibility> _mainCanvas;
  Ref<Button> _closeButton;
  Ref<PromotedViewController> _promotedViewController;
  Ref<SceneObject> _offerRemainTimeBG;
  Ref<TermParameters> _offerRemainTimeText;
  std::vector<ItemCell> _generalItem;
  OrderedMap<CurrencyType, ItemCell> _currencyItem;
  Ref<SceneObject> gemItem;
  Ref<SceneObject> ticketItem;
  Ref<SceneObject> noAdsGroup;
  Ref<PPrefBoolVariable> removeAdsPPref;
  Ref<CanvasGroupVisibility> _warningPopup;
  Ref<Button> _letsLookBtn;
  Ref<Button> _loseItBtn;
  Ref<TimeBasedRewardSO> _autoShowTime;
  Ref<TimeBasedRewardSO> _offerEndTime;
  Ref<TimeBasedRewardSO> _discountOfferEndTime;
  Ref<PPrefIntVariable> _offerState;
  Ref<IntVariable> _offerCumulatedWinMatchThisSection;
  Ref<PPrefBoolVariable> _offerIsEverShow;
  Ref<BoolVariable> _isShowedInThisSection;
  Ref<FloatVariable> _highestAchievedMedal;
  DiscountableIAPProduct _discountableOffer;
  OrderedMap<RarityType, Color> _rarityMaterials;  ///< The outline's tint by rarity.
  Ref<SelectingModeUIFlow> _selectingModeUIFlow;
  bool _isShow = false;
  bool _autoShowRunning = false;
  Ref<QZUltimatePackButton> _ultimatePackButton;
};

}  // namespace qz
