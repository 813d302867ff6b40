#pragma once

#include "game/economy/currency_type.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/items/rarity_type.h"

namespace engine {
class Image;
class Sprite;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class HighestAchievedPPrefFloatTracker;
class KV_IAPButton;
class PPrefBoolVariable;
class TimeBasedRewardSO;
class FloatVariable;

/// Shows its object from the medals at which the full-skin offer shows; it looks once, when it is made.
class ShowAtTrophy : public Component {
 private:
  ENGINE_TYPE(ShowAtTrophy, Component);
  void OnCreate() override;

  Ref<SceneObject> go;
  Ref<HighestAchievedPPrefFloatTracker> highestAchievedMedal;
};

/// The remove-ads offer, whose look turns to "removed" for good once ads are removed, while the shop is open too.
class RemoveAdsShopSection : public Component {
 private:
  ENGINE_TYPE(RemoveAdsShopSection, Component);
  void OnStart() override { Start(Follow()); }
  Routine Follow();
  void Apply();

  Ref<PPrefBoolVariable> removeAds;
  Ref<SceneObject> UnpurchasedGroup;
  Ref<SceneObject> purchasedGroup;
};

/// A gem pack's cell: its amount, the amount struck through, and the mark that the pack also removes ads.
class ShopCell_IAP : public Component {
 public:
  Ref<Text> rewardTxt;
  Ref<Text> originalRewardTxt;
  Ref<Image> removeAdsIcon;
  Ref<KV_IAPButton> button;

 private:
  ENGINE_TYPE(ShopCell_IAP, Component);
};

/// The skip-ad ticket packs: the discounted pack from a medal count while its cool-down allows, else the normal one.
/// Buying the discounted pack starts the cool-down.
class QZSkipAdOfferGroup : public Component {
 private:
  ENGINE_TYPE(QZSkipAdOfferGroup, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnPurchaseItemCompleted(const EventParams& parameters);

  Ref<KV_IAPButton> _discountOffer;
  float _minTrophyShow = 0;
  Ref<FloatVariable> _highestAchivedMedalVariable;
  Ref<TimeBasedRewardSO> _discoundOfferCD;
  Ref<KV_IAPButton> _normalOffer;
};

/// The background of a reward cell by currency or by rarity, with defaults for the rest.
class RaritySpriteSO : public Asset {
 public:
  Ref<Sprite> GetRaritySprite(CurrencyType currencyType) const;
  Ref<Sprite> GetRaritySprite(RarityType rarityType) const;

 private:
  ENGINE_TYPE(RaritySpriteSO, Asset);

  Ref<Sprite> _defaultCurrencyRaritySprite;
  OrderedMap<CurrencyType, Ref<Sprite>> _currencyRaritySprites;
  Ref<Sprite> _defaultItemRaritySprite;
  OrderedMap<RarityType, Ref<Sprite>> _itemRaritySprites;
};

/// Follows which tab the dock shows while the player is in the shop; it tells nothing further.
class TrackingPackEvent : public Component {
 public:
  /// All four corners of the rectangle lie within the viewport.
  bool IsFullyVisible(Ref<UiRect> rect) const;

 private:
  ENGINE_TYPE(TrackingPackEvent, Component);
  void OnCreate() override;
  void OnDestroy() override;

  Ref<UiRect> m_Content;
  Ref<UiRect> m_ScrollViewViewport;
  Ref<UiRect> m_RectTransformHotOffersPopupUI;
  Ref<SceneObject> m_HotOffersPopupUI;
  bool m_IsTrackHotOffer = false;
};

}  // namespace qz
