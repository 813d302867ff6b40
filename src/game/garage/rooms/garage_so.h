#pragma once

#include <map>

#include "game/garage/garage_events.h"
#include "game/items/item_so.h"

namespace engine {
class Sprite;
}

namespace qz {

class GarageModelHandle;
class HighestAchievedPPrefFloatTracker;

/// A garage room: a showroom that the robot stands in on the main screen, bought once with coins, gems or videos.
class GarageSO : public ItemSO {
 public:
  bool IsOwned() const { return IsUnlocked(); }
  /// Owns it without a price, then fires `OnOwn`. A buyer calls it inside the transaction that pays for it.
  void Own();
  /// The claim that a purchase of the room pays, once ever.
  std::string ClaimKey() const { return "garage_room/" + m_Key; }

  bool IsSelected() const;
  void Select();
  void UnSelect();
  /// Videos watched towards it; a stored count below 0 reads as 0.
  int AdsWatchedCount() const;
  void WatchedAds(int count);
  bool IsEnoughAds() const { return AdsWatchedCount() >= m_Price; }

  const std::string& Key() const { return m_Key; }
  BuyType buyType() const { return m_BuyType; }
  int PriceCondition() const { return m_Price; }
  int IsTrophyRoadDisplayed() const { return m_TrophyRoadDisplayed; }
  const std::string& NameGarage() const { return m_NameGarage; }
  Ref<Sprite> Avatar() const { return m_Avatar; }
  Ref<GarageModelHandle> Room() const { return m_Room; }
  std::string m_KeySelected() const { return "Selected-" + m_Key; }
  std::string m_AdsCount() const { return "Ads-" + m_Key; }
  std::string m_KeyOwned() const { return "Owned-" + m_Key; }

  Event<> OnOwn;

 private:
  ENGINE_TYPE(GarageSO, ItemSO);

  std::string m_Key;  ///< Saves refer to it: never changed.
  BuyType m_BuyType = BuyType::Coin;
  int m_Price = 0;  ///< Coins, gems, or videos.
  int m_TrophyRoadDisplayed = 0;
  std::string m_NameGarage;
  Ref<Sprite> m_Avatar;
  Ref<GarageModelHandle> m_Room;
};

/// The rooms in the order of the garage screen, and from how many medals the garage and each room show.
class GarageManagerSO : public Asset {
 public:
  bool IsDisplayed() const;
  bool IsDisplayedGarage(const Ref<GarageSO>& garage) const;
  const std::vector<Ref<GarageSO>>& GarageSOs() const { return m_GarageSOs; }
  const std::map<BuyType, Ref<Sprite>>& BannerSpecial() const { return m_BannerSpecial; }
  /// The room's place in the list, as purchase reports name it; -1 when it is not listed.
  int IndexOf(const Ref<GarageSO>& garage) const;
  Ref<HighestAchievedPPrefFloatTracker> HighestTrophyroad() const { return m_HighestTrophyroad; }

 private:
  ENGINE_TYPE(GarageManagerSO, Asset);
  float HighestMedals() const;

  int m_Displayed = 0;
  std::vector<Ref<GarageSO>> m_GarageSOs;
  Ref<HighestAchievedPPrefFloatTracker> m_HighestTrophyroad;
  std::map<BuyType, Ref<Sprite>> m_BannerSpecial;
};

}  // namespace qz
